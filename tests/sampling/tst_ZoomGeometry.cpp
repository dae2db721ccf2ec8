// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Where the magnifier reads and draws: the source square round the pointer,
// its widening to cover the view, the grid lines and the centre marker.

#include "sampling/ZoomGeometry.h"

#include <QTest>

#include <cmath>

using tinqua::sampling::farEdgeOffset;
using tinqua::sampling::gridLines;
using tinqua::sampling::markerBars;
using tinqua::sampling::stretchSourceIndex;
using tinqua::sampling::ZoomSource;
using tinqua::sampling::zoomSource;

// Each slot pair checks one pure function from ZoomGeometry against a table of rows, so no
// application object is created (QTEST_APPLESS_MAIN below).
class tst_ZoomGeometry : public QObject {
    Q_OBJECT

private slots:
    void source_data();
    void source();
    void stretchIsNearestNeighbour_data();
    void stretchIsNearestNeighbour();
    void grid_data();
    void grid();
    void marker_data();
    void marker();
    void farEdgeStaysOnTheArea_data();
    void farEdgeStaysOnTheArea();
};

// The rows are consistent with half of the whole source pixels that fit (view / zoom, rounded
// down) lying before the pointer. A short axis is then widened by one pixel. Example: 133 / 10
// gives 13 whole pixels, and 6 of them lie before the pointer, so the source starts at 500 - 6 =
// 494. Thirteen pixels cover only 130 of 133, so 14 are read and stretched onto 140.
void tst_ZoomGeometry::source_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("expectedSource");
    QTest::addColumn<QSize>("expectedTarget");
    // 13 source pixels give 130 < 133 view pixels: one more, stretched onto 140.
    QTest::newRow("standard view") << QPoint(500, 400) << QSize(133, 133) << 10.0f
                                   << QRect(494, 394, 14, 14) << QSize(140, 140);
    // Nothing clamps the source to the screen: at the origin it starts at -6.
    QTest::newRow("pointer at the origin reads before it")
        << QPoint(0, 0) << QSize(133, 133) << 10.0f << QRect(-6, -6, 14, 14) << QSize(140, 140);
    QTest::newRow("exact fit is kept")
        << QPoint(50, 60) << QSize(130, 120) << 10.0f << QRect(44, 54, 13, 12) << QSize(130, 120);
    QTest::newRow("axes widen independently")
        << QPoint(50, 60) << QSize(130, 125) << 10.0f << QRect(44, 54, 13, 13) << QSize(130, 130);
    QTest::newRow("fractional zoom rounds the widened size half to even")
        << QPoint(100, 100) << QSize(133, 133) << 2.5f << QRect(74, 74, 54, 54) << QSize(134, 134);
    // 133 / 3 = 44.33 gives 44 whole pixels, 22 before the pointer (100 - 22 = 78). The axis
    // widens to 45, drawn at 135.
    QTest::newRow("zoom 3") << QPoint(100, 100) << QSize(133, 133) << 3.0f << QRect(78, 78, 45, 45)
                            << QSize(135, 135);
}

void tst_ZoomGeometry::source() {
    QFETCH(QPoint, pointer);
    QFETCH(QSize, view);
    QFETCH(float, zoom);
    QFETCH(QRect, expectedSource);
    QFETCH(QSize, expectedTarget);
    const ZoomSource result = zoomSource(pointer, view, zoom);
    QCOMPARE(result.source, expectedSource);
    QCOMPARE(result.target, expectedTarget);
}

// With 14 source pixels stretched onto 140, each source pixel fills a block of 10. Destination 65
// maps to index 6, the pointer's own pixel, because the source starts 6 before it.
void tst_ZoomGeometry::stretchIsNearestNeighbour_data() {
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last of the first block") << 9 << 0;
    QTest::newRow("second block") << 10 << 1;
    QTest::newRow("under the pointer") << 65 << 6;
    QTest::newRow("last visible") << 132 << 13;
    QTest::newRow("last of the target") << 139 << 13;
}

