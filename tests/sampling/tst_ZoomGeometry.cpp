// Where the magnifier reads and draws: the source square round the pointer,
// its widening to cover the view, the grid lines and the centre marker.

#include "sampling/ZoomGeometry.h"

#include <QTest>

using tinqua::sampling::gridLines;
using tinqua::sampling::markerBars;
using tinqua::sampling::stretchSourceIndex;
using tinqua::sampling::ZoomSource;
using tinqua::sampling::zoomSource;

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
};

void tst_ZoomGeometry::source_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("expectedSource");
    QTest::addColumn<QSize>("expectedTarget");
    // 13 source pixels give 130 < 133 view pixels: one more, stretched onto 140.
    QTest::newRow("standard view") << QPoint(500, 400) << QSize(133, 133) << 10.0f
                                   << QRect(494, 394, 14, 14) << QSize(140, 140);
    QTest::newRow("pointer at the origin reads before it")
        << QPoint(0, 0) << QSize(133, 133) << 10.0f << QRect(-6, -6, 14, 14) << QSize(140, 140);
    QTest::newRow("exact fit is kept")
        << QPoint(50, 60) << QSize(130, 120) << 10.0f << QRect(44, 54, 13, 12) << QSize(130, 120);
    QTest::newRow("axes widen independently")
        << QPoint(50, 60) << QSize(130, 125) << 10.0f << QRect(44, 54, 13, 13) << QSize(130, 130);
    QTest::newRow("fractional zoom rounds the widened size half to even")
        << QPoint(100, 100) << QSize(133, 133) << 2.5f << QRect(74, 74, 54, 54) << QSize(134, 134);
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
    QCOMPARE(stretchSourceIndex(dest, 14, 140), expected);
}

void tst_ZoomGeometry::grid_data() {
    QTest::addColumn<int>("extent");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("standard view")
        << 133 << 10.0f << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130};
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
    const QList<QRect> expected = {QRect(near, near, 18, 5), QRect(near, near, 5, 18),
                                   QRect(near, far, 18, 5), QRect(far, near, 5, 18)};
    QCOMPARE(markerBars(height), expected);
}

QTEST_APPLESS_MAIN(tst_ZoomGeometry)
#include "tst_ZoomGeometry.moc"
