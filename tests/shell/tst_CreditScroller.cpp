// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The about window's credit lines: upward steps, re-entry and the visible band.
#include "shell/CreditScroller.h"

#include <QTest>

using namespace tinqua;

class tst_CreditScroller : public QObject {
    Q_OBJECT
private slots:
    void designTops();
    void lineLeavingTheTop_data();
    void lineLeavingTheTop();
};

void tst_CreditScroller::designTops() {
    const CreditScroller credits;
    QCOMPARE(credits.top(1), 960);
    QCOMPARE(credits.top(2), 1320);
    QCOMPARE(credits.top(3), 1680);
    QCOMPARE(credits.top(4), 2040);
    QVERIFY(credits.visible(1) && credits.visible(2) && credits.visible(3));
    QVERIFY(!credits.visible(4)); // hidden until the first tick
}

// A line placed at `start` and followed tick by tick.
void tst_CreditScroller::lineLeavingTheTop_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("visible");
    QTest::newRow("30 passes the top and re-enters hidden") << 30 << 1 << 3000 << false;
    QTest::newRow("20 ticks later it is at 2000, still hidden") << 30 << 21 << 2000 << false;
    QTest::newRow("one more and it shows at 1950") << 30 << 22 << 1950 << true;
    QTest::newRow("50 stops at 0 and stays shown") << 50 << 1 << 0 << true;
    QTest::newRow("from 0 it re-enters") << 50 << 2 << 3000 << false;
    QTest::newRow("2050 steps to the band's edge, hidden") << 2050 << 1 << 2000 << false;
    QTest::newRow("2049 steps to 1999, shown") << 2049 << 1 << 1999 << true;
}

void tst_CreditScroller::lineLeavingTheTop() {
    QFETCH(int, start);
    QFETCH(int, ticks);
    QFETCH(int, top);
    QFETCH(bool, visible);
    CreditScroller credits;
    credits.setTop(2, start);
    for (int i = 0; i < ticks; ++i)
        credits.tick();
    QCOMPARE(credits.top(2), top);
    QCOMPARE(credits.visible(2), visible);
    // The other lines keep their own pace.
    QCOMPARE(credits.top(4), 2040 - 50 * ticks);
}

QTEST_APPLESS_MAIN(tst_CreditScroller)
#include "tst_CreditScroller.moc"