void tst_ZoomGeometry::stretchIsNearestNeighbour() {
    QFETCH(int, dest);
    QFETCH(int, expected);
    // 14 and 140 are the source and target of the standard view row above.
    QCOMPARE(stretchSourceIndex(dest, 14, 140), expected);
}

// Lines sit at multiples of zoom from 0 up to and including extent. At 2.5 the positions 2.5 and
// 7.5 are truncated to 2 and 7.
void tst_ZoomGeometry::grid_data() {
    QTest::addColumn<int>("extent");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("standard view")
        << 133 << 10.0f << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130};
    // Extent 20 ends on pixel 19, yet a line at 20 is still listed.
    QTest::newRow("a line on the last pixel and one past it")
        << 20 << 10.0f << QList<int>{0, 10, 20};
    QTest::newRow("fractional steps round down") << 10 << 2.5f << QList<int>{0, 2, 5, 7, 10};
}

void tst_ZoomGeometry::grid() {
    QFETCH(int, extent);
    QFETCH(float, zoom);
    QFETCH(QList<int>, expected);
    QCOMPARE(gridLines(extent, zoom), expected);
}

void tst_ZoomGeometry::marker_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("near");
    QTest::addColumn<int>("far");
    QTest::newRow("standard view: 57.5 and 72.5 round to even") << 133 << 58 << 72;
    QTest::newRow("whole centre") << 134 << 58 << 73;
    QTest::newRow("56.5 and 71.5 round to even") << 131 << 56 << 72;
}

void tst_ZoomGeometry::marker() {
    QFETCH(int, height);
    QFETCH(int, near);
    QFETCH(int, far);
    // The order is the horizontal and vertical bar at the near corner, then a horizontal bar at
    // (near, far) and a vertical bar at (far, near).
    const QList<QRect> expected = {QRect(near, near, 18, 5), QRect(near, near, 5, 18),
                                   QRect(near, far, 18, 5), QRect(far, near, 5, 18)};
    QCOMPARE(markerBars(height), expected);
}

// farEdgeOffset(area, 135, ratio) gives a logical offset for a 135-wide window at which the window
// still ends inside the area once it is turned into device pixels. Example at 1.5: 1144 becomes
// 1716, plus lround(202.5) = 203, which is 1919 ≤ 1920.
void tst_ZoomGeometry::farEdgeStaysOnTheArea_data() {
    QTest::addColumn<int>("area"); // logical pixels
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("offset"); // logical pixels
    QTest::newRow("scale 1") << 1920 << 1.0 << 1785;
    QTest::newRow("scale 2") << 960 << 2.0 << 825;
    // 1145 would start at device 1717.5, shown at 1718, and 203 wide: 1921.
    QTest::newRow("scale 1.5, 1920 wide") << 1280 << 1.5 << 1144;
    QTest::newRow("scale 1.5, 1080 high") << 720 << 1.5 << 584;
    // 683 stands for a device height of 1024, not 1024.5.
    QTest::newRow("scale 1.5, 683 for 1024") << 683 << 1.5 << 547;
    QTest::newRow("scale 1.25") << 1024 << 1.25 << 888;
}

void tst_ZoomGeometry::farEdgeStaysOnTheArea() {
    QFETCH(int, area);
    QFETCH(double, ratio);
    QFETCH(int, offset);
    // The check below models the window system: start and length are rounded to the nearest device
    // pixel, and the area is floored. So 683 × 1.5 counts as 1024, and 547 gives 821 + 203 = 1024.
    QCOMPARE(farEdgeOffset(area, 135, ratio), offset);
    // Shown as the window system rounds it, the window ends on the area.
    const long deviceStart = std::lround(offset * ratio);
    const long deviceLength = std::lround(135 * ratio);
    QVERIFY(deviceStart + deviceLength <= static_cast<long>(std::floor(area * ratio)));
}

QTEST_APPLESS_MAIN(tst_ZoomGeometry)
#include "tst_ZoomGeometry.moc"
