// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The portal colour picker against the real xdg-desktop-portal frontend and
// the tests' backend: every kind of answer, slow answers, a second pick
// while one runs, and a bus without any portal. No window exists here.

#include "PortalBackendControl.h"
#include "PortalColorValue.h"
#include "platform/linux/PortalColorPicker.h"

#include <QDBusConnection>
#include <QTest>

#include <memory>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::platform::PickResult;
using tinqua::platform::PortalColorPicker;
using tinqua::test::PortalBackendControl;
using Status = PickResult::Status;

// Runs PortalColorPicker against a portal backend that PortalBackendControl tells which response
// code, colour and delay to give, and which counts the picks and closes it sees. Each test starts
// a pick, collects finished() through Answers, and checks the status and colour once the answer
// arrives asynchronously. Rows write colours as a type prefix and comma-separated values, such as
// ddd for three doubles. The last test bypasses picker and backend: it sends a Response signal
// itself and reads it through the static resultOf. Status is declared a metatype so that it can
// serve as a data column.
Q_DECLARE_METATYPE(Status)

namespace {

// Collects every finished() of a picker.
struct Answers {
    // The connection has no context object and ends only with the picker; results are appended in
    // the order finished() is emitted.
    explicit Answers(PortalColorPicker& picker) {
        QObject::connect(&picker, &PortalColorPicker::finished,
                         [this](const PickResult& result) { results.append(result); });
    }
    QList<PickResult> results;
};

// Receives Response signals as the bus delivers them.
class ResponseCatcher : public QObject {
    Q_OBJECT
public slots:
    // resultOf is static, so the raw code and result map are read without any picker or open
    // request.
    void onResponse(uint code, const QVariantMap& results) {
        answers.append(tinqua::platform::PortalColorPicker::resultOf(code, results));
    }

public:
    QList<PickResult> answers;
};

} // namespace

class tst_PortalColorPicker : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void secondPickWaitsForTheFirst();
    void destroyedPickerWithdrawsItsRequest();
    void noPortal_data();
    void noPortal();
    void answersTheFrontendWouldDrop_data();
    void answersTheFrontendWouldDrop();
};

void tst_PortalColorPicker::answers_data() {
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<Status>("status");
    QTest::addColumn<ColorRef>("expected");

    // Twenty seconds is far above every backend delay here, so only the last row, 400 ms against a
    // 2500 ms delay, can time out.
    const int wait = 20000;
    // 18/255 * 255 is 17.99999...: truncation would give 17. 0.5 * 255 = 127.5 rounds to even.
    QTest::newRow("color") << 0u << "ddd:0.07058823529411765,0.5,1" << 0 << wait << Status::Picked
                           << makeColorRef(18, 128, 255);
    // 0.0705882 * 255 = 17.99999, 0.19999999 * 255 = 50.99999 and 0.7999999 * 255 = 203.99997;
    // each must become 18, 51 and 204, which only rounding gives.
    QTest::newRow("color a hair below whole steps")
        << 0u << "ddd:0.0705882,0.19999999,0.7999999" << 0 << wait << Status::Picked
        << makeColorRef(18, 51, 204);
    QTest::newRow("black") << 0u << "ddd:0,0,0" << 0 << wait << Status::Picked << 0;
    // -0.5 clamps to 0, while 1.5 and 1e300 clamp to 255; huge finite values are clamped, whereas
    // nan and inf below make the pick fail.
    QTest::newRow("out of range is clamped")
        << 0u << "ddd:-0.5,1.5,1e300" << 0 << wait << Status::Picked << makeColorRef(0, 255, 255);
    QTest::newRow("cancelled") << 1u << "" << 0 << wait << Status::Cancelled << 0;
    QTest::newRow("other end") << 2u << "" << 0 << wait << Status::Failed << 0;
    // Code 1 decides the status: a cancelled answer reports no colour even when the backend sends
    // one.
    QTest::newRow("cancelled with a color")
        << 1u << "ddd:1,0,0" << 0 << wait << Status::Cancelled << 0;
    QTest::newRow("answer without color") << 0u << "" << 0 << wait << Status::Failed << 0;
    QTest::newRow("color as text") << 0u << "s:#ff0000" << 0 << wait << Status::Failed << 0;
    QTest::newRow("color as integers") << 0u << "iii:255,0,0" << 0 << wait << Status::Failed << 0;
    QTest::newRow("two channels") << 0u << "dd:0.5,0.5" << 0 << wait << Status::Failed << 0;
    QTest::newRow("not a number") << 0u << "ddd:nan,0,0" << 0 << wait << Status::Failed << 0;
    QTest::newRow("infinity") << 0u << "ddd:0,inf,0" << 0 << wait << Status::Failed << 0;
    QTest::newRow("slow within the time")
        << 0u << "ddd:1,1,1" << 400 << wait << Status::Picked << makeColorRef(255, 255, 255);
    // The 400 ms time-out ends the pick long before the 2500 ms answer, which answers() then waits
    // out.
    QTest::newRow("slower than the time")
        << 0u << "ddd:1,1,1" << 2500 << 400 << Status::TimedOut << 0;
}

