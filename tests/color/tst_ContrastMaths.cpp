// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Pair contrast (WCAG ratio, APCA Lc), colour-vision simulation, the nearest
// passing colour and the nearest named colour, against published values.
#include "color/Apca.h"
#include "color/ColorSpaces.h"
#include "color/ColorVision.h"
#include "color/ContrastRatio.h"
#include "color/NearestName.h"
#include "color/PassingColor.h"
#include "color/modNamedColors.h"

#include <QTest>
#include <cmath>

using namespace tinqua;
using ColorVision::Deficiency;

// Registers Deficiency with Qt's meta-type system, which QTest::addColumn and QFETCH need for a
// column of that type.
Q_DECLARE_METATYPE(ColorVision::Deficiency)

namespace {
ColorRef rgb(int r, int g, int b) {
    return makeColorRef(r, g, b);
}
// Splits 0xRRGGBB into its three bytes, e.g. 0x767676 gives red, green and blue of 118.
ColorRef hex(unsigned rrggbb) {
    return rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}
} // namespace

// Some _data slots here reuse another slot's rows by calling it instead of repeating them.
class tst_ContrastMaths : public QObject {
    Q_OBJECT
private slots:
    void wcagRatio_data();
    void wcagRatio();
    void criteria();
    void apcaSamples_data();
    void apcaSamples();
    void simulationSeverityZeroIsIdentity_data();
    void simulationSeverityZeroIsIdentity();
    void simulationKeepsGreys_data();
    void simulationKeepsGreys();
    void simulationFullSeverityMatchesPublished_data();
    void simulationFullSeverityMatchesPublished();
    void protanAndDeutanDiffer();
    void severityIsClampedAndInterpolated();
    void filterAgreesWithSimulate_data();
    void filterAgreesWithSimulate();
    void nearestPassing_data();
    void nearestPassing();
    void nearestName_data();
    void nearestName();
    void nearestNameTiesAndBadLines();
    void closeToNameOfTheProgramsTable_data();
    void closeToNameOfTheProgramsTable();
};

// hundredths is the ratio times 100: 2100 for black against white (21:1) and 100 for equal colours
// (1:1). passesAA is the 4.5:1 normal-text verdict.
void tst_ContrastMaths::wcagRatio_data() {
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<bool>("passesAA");
    QTest::newRow("black on white") << rgb(0, 0, 0) << rgb(255, 255, 255) << 2100 << true;
    QTest::newRow("white on black") << rgb(255, 255, 255) << rgb(0, 0, 0) << 2100 << true;
    QTest::newRow("#767676 on white") << hex(0x767676) << rgb(255, 255, 255) << 454 << true;
    QTest::newRow("#777777 on white") << hex(0x777777) << rgb(255, 255, 255) << 447 << false;
    QTest::newRow("equal colours") << hex(0x3366CC) << hex(0x3366CC) << 100 << false;
    QTest::newRow("equal black") << rgb(0, 0, 0) << rgb(0, 0, 0) << 100 << false;
}

// Hundredths are cut, never rounded up: #777777 is 4.478:1 and shows 4.47
// (the 4.48 often quoted is rounded), so it can never look like a pass.
void tst_ContrastMaths::wcagRatio() {
    QFETCH(int, foreground);
    QFETCH(int, background);
    QFETCH(int, hundredths);
    QFETCH(bool, passesAA);
    const double ratio = ContrastRatio::contrastRatio(foreground, background);
    // Black on black is included, so a zero luminance on both sides must still give a finite
    // ratio.
    QVERIFY(std::isfinite(ratio));
    QCOMPARE(ContrastRatio::ratioHundredths(ratio), long(hundredths));
    QCOMPARE(ContrastRatio::passes(ratio, ContrastRatio::Criterion::NormalTextAA), passesAA);
}

// Large-text AA and components share 3:1, while normal-text AA and large-text AAA share 4.5:1. The
// threshold itself passes, and a value just below it fails.
void tst_ContrastMaths::criteria() {
    using ContrastRatio::Criterion;
    QCOMPARE(ContrastRatio::requiredRatio(Criterion::NormalTextAA), 4.5);
    QCOMPARE(ContrastRatio::requiredRatio(Criterion::NormalTextAAA), 7.0);
    QCOMPARE(ContrastRatio::requiredRatio(Criterion::LargeTextAA), 3.0);
    QCOMPARE(ContrastRatio::requiredRatio(Criterion::LargeTextAAA), 4.5);
    QCOMPARE(ContrastRatio::requiredRatio(Criterion::Components), 3.0);
    QVERIFY(!ContrastRatio::passes(4.4999, Criterion::NormalTextAA));
    QVERIFY(ContrastRatio::passes(4.5, Criterion::NormalTextAA));
}

