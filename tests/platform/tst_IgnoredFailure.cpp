// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A failure that is ignored still leaves a trace under its category, and
// nothing is logged when the step succeeds.
#include "platform/IgnoredFailure.h"

#include <QTest>

#include <stdexcept>

using namespace tinqua::platform;

class tst_IgnoredFailure : public QObject {
    Q_OBJECT
private slots:
    void logsWhatFailedAndWhy_data();
    void logsWhatFailedAndWhy();
    void aFinishedStepLogsNothing();
    void categoryCanSilenceIt();
};

// A std::exception puts its what() text into the message; anything else is reported as "unknown
// error".
void tst_IgnoredFailure::logsWhatFailedAndWhy_data() {
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("expected");
    QTest::newRow("standard exception") << true << "storing x failed (disk full); going on";
    QTest::newRow("anything else") << false << "storing x failed (unknown error); going on";
}

void tst_IgnoredFailure::logsWhatFailedAndWhy() {
    QFETCH(bool, standardException);
    QFETCH(QString, expected);
    // The expected warning is swallowed, and the test fails if it isn't emitted with exactly this
    // text.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));
    // The step sets this to false before throwing, so it ends false only if the lambda actually
    // ran.
    bool stepEnded = true;
    const bool finished = ignoreFailure(settingsLog(), "storing x", [&] {
        stepEnded = false;
        if (standardException)
            throw std::runtime_error("disk full");
        // An int, not derived from std::exception, takes the catch-all path.
        throw 42;
    });
    QVERIFY(!finished);
    QVERIFY(!stepEnded);
    QCOMPARE(QString(settingsLog().categoryName()), QStringLiteral("tinqua.settings"));
}

void tst_IgnoredFailure::aFinishedStepLogsNothing() {
    // Any warning at all fails the test, so a step that completes must log nothing.
    QTest::failOnWarning(QRegularExpression(".*"));
    int runs = 0;
    QVERIFY(ignoreFailure(eventLog(), "a step", [&] { ++runs; }));
    QCOMPARE(runs, 1);
}

void tst_IgnoredFailure::categoryCanSilenceIt() {
    // With warnings off for tinqua.events the thrown failure is still caught and reported as
    // false, but nothing may reach the log; the rules are reset after so later tests log normally.
    QLoggingCategory::setFilterRules(QStringLiteral("tinqua.events.warning=false"));
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(!ignoreFailure(eventLog(), "a step", [] { throw std::runtime_error("no"); }));
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(QString(eventLog().categoryName()), QStringLiteral("tinqua.events"));
}

QTEST_GUILESS_MAIN(tst_IgnoredFailure)
#include "tst_IgnoredFailure.moc"