void tst_PortalColorPicker::answers() {
    QFETCH(uint, code);
    QFETCH(QString, color);
    QFETCH(int, delayMs);
    QFETCH(int, timeoutMs);
    QFETCH(Status, status);
    QFETCH(ColorRef, expected);

    QVERIFY(PortalBackendControl::setAnswer(code, color, delayMs));
    const int picksBefore = PortalBackendControl::picks();
    const int closesBefore = PortalBackendControl::closes();
    PortalColorPicker picker;
    picker.setTimeout(timeoutMs);
    Answers answers(picker);
    QVERIFY(picker.pick(QString()));
    QVERIFY(picker.isPicking());
    QVERIFY(answers.results.isEmpty()); // never answered inside pick()
    // Thirty seconds leaves room for the 20 s time-out plus the slowest backend delay.
    QTRY_COMPARE_WITH_TIMEOUT(answers.results.size(), 1, 30000);
    QVERIFY(!picker.isPicking());
    QCOMPARE(PortalBackendControl::picks(), picksBefore + 1);
    const PickResult result = answers.results.first();
    QCOMPARE(result.status, status);
    if (status == Status::Picked)
        QCOMPARE(result.color, expected);
    if (status == Status::TimedOut) {
        // The request was withdrawn, and its late answer changes nothing.
        QTRY_COMPARE(PortalBackendControl::closes(), closesBefore + 1);
        // Waiting the full delay lets the withdrawn request's answer arrive if it ever would;
        // results must still hold exactly one entry.
        QTest::qWait(delayMs);
        QCOMPARE(answers.results.size(), 1);
    }
}

void tst_PortalColorPicker::secondPickWaitsForTheFirst() {
    // The 300 ms delay keeps the first request open, so the second pick() must return false and
    // add no finished(); once the first answer is in, the same picker accepts a new pick.
    QVERIFY(PortalBackendControl::setAnswer(0, "ddd:0,0,1", 300));
    PortalColorPicker picker;
    Answers answers(picker);
    QVERIFY(picker.pick(QString()));
    QVERIFY(!picker.pick(QString()));
    QTRY_COMPARE(answers.results.size(), 1);
    QCOMPARE(answers.results.first().color, makeColorRef(0, 0, 255));

    QVERIFY(PortalBackendControl::setAnswer(0, "ddd:0,1,0"));
    QVERIFY(picker.pick(QString()));
    QTRY_COMPARE(answers.results.size(), 2);
    QCOMPARE(answers.results.last().color, makeColorRef(0, 255, 0));
}

