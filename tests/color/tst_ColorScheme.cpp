// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The scheme calculator: grey, inverse, darker and lighter variants.
#include "color/ColorRef.h"
#include "color/Rounding.h"
#include "color/cColorScheme.h"

#include <QTest>

using namespace tinqua;

// The tests drive cColorScheme only through setSelectedColor and its getters, checking each
// derived colour against numbers worked out by hand.
class tst_ColorScheme : public QObject {
    Q_OBJECT
private slots:
    void derivedColors_data();
    void derivedColors();
    void amountOutsideByteRaises_data();
    void amountOutsideByteRaises();
    void zeroBeforeFirstAssignment();
    void reassignmentRecomputes();
    void greyIsNearestLevelForEveryColor();
};

namespace {

// Maps a member name from a data row to the getter it stands for; the amount is ignored for
// GreyScale and InvertedColor. qFatal aborts the whole run on any other name, so a misspelt table
// entry cannot pass silently.
ColorRef derive(const cColorScheme& scheme, const QString& member, int amount) {
    if (member == "GreyScale")
        return scheme.GreyScale();
    if (member == "InvertedColor")
        return scheme.InvertedColor();
    if (member == "DarkenColor")
        return scheme.DarkenColor(amount);
    if (member == "LightenColor")
        return scheme.LightenColor(amount);
    if (member == "DarkenInvertedColor")
        return scheme.DarkenInvertedColor(amount);
    if (member == "LightenInvertedColor")
        return scheme.LightenInvertedColor(amount);
    qFatal("unknown member %s", qPrintable(member));
}

ColorRef grey(int level) {
    return makeColorRef(level, level, level);
}

} // namespace

void tst_ColorScheme::derivedColors_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("expected");

    const int black = 0;
    const int white = 0xFFFFFF;
    const int red = makeColorRef(255, 0, 0);
    const int mixed = makeColorRef(10, 200, 250);

    QTest::newRow("black inverted") << black << "InvertedColor" << 0 << white;
    QTest::newRow("black grey") << black << "GreyScale" << 0 << black;
    QTest::newRow("black darken 125") << black << "DarkenColor" << 125 << black;
    QTest::newRow("black lighten 125") << black << "LightenColor" << 125 << grey(125);
    // The inverse of black is white, and darkening each channel by 125 gives 255 - 125 = 130.
    QTest::newRow("black darken inverted 125")
        << black << "DarkenInvertedColor" << 125 << grey(130);
    // 255 + 125 clamps to 255, so the result stays white.
    QTest::newRow("black lighten inverted 125") << black << "LightenInvertedColor" << 125 << white;

    // The weights add up to 254, so white is not a fixed point of the grey.
    QTest::newRow("white grey") << white << "GreyScale" << 0 << grey(254);
    QTest::newRow("white inverted") << white << "InvertedColor" << 0 << black;
    QTest::newRow("white lighten 175") << white << "LightenColor" << 175 << white;
    // 255 - 175 = 80 in every channel.
    QTest::newRow("white darken 175") << white << "DarkenColor" << 175 << grey(80);

    // Only the red weight applies: 76 × 255 / 255 = 76.
    QTest::newRow("red grey") << red << "GreyScale" << 0 << grey(76);
    QTest::newRow("red inverted") << red << "InvertedColor" << 0 << makeColorRef(0, 255, 255);

    // Each channel is clamped on its own and keeps its place in the packing.
    QTest::newRow("mixed darken 50") << mixed << "DarkenColor" << 50 << makeColorRef(0, 150, 200);
    // 10 + 50 = 60 and 200 + 50 = 250, while 250 + 50 clamps to 255.
    QTest::newRow("mixed lighten 50")
        << mixed << "LightenColor" << 50 << makeColorRef(60, 250, 255);
    QTest::newRow("mixed darken inverted 50")
        << mixed << "DarkenInvertedColor" << 50 << makeColorRef(195, 5, 0);
    // The inverse (245, 55, 5) plus 50 gives 295, which clamps to 255, then 105 and 55.
    QTest::newRow("mixed lighten inverted 50")
        << mixed << "LightenInvertedColor" << 50 << makeColorRef(255, 105, 55);
    // (150*200 + 76*10 + 28*250) / 255 = 148.08
    QTest::newRow("mixed grey") << mixed << "GreyScale" << 0 << grey(148);
    // An amount of 255 drives every channel to the end of its range.
    QTest::newRow("mixed lighten 255") << mixed << "LightenColor" << 255 << white;
    QTest::newRow("mixed darken 255") << mixed << "DarkenColor" << 255 << black;

    const int inverseOfMixed = makeColorRef(245, 55, 5);
    // An amount of 0 changes nothing, so the inverted variants return the plain inverse (245, 55,
    // 5).
    QTest::newRow("amount 0 darken") << mixed << "DarkenColor" << 0 << mixed;
    QTest::newRow("amount 0 lighten") << mixed << "LightenColor" << 0 << mixed;
    QTest::newRow("amount 0 darken inverted")
        << mixed << "DarkenInvertedColor" << 0 << inverseOfMixed;
    QTest::newRow("amount 0 lighten inverted")
        << mixed << "LightenInvertedColor" << 0 << inverseOfMixed;
}

