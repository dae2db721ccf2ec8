// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The real program on a private X display, driven as a user drives it:
// pointer and keys through xdotool, the clipboard through xclip, the caption
// through xprop, and what it keeps on disk afterwards.
#include "TinquaVersion.h"
#include "support/ProgramUnderTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using tinqua::test::readFile;
using tinqua::test::writeFile;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    return QString::fromLocal8Bit(tinqua::test::runTool(program, arguments)).trimmed();
}

} // namespace

class tst_EndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sampleWithCtrlCopiesAndKeepsHistory();
    void commandLineFileIsImported();

private:
    // Copies the program and its colour names into a folder of its own,
    // with a settings folder beside it, and starts it.
    void start(const QStringList& arguments = {});
    QString windowId();
    QString caption();
    void clickClose();

    QTemporaryDir folder_;
    QString programFolder_;
    QString configFolder_;
    QProcess program_;
    QString window_;
};

void tst_EndToEnd::initTestCase() {
    tinqua::test::prepareProgramFolders(folder_, programFolder_, configFolder_);
}

void tst_EndToEnd::cleanup() {
    tinqua::test::stopProgram(program_);
}

void tst_EndToEnd::start(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configFolder_);
    env.remove("QT_QPA_PLATFORM");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(programFolder_ + "/tinqua", arguments);
    QVERIFY(program_.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!(window_ = windowId()).isEmpty(), 10000);
    QTest::qWait(500); // let it paint and settle
}

QString tst_EndToEnd::windowId() {
    return run("xdotool", {"search", "--name", "^Tinqua v"}).section('\n', 0, 0);
}

QString tst_EndToEnd::caption() {
    return run("xprop", {"-id", window_, "WM_NAME"}).section(" = ", 1).remove('"');
}

void tst_EndToEnd::clickClose() {
    const QStringList close = tinqua::test::mainWindowPlace("CLOSE_BUTTON");
    QCOMPARE(close.size(), 2);
    run("xdotool",
        QStringList{"mousemove", "--window", window_} + close + QStringList{"click", "1"});
    QVERIFY(program_.waitForFinished(10000));
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

void tst_EndToEnd::sampleWithCtrlCopiesAndKeepsHistory() {
    writeFile(configFolder_ + "/Kelvo/Tinqua.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
              "\"AutoSaveHistory\"=\"True\"\n");
    writeFile(programFolder_ + "/history.tqc", "R:255 G:0 B:0,255\r\nR:0 G:255 B:0,65280\r\n\r\n");

    // A patch of a known colour on the screen, away from the magnifier's corners.
    QWidget patch;
    patch.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    patch.setAutoFillBackground(true);
    QPalette palette = patch.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    patch.setPalette(palette);
    patch.setGeometry(650, 550, 200, 200);
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));

    start();
    QCOMPARE(caption(),
             QString("Tinqua v" TINQUA_VERSION_TEXT " - Blue")); // the default colour, named

    // CTRL held, drag the target tool onto the patch.
    const QStringList target = tinqua::test::mainWindowPlace("TARGET_TOOL");
    QCOMPARE(target.size(), 2);
    run("xdotool", QStringList{"mousemove", "--window", window_} + target);
    run("xdotool", {"keydown", "ctrl", "mousedown", "1"});
    for (const char* step : {"400 300", "600 500", "700 600", "750 650"}) {
        const QStringList xy = QString(step).split(' ');
        run("xdotool", {"mousemove", xy[0], xy[1]});
        QTest::qWait(80);
    }
    run("xdotool", {"mouseup", "1", "keyup", "ctrl"});
    QTest::qWait(300);

    QCOMPARE(run("xclip", {"-o", "-selection", "clipboard"}), QString("123456"));
    QVERIFY(caption().startsWith("Tinqua v" TINQUA_VERSION_TEXT));

    clickClose();
    const QString settings = readFile(configFolder_ + "/Kelvo/Tinqua.reg");
    QVERIFY2(settings.contains("\"last_color\"=\"123456\""), qPrintable(settings));
    QVERIFY(settings.contains("\"AutoSaveHistory\"=\"True\""));
    QCOMPARE(readFile(programFolder_ + "/history.tqc"),
             QString("R:255 G:0 B:0,255\r\nR:0 G:255 B:0,65280\r\nR:18 G:52 B:86,5649426\r\n\r\n"));
}

void tst_EndToEnd::commandLineFileIsImported() {
    // a path with a blank, quoted as a desktop launcher passes it
    const QString file = folder_.path() + "/my colors.tqc";
    writeFile(file, "R:1 G:2 B:3,197121\r\n\r\n");
    writeFile(configFolder_ + "/Kelvo/Tinqua.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
              "\"AutoSaveHistory\"=\"True\"\n\"last_color\"=\"ff8000\"\n");
    const QString automatic = readFile(programFolder_ + "/history.tqc");

    start({"\"" + file + "\""});
    clickClose();
    // only the command-line file was read, and the history still went to history.tqc
    QCOMPARE(readFile(programFolder_ + "/history.tqc"), QString("R:1 G:2 B:3,197121\r\n\r\n"));
    QVERIFY(automatic != readFile(programFolder_ + "/history.tqc"));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_EndToEnd.moc"