void tst_ContrastMaths::apcaSamples_data() {
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("background");
    // Lc is signed: positive for dark text on a light background and negative for light text on a
    // dark one. The table holds the reference's full-precision figures.
    QTest::addColumn<double>("lc");
    // The sample pairs published with the APCA-W3 reference implementation
    // (github.com/Myndex/apca-w3: README "Test values for the 0.98G 4g
    // constants" and its test/index.js; text first, background second), and
    // black/white as its documentation gives them. The README's #123 on #234
    // (1.75) is below the reference's own low clip, which answers 0 there;
    // the test suite's #123 on #444 takes its place.
    QTest::newRow("#888 on #fff") << hex(0x888888) << hex(0xFFFFFF) << 63.056469930209424;
    QTest::newRow("#fff on #888") << hex(0xFFFFFF) << hex(0x888888) << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << hex(0x000000) << hex(0xAAAAAA) << 58.146262578561334;
    QTest::newRow("#aaa on #000") << hex(0xAAAAAA) << hex(0x000000) << -56.24113336839742;
    QTest::newRow("#123 on #def") << hex(0x112233) << hex(0xDDEEFF) << 91.66830811481631;
    QTest::newRow("#def on #123") << hex(0xDDEEFF) << hex(0x112233) << -93.06770049484275;
    QTest::newRow("#123 on #444") << hex(0x112233) << hex(0x444444) << 8.32326136957393;
    QTest::newRow("#444 on #123") << hex(0x444444) << hex(0x112233) << -7.526878460278154;
    // #112233 on #223344 falls under the low clip, so 0 is expected rather than a small contrast.
    QTest::newRow("#123 on #234, clipped") << hex(0x112233) << hex(0x223344) << 0.0;
    QTest::newRow("#000 on #fff") << hex(0x000000) << hex(0xFFFFFF) << 106.04067321268862;
    QTest::newRow("#fff on #000") << hex(0xFFFFFF) << hex(0x000000) << -107.88473318309848;
    QTest::newRow("equal") << hex(0x808080) << hex(0x808080) << 0.0;
}

void tst_ContrastMaths::apcaSamples() {
    QFETCH(int, text);
    QFETCH(int, background);
    QFETCH(double, lc);
    const double got = Apca::lightnessContrast(text, background);
    // Half a point of Lc is allowed. On failure the value is printed with 17 significant digits so
    // it can be set beside the reference figures.
    QVERIFY2(std::abs(got - lc) < 0.5, qPrintable(QString::number(got, 'g', 17)));
}

// These four rows also feed simulationKeepsGreys and filterAgreesWithSimulate, whose _data slots
// call this one.
void tst_ContrastMaths::simulationSeverityZeroIsIdentity_data() {
    QTest::addColumn<Deficiency>("deficiency");
    QTest::newRow("protanopia") << Deficiency::Protanopia;
    QTest::newRow("deuteranopia") << Deficiency::Deuteranopia;
    QTest::newRow("tritanopia") << Deficiency::Tritanopia;
    QTest::newRow("achromatopsia") << Deficiency::Achromatopsia;
}

// Severity 0 and a negative severity must both return the colour unchanged, and Deficiency::None
// must do so even at full severity. The near-black #010203 checks that tiny channel values survive
// the round trip.
void tst_ContrastMaths::simulationSeverityZeroIsIdentity() {
    QFETCH(Deficiency, deficiency);
    for (const ColorRef color : {hex(0xFF0000), hex(0x00FF00), hex(0x0000FF), hex(0x3A7F12),
                                 hex(0xC0FFEE), hex(0x010203)}) {
        QCOMPARE(ColorVision::simulate(color, deficiency, 0.0), color);
        QCOMPARE(ColorVision::simulate(color, deficiency, -3.0), color);
        QCOMPARE(ColorVision::simulate(color, Deficiency::None, 1.0), color);
    }
}

void tst_ContrastMaths::simulationKeepsGreys_data() {
    simulationSeverityZeroIsIdentity_data();
}

// Every grey level must come back unchanged at partial and full severity, both through simulate()
// and through a Filter built once at severity 1.0 before the loops.
void tst_ContrastMaths::simulationKeepsGreys() {
    QFETCH(Deficiency, deficiency);
    const ColorVision::Filter filter(deficiency, 1.0);
    for (double severity : {0.3, 0.55, 1.0}) {
        for (int level = 0; level < 256; ++level) {
            const ColorRef grey = rgb(level, level, level);
            QCOMPARE(ColorVision::simulate(grey, deficiency, severity), grey);
        }
    }
    for (int level = 0; level < 256; ++level)
        QCOMPARE(filter.apply(rgb(level, level, level)), rgb(level, level, level));
}

