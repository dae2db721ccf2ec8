// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// "tinqua --pick" on a private X display: the real program picks from a
// window of two known colours, driven by xdotool, and prints what it took.

#include "platform/ScreenReader.h"
#include "support/ProgramUnderTest.h"
#include "support/X11Input.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using tinqua::platform::ScreenReader;
using tinqua::test::movePointerTo;
using tinqua::test::xdotool;

namespace {

// Left half #123456, right half #ff8000; the boundary is the first orange column.
const QRect kArea(700, 500, 120, 120);
const int kBoundary = kArea.x() + kArea.width() / 2;
const QPoint kBlueSpot(kArea.x() + 20, kArea.y() + 60);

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
    static void fill(QWidget* widget, QColor colour) {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
    }
};

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class tst_PickCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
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

private:
    // Starts the program's own copy with private settings and data folders,
    // and waits until it holds the pointer (its magnifier shows).
    void startPick(const QStringList& arguments);
    Outcome finishPick();
    bool magnifierShown();

    TwoColourWindow colours_;
    QTemporaryDir folder_;
    QProcess program_;
};

void tst_PickCommand::initTestCase() {
    QVERIFY(folder_.isValid());
    for (const char* sub : {"program", "config", "data"})
        QVERIFY(QDir().mkpath(folder_.filePath(sub)));
    tinqua::test::copyProgramInto(folder_.filePath("program"));
    colours_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&colours_));
    QTRY_COMPARE(ScreenReader::instance().pixelAt(kBlueSpot), 0x563412);
    QTRY_COMPARE(ScreenReader::instance().pixelAt({kBoundary, kBlueSpot.y()}), 0x0080ff);
    QCOMPARE(ScreenReader::instance().pixelAt({kBoundary - 1, kBlueSpot.y()}), 0x563412);
}

void tst_PickCommand::cleanup() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(5000);
    }
    // No magnifier of a finished pick may stay behind for the next one.
    QTRY_VERIFY(!magnifierShown());
}

bool tst_PickCommand::magnifierShown() {
    // The magnifier is the program's only visible 135 x 135 window.
    QProcess search;
    search.start("xdotool",
                 {"search", "--onlyvisible", "--class", "tinqua", "getwindowgeometry", "%@"});
    search.waitForFinished(5000);
    return search.readAllStandardOutput().contains("Geometry: 135x135");
}

void tst_PickCommand::startPick(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
    env.insert("XDG_DATA_HOME", folder_.filePath("data"));
    program_.setProcessEnvironment(env);
    program_.start(folder_.filePath("program/tinqua"), arguments);
    QVERIFY(program_.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(magnifierShown(), 10000);
}

Outcome tst_PickCommand::finishPick() {
    Outcome outcome;
    if (!program_.waitForFinished(10000))
        return outcome;
    outcome.exitCode = program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -2;
    outcome.out = QString::fromLocal8Bit(program_.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program_.readAllStandardError());
    return outcome;
}

void tst_PickCommand::clickOrReturnPrintsTheColour_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("take"); // xdotool arguments
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("printed");
    const QStringList click{"click", "1"};
    const QStringList enter{"key", "Return"};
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

void tst_PickCommand::escapeOrRightClickPrintsNothing() {
    QFETCH(QStringList, cancel);
    QVERIFY(movePointerTo(kBlueSpot));
    startPick({"--pick", "--format", "rgb"});
    QVERIFY(xdotool(cancel));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.exitCode, 1);
}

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
    QPoint moved = start;
    for (const QString& key : keys) {
        const int step = key.startsWith("shift") ? 10 : 1;
        if (key.endsWith("Right"))
            moved.rx() += step;
        else if (key.endsWith("Left"))
            moved.rx() -= step;
    }
    QTRY_COMPARE(tinqua::test::pointer(), moved);
    QVERIFY(xdotool({"key", "Return"}));
    const Outcome outcome = finishPick();
    QCOMPARE(outcome.out, printed);
    QCOMPARE(outcome.exitCode, 0);
}

void tst_PickCommand::unknownFormatIsRefusedWithoutAPick_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown name") << QStringList{"--pick", "--format", "cmyk"} << "'cmyk'";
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
    if (named.startsWith('\''))
        QVERIFY2(error.contains("hex, rgb, hsl, oklch, decimal"), qPrintable(error));
}

void tst_PickCommand::writesNoSettingsAndNoHistory() {
    // The main window would write its settings when it closes; a pick has none.
    QVERIFY(movePointerTo(kBlueSpot));
    startPick({"--pick"});
    QVERIFY(xdotool({"click", "1"}));
    QCOMPARE(finishPick().exitCode, 0);
    QStringList written;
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

QTEST_MAIN(tst_PickCommand)
#include "tst_PickCommand.moc"
