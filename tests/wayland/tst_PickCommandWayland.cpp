// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// "tinqua --pick" on weston: the real program asks the desktop portal (the
// real frontend with the tests' backend) and prints its answer.

#include "PortalBackendControl.h"

#include <QProcess>
#include <QTest>

using tinqua::test::PortalBackendControl;

class tst_PickCommandWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printsThePortalsAnswer_data();
    void printsThePortalsAnswer();
};

void tst_PickCommandWayland::initTestCase() {
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    QVERIFY(!qEnvironmentVariableIsEmpty("TINQUA_TEST_EMPTY_BUS"));
}

void tst_PickCommandWayland::printsThePortalsAnswer_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("code"); // the portal's response
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("portal"); // false: a session bus without one
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // found in standard error
    const QString navy = "ddd:0.0705882,0.2039216,0.3372549";
    QTest::newRow("hex") << "hex" << 0u << navy << true << 0 << "#123456\n" << QString();
    QTest::newRow("rgb") << "rgb" << 0u << navy << true << 0 << "rgb(18 52 86)\n" << QString();
    QTest::newRow("oklch, red") << "oklch" << 0u << "ddd:1,0,0" << true << 0
                                << "oklch(62.8% 0.2577 29.23)\n"
                                << QString();
    QTest::newRow("decimal") << "decimal" << 0u << navy << true << 0 << "5649426\n" << QString();
    QTest::newRow("cancelled") << "hex" << 1u << "" << true << 1 << QString() << QString();
    QTest::newRow("portal error") << "hex" << 2u << "" << true << 3 << QString()
                                  << "color picker failed";
    QTest::newRow("answer without a color")
        << "hex" << 0u << "s:#123456" << true << 3 << QString() << "color picker failed";
    QTest::newRow("no portal") << "hex" << 0u << navy << false << 3 << QString()
                               << "xdg-desktop-portal";
}

void tst_PickCommandWayland::printsThePortalsAnswer() {
    QFETCH(QString, format);
    QFETCH(uint, code);
    QFETCH(QString, color);
    QFETCH(bool, portal);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QVERIFY(PortalBackendControl::setAnswer(code, color));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!portal)
        env.insert("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("TINQUA_TEST_EMPTY_BUS"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("TINQUA_EXECUTABLE"), {"--pick", "--format", format});
    QVERIFY(program.waitForFinished(20000));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(error));
    QVERIFY2(error.contains(err), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_PickCommandWayland)
#include "tst_PickCommandWayland.moc"
