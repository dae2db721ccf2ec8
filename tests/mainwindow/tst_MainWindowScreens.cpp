// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The real program on two monitors of different scales (the wrapper splits
// one X screen into a monitor at scale 1 and one at scale 2, and the program
// gets QT_SCREEN_SCALE_FACTORS "1;2"): moved onto the other monitor through
// the window manager, as a user moves it, its X window takes the size that
// monitor's scale wants, so the whole window shows.

#include "support/ProgramUnderTest.h"
#include "support/X11Input.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's main window, found by its caption.
QString mainWindowId() {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Tinqua v"});
    search.waitForFinished(5000);
    return QString::fromLatin1(search.readAllStandardOutput()).split('\n').constFirst().trimmed();
}

// The X window's size as the server has it.
QSize serverSize(const QString& id) {
    QProcess info;
    info.start("xwininfo", {"-id", id});
    info.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const QString& name) {
        return QRegularExpression(name + R"(:\s*(\d+))").match(text).captured(1).toInt();
    };
    return QSize(field("Width"), field("Height"));
}

} // namespace

class tst_MainWindowScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void movedWindowShowsWhole_data();
    void movedWindowShowsWhole();

private:
    QTemporaryDir folder_;
    QProcess program_;
};

void tst_MainWindowScreens::initTestCase() {
    QVERIFY(folder_.isValid());
    for (const char* sub : {"program", "config", "data"})
        QVERIFY(QDir().mkpath(folder_.filePath(sub)));
    tinqua::test::copyProgramInto(folder_.filePath("program"));
}

void tst_MainWindowScreens::cleanup() {
    program_.kill();
    program_.waitForFinished(5000);
}

void tst_MainWindowScreens::movedWindowShowsWhole_data() {
    // Monitor origins in device pixels; the window's logical size is 481 x 295.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x to 2x") << QPoint(40, 40) << QPoint(2000, 100) << QSize(962, 590);
    QTest::newRow("2x to 1x") << QPoint(2000, 100) << QPoint(40, 40) << QSize(481, 295);
}

void tst_MainWindowScreens::movedWindowShowsWhole() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
    env.insert("XDG_DATA_HOME", folder_.filePath("data"));
    env.insert("QT_SCREEN_SCALE_FACTORS", "1;2");
    program_.setProcessEnvironment(env);
    program_.start(folder_.filePath("program/tinqua"), {});
    QVERIFY(program_.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindowId().isEmpty(), 10000);
    const QString id = mainWindowId();
    const auto moveTo = [&id](QPoint p) {
        return tinqua::test::xdotool(
            {"windowmove", id, QString::number(p.x()), QString::number(p.y())});
    };
    QVERIFY(moveTo(from));
    QTest::qWait(500);
    QVERIFY(moveTo(to));
    QTRY_COMPARE(serverSize(id), size);
    // Still so a moment later: nothing sets it back.
    QTest::qWait(300);
    QCOMPARE(serverSize(id), size);
}

QTEST_MAIN(tst_MainWindowScreens)
#include "tst_MainWindowScreens.moc"
