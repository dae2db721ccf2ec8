// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// "tinqua --pick" on a private X display: the real program picks from a
// window of two known colours, driven by xdotool, and prints what it took.
// A private session bus carries the tests' own notification server.

#include "platform/ScreenReader.h"
#include "support/FakeNotificationServer.h"
#include "support/ProgramUnderTest.h"
#include "support/X11Input.h"

#include <QDBusError>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using tinqua::platform::ScreenReader;
using tinqua::test::FakeNotificationServer;
using tinqua::test::movePointerTo;
using tinqua::test::NotificationPicture;
using tinqua::test::xdotool;

namespace {

// Left half #123456, right half #ff8000; the boundary is the first orange column.
const QRect kArea(700, 500, 120, 120);
// 700 + 120 / 2 = 760. That is the x where the right child begins, because the child sits at x 60
// inside the window.
const int kBoundary = kArea.x() + kArea.width() / 2;
// (720, 560): 40 px left of the boundary, halfway down the window.
const QPoint kBlueSpot(kArea.x() + 20, kArea.y() + 60);

// Bypassing the window manager keeps the geometry exact, with no frame to shift the colours. The
// whole window is filled blue and a child covers its right half in orange.
class TwoColourWindow : public QWidget {
public:
    TwoColourWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        setGeometry(kArea);
        auto* right = new QWidget(this);
        right->setGeometry(kArea.width() / 2, 0, kArea.width() / 2, kArea.height());
        fill(this, QColor(0x12, 0x34, 0x56));
        fill(right, QColor(0xff, 0x80, 0x00));
    }

private:
    // Without autoFillBackground the palette's Window colour would not be painted, and the screen
    // would show the style's default instead.
    static void fill(QWidget* widget, QColor colour) {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
    }
};

// exitCode stays -1 when the program did not end within finishPick's wait. finishPick sets it to
// -2 when the program crashed.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The clipboard content that tests compare against to show a pick left the clipboard alone.
const QString kSentinel = QStringLiteral("left by another program");

// The CLIPBOARD selection as another program reads it; xclip gives up on an owner that does not
// answer.
QString clipboardText() {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    // The marker text can never equal a colour or kSentinel, so a hanging owner fails the
    // comparison instead of stalling the test.
    if (!xclip.waitForFinished(5000))
        return QStringLiteral("<xclip hangs>");
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Another program owns the clipboard with kSentinel (xclip goes on serving it in the background).
bool putSentinelOnClipboard() {
    QProcess xclip;
    xclip.start("xclip", {"-i", "-selection", "clipboard"});
    xclip.write(kSentinel.toUtf8());
    xclip.closeWriteChannel();
    // Succeeds only if xclip exited with 0 and reading the clipboard back gives kSentinel, so each
    // test starts from a known owner.
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0 && clipboardText() == kSentinel;
}

// A pseudo-terminal for the program's standard output.
struct Terminal {
    // The test reads the master end. The slave end becomes the child's standard output through
    // dup2 in copiedOnlyWhenAsked.
    int master = -1;
    int slave = -1;
    bool open() {
        // O_NOCTTY keeps the test process from taking the new terminal as its controlling
        // terminal.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return false;
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        // A non-blocking master makes written() stop once the output is drained instead of waiting
        // forever.
        return slave >= 0 && fcntl(master, F_SETFL, O_NONBLOCK) == 0;
    }
    // What was written to the terminal, its line ends as the program wrote them.
    QString written() const {
        QByteArray bytes;
        char buffer[256];
        // Ends when read returns 0, or -1 once no more bytes wait on the non-blocking master.
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        // The terminal's output processing turns each "\n" into "\r\n". Removing '\r' gives back
        // what the program wrote.
        return QString::fromLocal8Bit(bytes).remove('\r');
    }
    ~Terminal() {
        for (int fd : {slave, master})
            if (fd >= 0)
                close(fd);
    }
};

} // namespace