// primary picks the input channel (0 red, 1 green, 2 blue), and r, g, b are that matrix column.
// The achromatopsia row puts 0.2126729, the sRGB luminance weight of red, in every channel.
void tst_ContrastMaths::simulationFullSeverityMatchesPublished_data() {
    QTest::addColumn<Deficiency>("deficiency");
    QTest::addColumn<int>("primary");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    // Machado, Oliveira, Fernandes (2009), IEEE TVCG 15(6), the published
    // severity 1.0 matrices: a primary's column is where it goes in linear RGB.
    QTest::newRow("protan red") << Deficiency::Protanopia << 0 << 0.152286 << 0.114503 << -0.003882;
    QTest::newRow("protan green") << Deficiency::Protanopia << 1 << 1.052583 << 0.786281
                                  << -0.048116;
    QTest::newRow("protan blue") << Deficiency::Protanopia << 2 << -0.204868 << 0.099216
                                 << 1.051998;
    QTest::newRow("deutan red") << Deficiency::Deuteranopia << 0 << 0.367322 << 0.280085
                                << -0.011820;
    QTest::newRow("deutan green") << Deficiency::Deuteranopia << 1 << 0.860646 << 0.672501
                                  << 0.042940;
    QTest::newRow("deutan blue") << Deficiency::Deuteranopia << 2 << -0.227968 << 0.047413
                                 << 0.968881;
    QTest::newRow("tritan red") << Deficiency::Tritanopia << 0 << 1.255528 << -0.078411 << 0.004733;
    QTest::newRow("tritan green") << Deficiency::Tritanopia << 1 << -0.076749 << 0.930809
                                  << 0.691367;
    QTest::newRow("tritan blue") << Deficiency::Tritanopia << 2 << -0.178779 << 0.147602
                                 << 0.303900;
    QTest::newRow("achromat red") << Deficiency::Achromatopsia << 0 << 0.2126729 << 0.2126729
                                  << 0.2126729;
}

void tst_ContrastMaths::simulationFullSeverityMatchesPublished() {
    QFETCH(Deficiency, deficiency);
    QFETCH(int, primary);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    ColorSpaces::Rgb01 in{};
    (primary == 0 ? in.r : primary == 1 ? in.g : in.b) = 1.0;
    const ColorSpaces::Rgb01 out =
        ColorVision::applyLinear(ColorVision::matrix(deficiency, 1.0), in);
    QVERIFY(std::abs(out.r - r) < 1e-6);
    QVERIFY(std::abs(out.g - g) < 1e-6);
    QVERIFY(std::abs(out.b - b) < 1e-6);
    // And the byte colour is that, clipped to sRGB and rounded.
    const auto expected = ColorSpaces::toColorRef(ColorSpaces::fromLinear(
        {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0)}));
    const ColorRef primaryColor = primary == 0   ? hex(0xFF0000)
                                  : primary == 1 ? hex(0x00FF00)
                                                 : hex(0x0000FF);
    // The published column is clamped to [0, 1] before encoding, so out-of-gamut parts are
    // clipped. For example, protan green's 1.052583 becomes 1.0 (byte 255) and its -0.048116
    // becomes 0.
    QCOMPARE(ColorVision::simulate(primaryColor, deficiency, 1.0), *expected);
}

// At full severity, red and green must look different under protanopia and deuteranopia, and
// protanopia must change both.
void tst_ContrastMaths::protanAndDeutanDiffer() {
    for (const ColorRef color : {hex(0xFF0000), hex(0x00FF00)}) {
        QVERIFY(ColorVision::simulate(color, Deficiency::Protanopia, 1.0) !=
                ColorVision::simulate(color, Deficiency::Deuteranopia, 1.0));
        QVERIFY(ColorVision::simulate(color, Deficiency::Protanopia, 1.0) != color);
    }
}

