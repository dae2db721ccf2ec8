// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// "tinqua --pick" on weston: the real program asks the desktop portal (the
// real frontend with the tests' backend) and prints its answer. With --copy
// a notification names the colour too; the clipboard is out of reach
// (Wayland gives it to a focused window only).

#include "PortalBackendControl.h"
#include "support/FakeNotificationServer.h"

#include <QProcess>
#include <QTest>

using tinqua::test::FakeNotificationServer;
using tinqua::test::NotificationPicture;
using tinqua::test::PortalBackendControl;

class tst_PickCommandWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printsThePortalsAnswer_data();
    void printsThePortalsAnswer();

private:
    FakeNotificationServer notifications_;
};

void tst_PickCommandWayland::initTestCase() {
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    QVERIFY(!qEnvironmentVariableIsEmpty("TINQUA_TEST_EMPTY_BUS"));
    QVERIFY(notifications_.start());
}

void tst_PickCommandWayland::printsThePortalsAnswer_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<uint>("code"); // the portal's response
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("portal"); // false: a session bus without one
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // found in standard error
    const QString navy = "ddd:0.0705882,0.2039216,0.3372549";
    QTest::newRow("hex") << "hex" << true << 0u << navy << true << 0 << "#123456\n" << QString();
    QTest::newRow("rgb") << "rgb" << true << 0u << navy << true << 0 << "rgb(18 52 86)\n"
                         << QString();
    QTest::newRow("oklch, red") << "oklch" << true << 0u << "ddd:1,0,0" << true << 0
                                << "oklch(62.8% 0.2577 29.23)\n"
                                << QString();
    QTest::newRow("decimal") << "decimal" << true << 0u << navy << true << 0 << "5649426\n"
                             << QString();
    QTest::newRow("hex without --copy: printed only")
        << "hex" << false << 0u << navy << true << 0 << "#123456\n"
        << QString();
    QTest::newRow("cancelled") << "hex" << true << 1u << "" << true << 1 << QString() << QString();
    QTest::newRow("portal error") << "hex" << true << 2u << "" << true << 3 << QString()
                                  << "color picker failed";
    QTest::newRow("answer without a color")
        << "hex" << true << 0u << "s:#123456" << true << 3 << QString() << "color picker failed";
    QTest::newRow("no portal") << "hex" << true << 0u << navy << false << 3 << QString()
                               << "xdg-desktop-portal";
}

void tst_PickCommandWayland::printsThePortalsAnswer() {
    QFETCH(QString, format);
    QFETCH(bool, copy);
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
    notifications_.shown.clear();
    QProcess program;
    program.setProcessEnvironment(env);
    QStringList arguments{"--pick", "--format", format};
    if (copy)
        arguments << "--copy";
    program.start(qEnvironmentVariable("TINQUA_EXECUTABLE"), arguments);
    // The event loop runs meanwhile: the program waits for the notification server's answer.
    QVERIFY(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 20000));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(error));
    QVERIFY2(error.contains(err), qPrintable(error));

    if (exitCode != 0 || !copy) {
        QTest::qWait(200);
        QCOMPARE(notifications_.shown.size(), 0);
        return;
    }
    QCOMPARE(notifications_.shown.size(), 1);
    const auto& shown = notifications_.shown.first();
    QCOMPARE(shown.summary, QString("Color picked"));
    // The colour, and for one without a name of its own the nearest named colour.
    QCOMPARE(shown.body.section('\n', 0, 0), out.trimmed());
    const QString closeTo = shown.body.section('\n', 1);
    QVERIFY2(closeTo.isEmpty() || closeTo.startsWith("close to "), qPrintable(shown.body));
    const auto picture = NotificationPicture::from(shown.hints.value("image-data"));
    QCOMPARE(picture.signature, QString("(iiibiiay)"));
    QCOMPARE(picture.data.size(), picture.rowStride * picture.height);
    QVERIFY(picture.data.size() > 0);
}

QTEST_GUILESS_MAIN(tst_PickCommandWayland)
#include "tst_PickCommandWayland.moc"