// One QProcess program_ serves every pick. startPick must come before finishPick, and cleanup
// kills whatever a failed test left running and resets the per-pick folder and display.
class tst_PickCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void clickOrReturnPrintsTheColour_data();
    void clickOrReturnPrintsTheColour();
    void escapeOrRightClickPrintsNothing_data();
    void escapeOrRightClickPrintsNothing();
    void arrowKeysMoveOnePixelOrTen_data();
    void arrowKeysMoveOnePixelOrTen();
    void unknownFormatIsRefusedWithoutAPick_data();
    void unknownFormatIsRefusedWithoutAPick();
    void writesNoSettingsAndNoHistory();
    void withoutAScreenToPickSaysSo_data();
    void withoutAScreenToPickSaysSo();
    void copiedOnlyWhenAsked_data();
    void copiedOnlyWhenAsked();
    void keeperLeavesTheFolderAndKeepsTheDisplay_data();
    void keeperLeavesTheFolderAndKeepsTheDisplay();
    void keeperTakesOnlyAColorText_data();
    void keeperTakesOnlyAColorText();
    void shellPipeEndsOnceThePickIsDone();

private:
    // Starts the program's own copy with private settings and data folders,
    // and waits until it holds the pointer (its magnifier shows). With
    // shellLine, a shell runs that line with the program as $0.
    void startPick(const QStringList& arguments, const QString& shellLine = {});
    Outcome finishPick();
    bool magnifierShown();
    QString programPath() const { return folder_.filePath("program/tinqua"); }
    // The process ids of this test's program's running copies that keep a colour on the clipboard.
    QStringList clipboardKeepers() const;

    // Shown once in initTestCase, so every pick reads the same two colours.
    TwoColourWindow colours_;
    QTemporaryDir folder_;
    QProcess program_;
    // For the next pick: its folder and its DISPLAY, when not this test's.
    QString workingFolder_;
    // Unset means the program inherits the test's DISPLAY.
    std::optional<QString> display_;
    // The dbus-daemon process whose address the program receives through DBUS_SESSION_BUS_ADDRESS.
    QProcess bus_;
    std::unique_ptr<FakeNotificationServer> notifications_;
};

void tst_PickCommand::initTestCase() {
    QVERIFY(folder_.isValid());
    for (const char* sub : {"program", "config", "data"})
        QVERIFY(QDir().mkpath(folder_.filePath(sub)));
    // copyProgramInto puts the program under test in the temporary folder, at the path programPath
    // returns and clipboardKeepers looks for.
    tinqua::test::copyProgramInto(folder_.filePath("program"));
    colours_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colours_));
    // pixelAt gives red in the low byte, so #123456 reads as 0x563412. QTRY allows for the window
    // to finish painting.
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kBlueSpot), 0x563412);
    // Column 760 must read orange and column 759 blue, because the arrow-key rows depend on
    // one-pixel steps crossing exactly there.
    QTRY_COMPARE(ScreenReader::instance().pixelAt({kBoundary, kBlueSpot.y()}), 0x0080ff);
    QCOMPARE(ScreenReader::instance().pixelAt({kBoundary - 1, kBlueSpot.y()}), 0x563412);

    // A session bus that starts nothing by itself, for this test and the program.
    QFile config(folder_.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
)");
    config.close();
    // --print-address=1 writes the bus address to standard output, where bus_ reads it once it is
    // ready.
    bus_.start("dbus-daemon",
               {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
    QVERIFY(bus_.waitForReadyRead(10000));
    // Qt may have connected to a session bus before this one started: a connection of its own.
    const QString address = QString::fromUtf8(bus_.readLine().trimmed());
    // startPick copies the system environment at start, so setting the variable here passes the
    // private bus to every later pick.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    // A named connection, separate from whatever default session connection Qt already holds.
    const QDBusConnection bus = QDBusConnection::connectToBus(address, "notifications");
    QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
    notifications_ = std::make_unique<FakeNotificationServer>(bus);
    QVERIFY(notifications_->start());
}

void tst_PickCommand::cleanupTestCase() {
    bus_.terminate();
    bus_.waitForFinished(5000);
}

// Runs after each test row.
void tst_PickCommand::cleanup() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(5000);
    }
    workingFolder_.clear();
    display_.reset();
    // No magnifier of a finished pick may stay behind for the next one.
    QTRY_VERIFY(!magnifierShown());
}