// A severity above 1 acts as 1, and NaN acts as 0.
void tst_ContrastMaths::severityIsClampedAndInterpolated() {
    const auto full = ColorVision::matrix(Deficiency::Deuteranopia, 1.0);
    QCOMPARE(ColorVision::matrix(Deficiency::Deuteranopia, 7.0), full);
    QCOMPARE(ColorVision::matrix(Deficiency::Deuteranopia, std::nan("")),
             ColorVision::matrix(Deficiency::Deuteranopia, 0.0));
    // A published tenth is taken as it is; halfway between two is their mean.
    QCOMPARE(ColorVision::matrix(Deficiency::Deuteranopia, 0.5)[0][0], 0.547494);
    // At 0.55 the first entry is the mean of the two neighbouring tables' entries, (0.547494 +
    // 0.498864) / 2 = 0.523179, so severities between published tenths interpolate linearly.
    const double between = ColorVision::matrix(Deficiency::Deuteranopia, 0.55)[0][0];
    QVERIFY(std::abs(between - (0.547494 + 0.498864) / 2) < 1e-9);
}

void tst_ContrastMaths::filterAgreesWithSimulate_data() {
    simulationSeverityZeroIsIdentity_data();
}

// The magnifier's filter takes short cuts; it must show what simulate() says.
void tst_ContrastMaths::filterAgreesWithSimulate() {
    QFETCH(Deficiency, deficiency);
    const ColorVision::Filter filter(deficiency, 0.8);
    // Steps of 15, 17 and 51 each end exactly on 255, giving 18 x 16 x 6 = 1728 colours that
    // include both ends of every channel.
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                const ColorRef color = rgb(r, g, b);
                const ColorRef exact = ColorVision::simulate(color, deficiency, 0.8);
                QCOMPARE(filter.apply(color), exact);
                // Packs the colour as opaque 0xAARRGGBB for applyArgb and unpacks the answer the
                // same way, so both filter entry points are held to simulate()'s result.
                const unsigned argb = 0xFF000000u | unsigned(r << 16 | g << 8 | b);
                const unsigned seen = filter.applyArgb(argb);
                QCOMPARE(rgb((seen >> 16) & 0xFF, (seen >> 8) & 0xFF, seen & 0xFF), exact);
            }
        }
    }
}

// The rows include equal colours, where any answer must move the foreground, and a pair that
// already passes, which must come back unchanged.
void tst_ContrastMaths::nearestPassing_data() {
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");
    QTest::newRow("grey on white") << hex(0x777777) << hex(0xFFFFFF);
    QTest::newRow("orange on white") << hex(0xFFA500) << hex(0xFFFFFF);
    QTest::newRow("blue on black") << hex(0x0000FF) << hex(0x000000);
    QTest::newRow("equal mid grey") << hex(0x777777) << hex(0x777777);
    QTest::newRow("lime on mid grey") << hex(0x00FF00) << hex(0x767676);
    QTest::newRow("red on red") << hex(0xFF0000) << hex(0xFF0000);
    QTest::newRow("yellow on yellow") << hex(0xFFFF00) << hex(0xFFFF00);
    QTest::newRow("already passing") << hex(0x000000) << hex(0xFFFFFF);
}

void tst_ContrastMaths::nearestPassing() {
    QFETCH(int, foreground);
    QFETCH(int, background);
    // 4.5 is the normal-text AA ratio. Whatever the input, the returned colour must reach it
    // against the same background.
    const ColorRef found = PassingColor::nearestPassing(foreground, background, 4.5);
    QVERIFY(ContrastRatio::contrastRatio(found, background) >= 4.5);
    if (ContrastRatio::contrastRatio(foreground, background) >= 4.5) {
        QCOMPARE(found, foreground);
        return;
    }
    // No lightness nearer than the one found passes (on the search's grid).
    const ColorSpaces::OkLch lch = ColorSpaces::toOkLch(ColorSpaces::toOkLab(foreground));
    // Rounds the foreground's OKLCH lightness to the nearest of kLightnessSteps + 1 grid points.
    // Adding 0.5 before the int cast rounds half up for these non-negative values.
    const int start = int(lch.l * PassingColor::kLightnessSteps + 0.5);
    int foundStep = -1;
    // Searches outward from start for the grid step whose colour equals the answer. At d = 0 both
    // candidates are start, and the outer loop stops after the first distance that matches, so
    // foundStep sits at the smallest matching distance.
    for (int d = 0; d <= PassingColor::kLightnessSteps && foundStep < 0; ++d) {
        for (const int step : {start - d, start + d}) {
            if (step >= 0 && step <= PassingColor::kLightnessSteps &&
                PassingColor::atLightness(lch, double(step) / PassingColor::kLightnessSteps) ==
                    found)
                foundStep = step;
        }
    }
    QVERIFY(foundStep >= 0);
    const int distance = std::abs(foundStep - start);
    // Every step strictly nearer to start than the answer must fail the ratio, which makes the
    // answer the nearest passing lightness on this grid.
    for (int step = 0; step <= PassingColor::kLightnessSteps; ++step) {
        if (std::abs(step - start) >= distance)
            continue;
        const ColorRef nearer =
            PassingColor::atLightness(lch, double(step) / PassingColor::kLightnessSteps);
        QVERIFY2(ContrastRatio::contrastRatio(nearer, background) < 4.5,
                 qPrintable(QString::number(step)));
    }
    // Hue kept where it is defined: a chromatic colour stays near its hue.
    if (lch.c > 0.05) {
        const ColorSpaces::OkLch got = ColorSpaces::toOkLch(ColorSpaces::toOkLab(found));
        if (got.c > 0.02) {
            // std::remainder wraps the difference into [-180, 180], so a hue of 358 against 2
            // degrees gives -4, not 356. Hue is only judged when both colours carry chroma.
            const double dh = std::remainder(got.h - lch.h, 360.0);
            QVERIFY2(std::abs(dh) < 6.0, qPrintable(QString::number(dh)));
        }
    }
}