void tst_PortalColorPicker::destroyedPickerWithdrawsItsRequest() {
    QVERIFY(PortalBackendControl::setAnswer(0, "ddd:1,0,0", 1500));
    const int closesBefore = PortalBackendControl::closes();
    auto picker = std::make_unique<PortalColorPicker>();
    QVERIFY(picker->pick(QString()));
    // Gone before the portal has answered, as when the program quits.
    QTest::qWait(200);
    // Destroying the picker, not a time-out, must close the open request; the backend's close
    // count shows it.
    picker.reset();
    QTRY_COMPARE(PortalBackendControl::closes(), closesBefore + 1);
    QTest::qWait(1500); // the late answer reaches nobody
}

void tst_PortalColorPicker::noPortal_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("bus without a portal") << qEnvironmentVariable("TINQUA_TEST_EMPTY_BUS");
    // A socket path that cannot exist, so connecting fails outright instead of reaching a live bus
    // without a portal.
    QTest::newRow("no bus at all") << QStringLiteral("unix:path=/nonexistent/tinqua-bus");
}

void tst_PortalColorPicker::noPortal() {
    QFETCH(QString, address);
    QVERIFY(!address.isEmpty());
    // Each row uses its own connection name, because connectToBus returns an existing connection
    // of that name; disconnectFromBus runs only after the block has destroyed the picker.
    const QString name = QStringLiteral("tinqua-test-") + QTest::currentDataTag();
    {
        PortalColorPicker picker(QDBusConnection::connectToBus(address, name));
        Answers answers(picker);
        QVERIFY(picker.pick(QString()));
        // Even when no portal can be reached, Unavailable comes later through the event loop, not
        // inside pick().
        QVERIFY(answers.results.isEmpty());
        QTRY_COMPARE(answers.results.size(), 1);
        QCOMPARE(answers.results.first().status, Status::Unavailable);
    }
    QDBusConnection::disconnectFromBus(name);
}

void tst_PortalColorPicker::answersTheFrontendWouldDrop_data() {
    QTest::addColumn<QString>("color");
    QTest::addColumn<Status>("status");
    QTest::addColumn<ColorRef>("expected");
    QTest::newRow("three doubles") << "ddd:1,0.5,0" << Status::Picked << makeColorRef(255, 128, 0);
    QTest::newRow("text") << "s:#ff8000" << Status::Failed << 0;
    QTest::newRow("integers") << "iii:255,128,0" << Status::Failed << 0;
    QTest::newRow("two doubles") << "dd:1,0.5" << Status::Failed << 0;
    // Four doubles fail as two do: exactly three channels are accepted.
    QTest::newRow("four doubles") << "dddd:1,0.5,0,1" << Status::Failed << 0;
    QTest::newRow("not a number") << "ddd:1,nan,0" << Status::Failed << 0;
}

void tst_PortalColorPicker::answersTheFrontendWouldDrop() {
    // The frontend passes only well-formed colours on; an answer that comes
    // some other way is read as carefully, straight off the bus.
    QFETCH(QString, color);
    QFETCH(Status, status);
    QFETCH(ColorRef, expected);
    // The catcher connects with an empty service, so it receives the test's own signal sent on
    // this path and interface of the session bus.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString path = QStringLiteral("/org/tinqua/test/response");
    const QString interface = QStringLiteral("org.freedesktop.portal.Request");
    ResponseCatcher catcher;
    QVERIFY(bus.connect(QString(), path, interface, "Response", &catcher,
                        SLOT(onResponse(uint, QVariantMap))));
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, "Response");
    // portalColorValue builds the variant from the prefixed text, so each row can send a type the
    // frontend would not pass on.
    signal << 0u << QVariantMap{{"color", tinqua::test::portalColorValue(color)}};
    QVERIFY(bus.send(signal));
    QTRY_COMPARE(catcher.answers.size(), 1);
    QCOMPARE(catcher.answers.first().status, status);
    QCOMPARE(catcher.answers.first().color, expected);
}

QTEST_GUILESS_MAIN(tst_PortalColorPicker)
#include "tst_PortalColorPicker.moc"