bool tst_PickCommand::magnifierShown() {
    // The magnifier is the program's only visible 135 x 135 window.
    QProcess search;
    // %@ hands every window the search found to getwindowgeometry, so all of the program's visible
    // windows are listed.
    search.start("xdotool",
                 {"search", "--onlyvisible", "--class", "tinqua", "getwindowgeometry", "%@"});
    search.waitForFinished(5000);
    return search.readAllStandardOutput().contains("Geometry: 135x135");
}

void tst_PickCommand::startPick(const QStringList& arguments, const QString& shellLine) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and data go under the temporary folder, so writesNoSettingsAndNoHistory can list
    // everything a pick wrote.
    env.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
    env.insert("XDG_DATA_HOME", folder_.filePath("data"));
    if (display_)
        env.insert("DISPLAY", *display_);
    program_.setProcessEnvironment(env);
    // An empty workingFolder_ leaves the program in the test's own directory.
    program_.setWorkingDirectory(workingFolder_);
    if (shellLine.isEmpty())
        program_.start(programPath(), arguments);
    else
        program_.start("sh", QStringList{"-c", shellLine, programPath()} + arguments);
    QVERIFY(program_.waitForStarted(5000));
    // Input is sent only once the magnifier shows, i.e. once the program holds the pointer;
    // earlier clicks and keys could reach other windows.
    QTRY_VERIFY_WITH_TIMEOUT(magnifierShown(), 10000);
}

Outcome tst_PickCommand::finishPick() {
    Outcome outcome;
    // The event loop runs meanwhile: the program may wait for the notification server here.
    if (!QTest::qWaitFor([this] { return program_.state() == QProcess::NotRunning; }, 10000))
        return outcome;
    // A crash gives -2, which no row expects.
    outcome.exitCode = program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -2;
    outcome.out = QString::fromLocal8Bit(program_.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program_.readAllStandardError());
    return outcome;
}

// Each row gives the arguments, the xdotool input that takes the colour, where the pointer starts,
// and the expected output. --format is accepted before or after --pick, and in the form
// --format=hsl. decimal prints 5649426 = 0x563412, the value as pixelAt reads it. rgb-int prints
// 1193046 = 0x123456.
void tst_PickCommand::clickOrReturnPrintsTheColour_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("take"); // xdotool arguments
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("printed");
    const QStringList click{"click", "1"};
    const QStringList enter{"key", "Return"};
    // (770, 560), 10 px right of the boundary, inside the orange half.
    const QPoint orange(kBoundary + 10, kBlueSpot.y());
    QTest::newRow("default is hex") << QStringList{"--pick"} << click << kBlueSpot << "#123456\n";
    QTest::newRow("hex") << QStringList{"--pick", "--format", "hex"} << click << orange
                         << "#ff8000\n";
    QTest::newRow("rgb") << QStringList{"--pick", "--format", "rgb"} << click << kBlueSpot
                         << "rgb(18 52 86)\n";
    QTest::newRow("hsl") << QStringList{"--pick", "--format=hsl"} << click << kBlueSpot
                         << "hsl(210 65% 20%)\n";
    QTest::newRow("oklch") << QStringList{"--pick", "--format", "oklch"} << click << kBlueSpot
                           << "oklch(31.9% 0.0725 251.17)\n";
    QTest::newRow("decimal") << QStringList{"--format", "decimal", "--pick"} << click << kBlueSpot
                             << "5649426\n";
    QTest::newRow("lab") << QStringList{"--pick", "--format", "lab"} << click << kBlueSpot
                         << "lab(20.68 -2.28 -24.59)\n";
    QTest::newRow("rgb-int") << QStringList{"--pick", "--format", "rgb-int"} << click << kBlueSpot
                             << "1193046\n";
    QTest::newRow("template") << QStringList{"--pick", "--format", "template:{r},{g},{b} {l:.1f}"}
                              << click << orange << "255,128,0 50.0\n";
    QTest::newRow("Return") << QStringList{"--pick"} << enter << orange << "#ff8000\n";
    QTest::newRow("keypad Enter, rgb")
        << QStringList{"--pick", "--format", "rgb"} << QStringList{"key", "KP_Enter"} << orange
        << "rgb(255 128 0)\n";
}