// #7F7F7F is one step below Gray's #808080 and far from Black and White, so it must be named Gray.
void tst_ContrastMaths::nearestName_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("exact red") << hex(0xFF0000) << "Red";
    QTest::newRow("exact navy") << hex(0x000080) << "Navy";
    QTest::newRow("red one step off") << hex(0xFE0000) << "Red";
    QTest::newRow("navy one step off") << hex(0x000081) << "Navy";
    QTest::newRow("near white") << hex(0xFEFEFE) << "White";
    QTest::newRow("grey between") << hex(0x7F7F7F) << "Gray";
}

void tst_ContrastMaths::nearestName() {
    QFETCH(int, color);
    QFETCH(QString, name);
    // Each table line is a name and a #RRGGBB colour separated by a comma. nearestLine returns the
    // whole matching line, and section keeps the text before the first comma.
    const NearestName::Index index(
        {"Black,#000000", "Gray,#808080", "Navy,#000080", "Red,#FF0000", "White,#FFFFFF"});
    QCOMPARE(QString::fromStdString(index.nearestLine(color).value()).section(',', 0, 0), name);
}

void tst_ContrastMaths::nearestNameTiesAndBadLines() {
    // Two names of one colour: the first in the table wins.
    const NearestName::Index index(
        {"no colour here", "", "Cyan,#00FFFF", "Aqua,#00ffff", "Short,#12"});
    // Only Cyan and Aqua are kept. The line without a colour, the empty line and the two-digit #12
    // are dropped, while lowercase #00ffff is still read.
    QCOMPARE(index.size(), std::size_t(2));
    // #00FEFF is equally near both names of #00FFFF, and the earlier line wins.
    QCOMPARE(index.nearestLine(hex(0x00FEFF)).value(), std::string("Cyan,#00FFFF"));
    // An empty index answers with no line at all.
    QVERIFY(!NearestName::Index({}).nearestLine(hex(0x123456)));
    // lineColor skips #zz0000, whose digits are not hex, and reads the next # followed by six hex
    // digits in either case.
    QCOMPARE(NearestName::lineColor("x #zz0000 then #0A0b0C").value(), hex(0x0A0B0C));
}

void tst_ContrastMaths::closeToNameOfTheProgramsTable_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("closeTo");
    // An exactly named colour says nothing here: its own name shows elsewhere.
    QTest::newRow("navy") << hex(0x000080) << "";
    QTest::newRow("navy one off") << hex(0x000081) << "Navy";
    QTest::newRow("tomato one off") << hex(0xFF6348) << "Tomato";
    // OKLab spreads the darkest greys: #010101 lies nearer Gray1 (#030303) than black.
    QTest::newRow("almost black") << hex(0x010101) << "Gray1";
}

// The named-colour table is shared state. Resetting it first shows that closeToName returns an
// empty string with no table loaded. Each row then loads the program's table from
// TINQUA_SOURCE_DIR/data, so that variable must point at the source tree.
void tst_ContrastMaths::closeToNameOfTheProgramsTable() {
    QFETCH(int, color);
    QFETCH(QString, closeTo);
    modNamedColors::ResetNamedColors();
    QCOMPARE(NearestName::closeToName(hex(0x000081)), std::string());
    modNamedColors::LoadNamedColors(qEnvironmentVariable("TINQUA_SOURCE_DIR").toStdString() +
                                    "/data");
    QVERIFY(modNamedColors::NamedColors());
    QCOMPARE(QString::fromStdString(NearestName::closeToName(color)), closeTo);
}

QTEST_APPLESS_MAIN(tst_ContrastMaths)
#include "tst_ContrastMaths.moc"
