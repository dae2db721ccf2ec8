// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// sRGB to linear light, XYZ and OKLab / OKLCH, against published values.
#include "color/ColorSpaces.h"

#include <QTest>
#include <cmath>

using namespace tinqua;
using namespace tinqua::ColorSpaces;

class tst_ColorSpaces : public QObject {
    Q_OBJECT
private slots:
    void okLabOfKnownColors_data();
    void okLabOfKnownColors();
    void xyzOfWhiteIsD65();
    void byteColorsComeBack();
    void outOfGamutGivesNothing();
};

void tst_ColorSpaces::okLabOfKnownColors_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("h");
    // Reference values: CSS Color 4's samples and the OKLab author's tables.
    QTest::newRow("red") << makeColorRef(255, 0, 0) << 0.62796 << 0.25768 << 29.2339;
    QTest::newRow("lime") << makeColorRef(0, 255, 0) << 0.86644 << 0.29483 << 142.4953;
    QTest::newRow("blue") << makeColorRef(0, 0, 255) << 0.45201 << 0.31321 << 264.0520;
    QTest::newRow("white") << makeColorRef(255, 255, 255) << 1.0 << 0.0 << 0.0;
    QTest::newRow("black") << makeColorRef(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("grey 50%") << makeColorRef(128, 128, 128) << 0.59987 << 0.0 << 0.0;
}

void tst_ColorSpaces::okLabOfKnownColors() {
    QFETCH(int, color);
    QFETCH(double, l);
    QFETCH(double, c);
    QFETCH(double, h);
    const OkLch lch = toOkLch(toOkLab(color));
    QVERIFY2(std::abs(lch.l - l) < 5e-4, qPrintable(QString::number(lch.l)));
    QVERIFY2(std::abs(lch.c - c) < 5e-4, qPrintable(QString::number(lch.c)));
    if (c > 0.0)
        QVERIFY2(std::abs(lch.h - h) < 0.05, qPrintable(QString::number(lch.h)));
    else
        QVERIFY(lch.c < 1e-4);
}

void tst_ColorSpaces::xyzOfWhiteIsD65() {
    const Xyz white = linearToXyzD65(toLinear(makeColorRef(255, 255, 255)));
    QVERIFY(std::abs(white.x - 0.95046) < 1e-4);
    QVERIFY(std::abs(white.y - 1.0) < 1e-9);
    QVERIFY(std::abs(white.z - 1.08906) < 1e-4);
}

void tst_ColorSpaces::byteColorsComeBack() {
    // Through XYZ and through OKLCH, every sampled byte colour returns to itself.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const ColorRef color = makeColorRef(r, g, b);
                const auto viaXyz =
                    toColorRef(fromLinear(xyzD65ToLinear(linearToXyzD65(toLinear(color)))));
                const auto viaOkLch =
                    toColorRef(fromLinear(okLabToLinear(fromOkLch(toOkLch(toOkLab(color))))), 1e-4);
                if (viaXyz != color || viaOkLch != color)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b)));
            }
}

void tst_ColorSpaces::outOfGamutGivesNothing() {
    // Full OKLCH chroma at the lightness of white lies far outside sRGB.
    const Rgb01 outside = fromLinear(okLabToLinear(fromOkLch({0.9, 0.3, 30.0})));
    QVERIFY(!toColorRef(outside).has_value());
    QVERIFY(!toColorRef({std::nan(""), 0.0, 0.0}).has_value());
    QCOMPARE(toColorRef({1.0, 0.5, 0.0}), std::optional<ColorRef>(makeColorRef(255, 128, 0)));
}

QTEST_APPLESS_MAIN(tst_ColorSpaces)
#include "tst_ColorSpaces.moc"