// A fresh scheme per row keeps the rows independent, and SelectedColor must give back the colour
// exactly as set.
void tst_ColorScheme::derivedColors() {
    QFETCH(int, color);
    QFETCH(QString, member);
    QFETCH(int, amount);
    QFETCH(int, expected);

    cColorScheme scheme;
    scheme.setSelectedColor(color);
    QCOMPARE(scheme.SelectedColor(), color);
    QCOMPARE(derive(scheme, member, amount), expected);
}

// Three rows per member make twelve rows. addRow puts the member and the amount into each row's
// name.
void tst_ColorScheme::amountOutsideByteRaises_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("amount");
    for (const char* member :
         {"DarkenColor", "LightenColor", "DarkenInvertedColor", "LightenInvertedColor"}) {
        QTest::addRow("%s 256", member) << QString(member) << 256;
        QTest::addRow("%s -1", member) << QString(member) << -1;
        // INT32_MAX checks that a huge amount raises the error instead of wrapping into range.
        QTest::addRow("%s int max", member) << QString(member) << INT32_MAX;
    }
}

void tst_ColorScheme::amountOutsideByteRaises() {
    QFETCH(QString, member);
    QFETCH(int, amount);

    cColorScheme scheme;
    scheme.setSelectedColor(makeColorRef(100, 100, 100));
    // Amounts 0 through 255 are accepted (derivedColors uses both ends), and anything outside that
    // range must throw OverflowError.
    QVERIFY_THROWS_EXCEPTION(OverflowError, derive(scheme, member, amount));
}

void tst_ColorScheme::zeroBeforeFirstAssignment() {
    // Every field starts at zero, the inverted channels included.
    const cColorScheme scheme;
    QCOMPARE(scheme.SelectedColor(), 0);
    QCOMPARE(scheme.GreyScale(), 0);
    // Unlike after setSelectedColor(0), where the inverse is white, a scheme that was never
    // assigned gives 0 here.
    QCOMPARE(scheme.InvertedColor(), 0);
    QCOMPARE(scheme.LightenColor(10), grey(10));
    QCOMPARE(scheme.LightenInvertedColor(10), grey(10));
}

// White is set first so that any value left over from it would differ from the red results.
void tst_ColorScheme::reassignmentRecomputes() {
    cColorScheme scheme;
    scheme.setSelectedColor(0xFFFFFF);
    scheme.setSelectedColor(makeColorRef(255, 0, 0));
    QCOMPARE(scheme.GreyScale(), grey(76));
    QCOMPARE(scheme.InvertedColor(), makeColorRef(0, 255, 255));
    QCOMPARE(scheme.DarkenColor(5), makeColorRef(250, 0, 0));
}

void tst_ColorScheme::greyIsNearestLevelForEveryColor() {
    // The exact grey is a multiple of 1/255 and never halfway, so the double
    // sum must land on the nearest integer for every one of the 2^24 colours.
    cColorScheme scheme;
    // One scheme is reused for all 16777216 colours, so each call also tests reassignment. Red
    // varies fastest.
    for (int blue = 0; blue < 256; ++blue) {
        for (int green = 0; green < 256; ++green) {
            for (int red = 0; red < 256; ++red) {
                // The same weights as the scheme's grey: 150 for green, 76 for red, 28 for blue,
                // adding up to 254.
                const int weighted = 150 * green + 76 * red + 28 * blue;
                // (2w + 255) / 510 is w / 255 rounded to the nearest integer. For (10, 200, 250),
                // w = 37760 and 75775 / 510 gives 148.
                const int nearest = (2 * weighted + 255) / 510;
                scheme.setSelectedColor(makeColorRef(red, green, blue));
                if (scheme.GreyScale() != grey(nearest))
                    QFAIL(
                        qPrintable(QString("grey of (%1, %2, %3)").arg(red).arg(green).arg(blue)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(tst_ColorScheme)
#include "tst_ColorScheme.moc"