void tst_PickCommand::clickOrReturnPrintsTheColour() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, take);
    QFETCH(QPoint, at);
    QFETCH(QString, printed);
    // The pointer is placed before the program starts, so the pick begins on that pixel.
    QVERIFY(movePointerTo(at));
    startPick(arguments);
    QVERIFY(xdotool(take));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.out, printed);
    QCOMPARE(outcome.exitCode, 0);
}

void tst_PickCommand::escapeOrRightClickPrintsNothing_data() {
    QTest::addColumn<QStringList>("cancel");
    QTest::newRow("Escape") << QStringList{"key", "Escape"};
    QTest::newRow("right click") << QStringList{"click", "3"};
}

// A cancelled pick must exit with 1, print nothing, keep kSentinel on the clipboard even with
// --copy, and show no notification. The 200 ms wait gives a late notification time to arrive.
void tst_PickCommand::escapeOrRightClickPrintsNothing() {
    QFETCH(QStringList, cancel);
    QVERIFY(putSentinelOnClipboard());
    notifications_->shown.clear();
    QVERIFY(movePointerTo(kBlueSpot));
    startPick({"--pick", "--copy", "--format", "rgb"});
    QVERIFY(xdotool(cancel));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.exitCode, 1);
    // Nothing copied, nobody told.
    QCOMPARE(clipboardText(), kSentinel);
    QTest::qWait(200);
    QCOMPARE(notifications_->shown.size(), 0);
}

// Arrows move one pixel and Shift+arrow moves ten. From 750, Shift+Right lands on 760, the first
// orange column. From 749 it lands on 759, which is still blue. Up then Down returns to the
// starting row.
void tst_PickCommand::arrowKeysMoveOnePixelOrTen_data() {
    QTest::addColumn<int>("startX");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("printed");
    QTest::newRow("last blue, right") << kBoundary - 1 << QStringList{"Right"} << "#ff8000\n";
    QTest::newRow("first orange, left") << kBoundary << QStringList{"Left"} << "#123456\n";
    QTest::newRow("first orange, up and down")
        << kBoundary << QStringList{"Up", "Down"} << "#ff8000\n";
    QTest::newRow("ten blue, shift right")
        << kBoundary - 10 << QStringList{"shift+Right"} << "#ff8000\n";
    QTest::newRow("eleven blue, shift right")
        << kBoundary - 11 << QStringList{"shift+Right"} << "#123456\n";
    QTest::newRow("ten steps of one") << kBoundary - 10 << QStringList(10, "Right") << "#ff8000\n";
}

void tst_PickCommand::arrowKeysMoveOnePixelOrTen() {
    QFETCH(int, startX);
    QFETCH(QStringList, keys);
    QFETCH(QString, printed);
    const QPoint start(startX, kBlueSpot.y());
    QVERIFY(movePointerTo(start));
    startPick({"--pick"});
    for (const QString& key : keys)
        QVERIFY(xdotool({"key", key}));
    // The expected position follows from the keys. Up and Down are skipped because the pair
    // cancels out.
    QPoint moved = start;
    for (const QString& key : keys) {
        const int step = key.startsWith("shift") ? 10 : 1;
        if (key.endsWith("Right"))
            moved.rx() += step;
        else if (key.endsWith("Left"))
            moved.rx() -= step;
    }
    // Polled, because the program's pointer moves arrive asynchronously.
    QTRY_COMPARE(tinqua::test::pointer(), moved);
    QVERIFY(xdotool({"key", "Return"}));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.out, printed);
    QCOMPARE(outcome.exitCode, 0);
}

