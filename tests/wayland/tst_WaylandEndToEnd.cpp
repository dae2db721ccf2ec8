// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The real program on a Wayland session (weston drawing into a private Xvfb,
// so that xdotool there moves a real pointer), with the real portal frontend
// and the tests' backend: a press on the target tool asks the portal, and the
// backend's colour ends up in the colour boxes, the history and the settings.
// Once on the wayland platform, once on X11 beside the compositor
// (XWayland's case: WAYLAND_DISPLAY set).

#include "PortalBackendControl.h"
#include "sampling/ToolPictures.h"
#include "support/ProgramUnderTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using tinqua::test::PortalBackendControl;
using tinqua::test::readFile;
using tinqua::test::writeFile;

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    return tinqua::test::runTool(program, arguments);
}

QImage screenshot() {
    return QImage::fromData(run("import", {"-window", "root", "png:-"}), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Where the target tool shows on the screen: its opaque pixels, on the
// white shape behind it, matched exactly.
std::optional<QPoint> findTargetTool(const QImage& screen) {
    const QImage tool =
        tinqua::sampling::targetToolPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QList<QPoint> opaque;
    for (int y = 0; y < tool.height(); ++y)
        for (int x = 0; x < tool.width(); ++x)
            if (qAlpha(tool.pixel(x, y)) == 255)
                opaque.append(QPoint(x, y));
    for (int y = 0; y + tool.height() <= screen.height(); ++y) {
        for (int x = 0; x + tool.width() <= screen.width(); ++x) {
            bool same = true;
            for (const QPoint& p : opaque) {
                if ((screen.pixel(x + p.x(), y + p.y()) & 0xFFFFFF) != (tool.pixel(p) & 0xFFFFFF)) {
                    same = false;
                    break;
                }
            }
            if (same)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Qt's QTRY macros count their 50 ms steps instead of the time, and on a miss
// retry twice as long again before they report it: with a screenshot in the
// condition, their 20 s grow into minutes, past the test's time-out, and the
// failure never shows. Waits on the clock instead.
template <typename T, typename Read> T waitForValue(Read read, const T& expected, int ms) {
    T seen;
    (void)QTest::qWaitFor([&] { return (seen = read()) == expected; }, ms);
    return seen;
}

} // namespace

class tst_WaylandEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pressPicksThroughThePortal_data();
    void pressPicksThroughThePortal();

private:
    QTemporaryDir folder_;
    QString programFolder_;
    QString configFolder_;
    QProcess program_;
};

void tst_WaylandEndToEnd::initTestCase() {
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    tinqua::test::prepareProgramFolders(folder_, programFolder_, configFolder_);
}

void tst_WaylandEndToEnd::cleanup() {
    tinqua::test::stopProgram(program_);
}

void tst_WaylandEndToEnd::pressPicksThroughThePortal_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wayland") << "wayland"
                             << "(platform wayland)";
    QTest::newRow("X11 on a Wayland session") << "xcb"
                                              << "(X11 on a Wayland session)";
}

void tst_WaylandEndToEnd::pressPicksThroughThePortal() {
    QFETCH(QString, platform);
    QFETCH(QString, reason);
    writeFile(configFolder_ + "/Kelvo/Tinqua.reg",
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
              "\"AutoSaveHistory\"=\"True\"\n");
    writeFile(programFolder_ + "/history.tqc", "R:255 G:0 B:0,255\r\n\r\n");
    // 0.0705882 * 255 is a hair below 18.
    QVERIFY(PortalBackendControl::setAnswer(0, "ddd:0.0705882,0.2,0.8"));
    const int picksBefore = PortalBackendControl::picks();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configFolder_);
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("QT_LOGGING_RULES", "tinqua.screen.info=true");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::SeparateChannels);
    program_.start(programFolder_ + "/tinqua", {});
    QVERIFY(program_.waitForStarted(5000));

    // What the program said so far: QVERIFY2 builds its message even when it
    // passes, so whatever it reads is kept for the log check at the end.
    QByteArray said;
    std::optional<QPoint> tool;
    QVERIFY2(QTest::qWaitFor([&tool] { return (tool = findTargetTool(screenshot())).has_value(); },
                             20000),
             qPrintable(
                 "the target tool did not show; the program " +
                 QString(program_.state() == QProcess::NotRunning ? "has ended" : "still runs") +
                 " and said: " + QString::fromLocal8Bit(said += program_.readAllStandardError())));
    QTest::qWait(300); // let it settle
    tool = findTargetTool(screenshot());
    QVERIFY(tool);
    const QPoint centre = *tool + tinqua::sampling::kTargetToolHotSpot;
    // A place relative to the target's centre, kept on the screen (xdotool
    // reads a negative number as an option).
    const auto at = [&centre](int dx, int dy) {
        return QStringList{QString::number(std::clamp(centre.x() + dx, 0, 1023)),
                           QString::number(std::clamp(centre.y() + dy, 0, 767))};
    };

    // The swatch of the selected colour (left 4440, top 120 twips, the target's
    // centre at 5295, 3735).
    const QPoint swatch = centre + QPoint(-39, -227);
    const auto swatchColor = [&swatch] { return QColor(screenshot().pixel(swatch)).name(); };
    QCOMPARE(swatchColor(), QString("#0000ff"));

    // On Wayland, a field drag that leaves the field to the lower left ends
    // at its corner, black, though nothing can hold the pointer in.
    if (platform == "wayland") {
        run("xdotool", QStringList{"mousemove"} + at(-253, -99));
        QTest::qWait(100);
        run("xdotool", {"mousedown", "1"});
        for (const QPoint step : {QPoint(-300, -50), QPoint(-400, 100), QPoint(-600, 400)}) {
            QTest::qWait(80);
            run("xdotool", QStringList{"mousemove"} + at(step.x(), step.y()));
        }
        QTest::qWait(80);
        run("xdotool", {"mouseup", "1"});
        QCOMPARE(waitForValue(swatchColor, QString("#000000"), 10000), QString("#000000"));
    }

    run("xdotool", QStringList{"mousemove"} + at(0, 0));
    QTest::qWait(100);
    run("xdotool", {"click", "1"});
    QCOMPARE(waitForValue(&PortalBackendControl::picks, picksBefore + 1, 10000), picksBefore + 1);
    QCOMPARE(waitForValue(swatchColor, QString("#1233cc"), 10000), QString("#1233cc"));

    // The Close button lies 91, 33 pixels right of and below the target's centre.
    run("xdotool", QStringList{"mousemove"} + at(91, 33));
    QTest::qWait(100);
    run("xdotool", {"click", "1"});
    QVERIFY(program_.waitForFinished(10000));
    const QString log = QString::fromLocal8Bit(said + program_.readAllStandardError());
    QVERIFY2(program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0,
             qPrintable(log));

    // The choice is logged; the tray, the topmost window and the field drag
    // fell back without a word.
    QCOMPARE(log.trimmed(),
             "tinqua.screen: screen colors through the desktop portal's color picker " + reason);
    QCOMPARE(readFile(programFolder_ + "/history.tqc"),
             QString("R:255 G:0 B:0,255\r\nR:18 G:51 B:204,13382418\r\n\r\n"));
    QVERIFY(readFile(configFolder_ + "/Kelvo/Tinqua.reg").contains("\"last_color\"=\"1233cc\""));
}

int main(int argc, char** argv) {
    // The test itself draws nothing: the program under test is what shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_WaylandEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WaylandEndToEnd.moc"
