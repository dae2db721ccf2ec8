// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// sRGB to linear light, XYZ, OKLab / OKLCH, CIE Lab / LCh and the hue-based
// forms, against published values.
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
    void labOfKnownColors_data();
    void labOfKnownColors();
    void srgbOfKnownLab_data();
    void srgbOfKnownLab();
    void hueFormsOfKnownColors();
    void everyByteColorComesBack();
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

void tst_ColorSpaces::labOfKnownColors_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("h");
    // CSS Color 4's figures (red from its text, green from its conformance
    // tests), D50 with the Bradford adaptation.
    QTest::newRow("red") << makeColorRef(255, 0, 0) << 54.29 << 80.80 << 69.89 << 106.84 << 40.85;
    QTest::newRow("green") << makeColorRef(0, 128, 0) << 46.2775 << -47.5621 << 48.5837 << 67.99
                           << 134.38;
    QTest::newRow("white") << makeColorRef(255, 255, 255) << 100.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("black") << makeColorRef(0, 0, 0) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void tst_ColorSpaces::labOfKnownColors() {
    QFETCH(int, color);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, h);
    // The published figures are rounded to two decimals, and CSS Color 4's later
    // exact matrices move the older four-decimal ones by up to 0.01.
    constexpr double tolerance = 0.012;
    const Lab lab = toLab(color);
    const Lch lch = toLch(lab);
    const QString shown =
        QStringLiteral("%1 %2 %3 / %4 %5").arg(lab.l).arg(lab.a).arg(lab.b).arg(lch.c).arg(lch.h);
    QVERIFY2(std::abs(lab.l - l) < tolerance, qPrintable(shown));
    QVERIFY2(std::abs(lab.a - a) < tolerance, qPrintable(shown));
    QVERIFY2(std::abs(lab.b - b) < tolerance, qPrintable(shown));
    QVERIFY2(std::abs(lch.c - c) < tolerance, qPrintable(shown));
    // The hue is an angle: 0.012 degrees is as close as 0.01 of chroma here.
    QVERIFY2(std::abs(lch.h - h) < tolerance, qPrintable(shown));
}

void tst_ColorSpaces::srgbOfKnownLab_data() {
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("polar"); // a and b are chroma and hue
    QTest::addColumn<double>("red"); // percent
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    // CSS Color 4's conformance tests: a Lab or LCh colour and its sRGB.
    QTest::newRow("lab(50 50 0)") << 50.0 << 50.0 << 0.0 << false << 75.62 << 30.45 << 47.56;
    QTest::newRow("lab(70 0 70)") << 70.0 << 0.0 << 70.0 << false << 76.62 << 66.36 << 5.58;
    QTest::newRow("lch(55 60 270)")
        << 55.0 << 60.0 << 270.0 << true << 12.8128 << 53.105 << 92.7645;
}

void tst_ColorSpaces::srgbOfKnownLab() {
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, polar);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    const Lab lab = polar ? fromLch({l, a, b}) : Lab{l, a, b};
    const Rgb01 srgb = fromLinear(labToLinear(lab));
    // Within 0.01 percent, the figures' own rounding.
    constexpr double tolerance = 0.01;
    const QString shown =
        QStringLiteral("%1 %2 %3").arg(srgb.r * 100).arg(srgb.g * 100).arg(srgb.b * 100);
    QVERIFY2(std::abs(srgb.r * 100 - red) < tolerance, qPrintable(shown));
    QVERIFY2(std::abs(srgb.g * 100 - green) < tolerance, qPrintable(shown));
    QVERIFY2(std::abs(srgb.b * 100 - blue) < tolerance, qPrintable(shown));
}

void tst_ColorSpaces::hueFormsOfKnownColors() {
    // CSS Color 4's HSL and HWB examples, and HSV by its definition.
    const ColorRef orange = makeColorRef(255, 128, 0);
    const Hsl hsl = toHsl(orange);
    QVERIFY(std::abs(hsl.h - 30.1176) < 1e-3 && hsl.s == 1.0 && hsl.l == 0.5);
    const Hwb hwb = toHwb(makeColorRef(102, 51, 153));
    QVERIFY(std::abs(hwb.h - 270.0) < 1e-9 && std::abs(hwb.w - 0.2) < 1e-9 &&
            std::abs(hwb.b - 0.4) < 1e-9);
    const Hsv hsv = toHsv(makeColorRef(18, 52, 86));
    QVERIFY(std::abs(hsv.h - 210.0) < 1e-9 && std::abs(hsv.s - 68.0 / 86.0) < 1e-12 &&
            std::abs(hsv.v - 86.0 / 255.0) < 1e-12);
    const Hsl grey = toHsl(makeColorRef(128, 128, 128));
    QCOMPARE(grey.h, 0.0);
    QCOMPARE(grey.s, 0.0);
    // Whiteness and blackness beyond 100% together make a grey.
    const Rgb01 mixed = fromHwb({120.0, 0.6, 0.6});
    QVERIFY(mixed.r == 0.5 && mixed.g == 0.5 && mixed.b == 0.5);
}

namespace {

// The linear-light interval each byte value rounds from, so that the test
// compares instead of encoding: 16.7 million colours stay quick.
struct ByteIntervals {
    double low[256];
    double high[256];
    ByteIntervals() {
        for (int i = 0; i < 256; ++i) {
            low[i] = i == 0 ? -1e-9 : srgbToLinear((i - 0.5) / 255.0);
            high[i] = i == 255 ? 1.0 + 1e-9 : srgbToLinear((i + 0.5) / 255.0);
        }
    }
    bool holds(int byte, double linear) const { return linear > low[byte] && linear < high[byte]; }
};

bool roundsTo(double encoded, int byte) {
    return std::abs(encoded * 255.0 - byte) < 0.5;
}

} // namespace

void tst_ColorSpaces::everyByteColorComesBack() {
    // Every byte colour through CIE LCh (D50, so also Lab and XYZ), HSL, HSV
    // and HWB and back gives itself: each of these spaces covers sRGB.
    const ByteIntervals bytes;
    double linear[256];
    for (int i = 0; i < 256; ++i)
        linear[i] = srgbToLinear(i / 255.0);
    for (int b = 0; b < 256; ++b)
        for (int g = 0; g < 256; ++g)
            for (int r = 0; r < 256; ++r) {
                const Lab lab =
                    xyzD50ToLab(xyzD65ToD50(linearToXyzD65({linear[r], linear[g], linear[b]})));
                const Rgb01 back = labToLinear(fromLch(toLch(lab)));
                const ColorRef color = makeColorRef(r, g, b);
                const Rgb01 hsl = fromHsl(toHsl(color));
                const Rgb01 hsv = fromHsv(toHsv(color));
                const Rgb01 hwb = fromHwb(toHwb(color));
                if (!bytes.holds(r, back.r) || !bytes.holds(g, back.g) || !bytes.holds(b, back.b) ||
                    !roundsTo(hsl.r, r) || !roundsTo(hsl.g, g) || !roundsTo(hsl.b, b) ||
                    !roundsTo(hsv.r, r) || !roundsTo(hsv.g, g) || !roundsTo(hsv.b, b) ||
                    !roundsTo(hwb.r, r) || !roundsTo(hwb.g, g) || !roundsTo(hwb.b, b))
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b)));
            }
}

QTEST_APPLESS_MAIN(tst_ColorSpaces)
#include "tst_ColorSpaces.moc"