// Every row must be refused with exit code 2 and no output, while standard error names the
// offending value. Format names match case-sensitively, so "HEX" fails. --format without --pick,
// and --pick with a file, are refused too.
void tst_PickCommand::unknownFormatIsRefusedWithoutAPick_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown name") << QStringList{"--pick", "--format", "cmy"} << "'cmy'";
    QTest::newRow("other case") << QStringList{"--pick", "--format", "HEX"} << "'HEX'";
    QTest::newRow("empty") << QStringList{"--pick", "--format="} << "''";
    QTest::newRow("format alone") << QStringList{"--format", "rgb"} << "--pick";
    QTest::newRow("pick with a file") << QStringList{"--pick", "colors.tqc"} << "file";
}

void tst_PickCommand::unknownFormatIsRefusedWithoutAPick() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QProcess program;
    // Refused before the window system starts: no display is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    program.setProcessEnvironment(env);
    program.start(folder_.filePath("program/tinqua"), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(named), qPrintable(error));
    // Only unknown-format rows, whose value is quoted, must also list the known formats.
    if (named.startsWith('\''))
        QVERIFY2(error.contains("hex, hex-plain, hex-upper, rgb, hsl, hwb"), qPrintable(error));
}

void tst_PickCommand::writesNoSettingsAndNoHistory() {
    // The main window would write its settings when it closes; a pick has none.
    QVERIFY(movePointerTo(kBlueSpot));
    startPick({"--pick"});
    QVERIFY(xdotool({"click", "1"}));
    QCOMPARE(finishPick().exitCode, 0);
    QStringList written;
    // Hidden files and subfolders of all three folders are listed, so any settings or history file
    // would show up in the comparison.
    for (const char* sub : {"config", "data", "program"}) {
        QDirIterator it(folder_.filePath(sub), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            written << QDir(folder_.path()).relativeFilePath(it.next());
    }
    written.sort();
    QCOMPARE(written, (QStringList{"program/colors.dat", "program/tinqua"}));
}

void tst_PickCommand::withoutAScreenToPickSaysSo_data() {
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, "" for unset
    QTest::addColumn<QString>("message");
    QTest::newRow("no display at all") << ""
                                       << "No display";
    QTest::newRow("a window system without grabs") << "offscreen"
                                                   << "X11 or Wayland";
}

// With every display variable removed, the program must exit normally with code 3 and give the
// reason on standard error. Rows cover both no display and a platform without grabs.
void tst_PickCommand::withoutAScreenToPickSaysSo() {
    QFETCH(QString, platform);
    QFETCH(QString, message);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(folder_.filePath("program/tinqua"), {"--pick"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not Qt's abort
    QCOMPARE(program.exitCode(), 3);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
}

QStringList tst_PickCommand::clipboardKeepers() const {
    QStringList keepers;
    const auto processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Reads each process's NUL-separated command line. Entries that cannot be opened are skipped,
    // such as non-process folders or processes already gone.
    for (const QString& process : processes) {
        QFile file("/proc/" + process + "/cmdline");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = file.readAll().split('\0');
        // argv[0] must be this test's copy, so other copies of the program running on the machine
        // are not counted.
        if (arguments.value(0) == programPath().toLocal8Bit() &&
            arguments.contains("--serve-clipboard"))
            keepers << process;
    }
    return keepers;
}

// Rows vary how standard output is connected, whether a notification server is present, and
// whether --copy was given. With --copy the printed and copied text are the same.
void tst_PickCommand::copiedOnlyWhenAsked_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal"); // standard output a terminal, else a pipe
    QTest::addColumn<bool>("server");   // a notification server on the bus
    QTest::addColumn<QString>("color"); // printed, and copied unless empty
    QTest::newRow("pipe, --copy") << QStringList{"--pick", "--copy"} << false << true << "#123456";
    QTest::newRow("pipe, --copy, rgb")
        << QStringList{"--pick", "--copy", "--format", "rgb"} << false << true << "rgb(18 52 86)";
    QTest::newRow("pipe, --copy, no notification server")
        << QStringList{"--pick", "--copy"} << false << false << "#123456";
    QTest::newRow("terminal, --copy")
        << QStringList{"--pick", "--copy", "--format", "decimal"} << true << true << "5649426";
    // A script's $(tinqua --pick) must leave the user's clipboard alone.
    QTest::newRow("pipe: printed only") << QStringList{"--pick"} << false << true << QString();
    QTest::newRow("pipe, rgb: printed only")
        << QStringList{"--pick", "--format", "rgb"} << false << true << QString();
    QTest::newRow("terminal: printed only") << QStringList{"--pick"} << true << true << QString();
}

void tst_PickCommand::copiedOnlyWhenAsked() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);
    QFETCH(bool, server);
    QFETCH(QString, color);
    const bool copied = !color.isEmpty();
    QVERIFY(putSentinelOnClipboard());
    // A keeper of an earlier pick ends once another program has taken the clipboard.
    QTRY_COMPARE(clipboardKeepers().size(), 0);
    notifications_->shown.clear();
    if (!server)
        QVERIFY(notifications_->leave());
    // The scope guard brings the server back even when a QVERIFY returns early.
    const auto serverBack = qScopeGuard([this, server] {
        if (!server)
            notifications_->comeBack();
    });
    Terminal tty;
    if (terminal) {
        QVERIFY(tty.open());
        // The modifier runs in the child before exec, so the program's standard output is the
        // terminal's slave end.
        program_.setChildProcessModifier([slave = tty.slave] { dup2(slave, STDOUT_FILENO); });
    }
    // program_ is shared, so the modifier must not reach later picks.
    const auto noModifier = qScopeGuard([this] { program_.setChildProcessModifier({}); });
    QVERIFY(movePointerTo(kBlueSpot));
    startPick(arguments);
    QVERIFY(xdotool({"click", "1"}));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.exitCode, 0);
    // Rows that copy give a color equal to this printed text, so the expected output is the same
    // either way.
    const QString printed = arguments.contains("rgb") ? "rgb(18 52 86)" : "#123456";
    QCOMPARE(terminal ? tty.written() : outcome.out, (copied ? color : printed) + "\n");

    // The process that printed has ended; the colour stays on the clipboard.
    QCOMPARE(clipboardText(), copied ? color : kSentinel);
    // Exactly one keeper serves the colour once the picking process has ended. With no copy, none
    // remains.
    QCOMPARE(clipboardKeepers().size(), copied ? 1 : 0);
    if (!copied || !server) {
        QTest::qWait(200);
        QCOMPARE(notifications_->shown.size(), 0);
        return;
    }
    QCOMPARE(notifications_->shown.size(), 1);
    const auto& shown = notifications_->shown.first();
    QCOMPARE(shown.appName, QString("Tinqua"));
    QCOMPARE(shown.summary, QString("Color copied"));
    // #123456 has no name of its own: the nearest named colour follows.
    QCOMPARE(shown.body, color + " is on the clipboard\nclose to Gray20");
    // The image-data hint follows the desktop notification layout: width, height, row stride,
    // alpha flag, bits per sample, channels, then the pixel bytes. The last pixel's three bytes
    // must be the picked colour.
    const auto picture = NotificationPicture::from(shown.hints.value("image-data"));
    QCOMPARE(picture.signature, QString("(iiibiiay)"));
    QVERIFY(picture.width > 0 && picture.width == picture.height);
    QCOMPARE(picture.channels, 3);
    QCOMPARE(picture.bitsPerSample, 8);
    QVERIFY(!picture.hasAlpha);
    QCOMPARE(picture.data.size(), picture.rowStride * picture.height);
    QCOMPARE(picture.data.mid(picture.data.size() - 3), QByteArray("\x12\x34\x56"));
}

void tst_PickCommand::keeperLeavesTheFolderAndKeepsTheDisplay_data() {
    QTest::addColumn<bool>("displayOption"); // the display named by -display, else by DISPLAY
    QTest::newRow("DISPLAY") << false;
    QTest::newRow("-display") << true;
}

// The keeper's working directory must be "/", so it holds no folder the pick started in. In the
// -display row, DISPLAY names a display with no server, so a successful pick and clipboard read
// show that the -display value was the one used.
void tst_PickCommand::keeperLeavesTheFolderAndKeepsTheDisplay() {
    QFETCH(bool, displayOption);
    QVERIFY(putSentinelOnClipboard());
    QTRY_COMPARE(clipboardKeepers().size(), 0);
    // A folder the user may want to unmount or delete once the pick is done.
    QTemporaryDir startedIn;
    QVERIFY(startedIn.isValid());
    workingFolder_ = startedIn.path();
    QStringList arguments{"--pick", "--copy"};
    if (displayOption) {
        arguments = QStringList{"-display", qEnvironmentVariable("DISPLAY")} + arguments;
        display_ = ":99999"; // no server
    }
    QVERIFY(movePointerTo(kBlueSpot));
    startPick(arguments);
    QVERIFY(xdotool({"click", "1"}));
    QCOMPARE(finishPick().exitCode, 0);
    QCOMPARE(clipboardText(), QString("#123456"));
    const QStringList keepers = clipboardKeepers();
    QCOMPARE(keepers.size(), 1);
    QCOMPARE(QFileInfo("/proc/" + keepers.first() + "/cwd").symLinkTarget(), QString("/"));
}

// Each text must be refused with exit code 2 and the clipboard left alone. This includes a
// template's output and values just outside the colour ranges.
void tst_PickCommand::keeperTakesOnlyAColorText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "rm -rf ~";
    QTest::newRow("empty") << "";
    QTest::newRow("hex with a line break") << "#123456\n";
    QTest::newRow("mixed-case hex") << "#12aB5F";
    QTest::newRow("template text") << "255,128,0";
    QTest::newRow("rgb out of range") << "rgb(18 52 256)";
    QTest::newRow("decimal too large") << "16777216";
}

void tst_PickCommand::keeperTakesOnlyAColorText() {
    QFETCH(QString, text);
    QVERIFY(putSentinelOnClipboard());
    QProcess keeper;
    keeper.start(programPath(), {"--serve-clipboard", text});
    QVERIFY(keeper.waitForFinished(10000));
    QCOMPARE(keeper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(keeper.exitCode(), 2);
    QCOMPARE(clipboardText(), kSentinel);
}

// The pipe through cat ends only when every writer has closed it. A keeper that inherited the
// program's standard output or error would keep the shell waiting until finishPick gives up.
void tst_PickCommand::shellPipeEndsOnceThePickIsDone() {
    // The shell waits for both ends of the pipe: the clipboard's keeper must hold neither.
    QVERIFY(movePointerTo(kBlueSpot));
    startPick({"--pick", "--copy"}, R"("$0" "$@" 2>&1 | cat)");
    QVERIFY(xdotool({"click", "1"}));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.exitCode, 0);
    // Qt's own warnings come first.
    QVERIFY2(outcome.out.endsWith("\n#123456\n") || outcome.out == "#123456\n",
             qPrintable(outcome.out));
    QCOMPARE(clipboardText(), QString("#123456"));
}

// QTEST_MAIN builds the application and runs every private slot in declaration order.
QTEST_MAIN(tst_PickCommand)
#include "tst_PickCommand.moc"
