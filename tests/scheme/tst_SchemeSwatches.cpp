// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Which scheme colour each swatch of the row and of the floating window shows.

#include "scheme/SchemeSwatches.h"

#include <QTest>

using tinqua::ColorRef;
using tinqua::makeColorRef;

using RowColors = std::array<ColorRef, tinqua::scheme::kRowSwatchCount>;
using WindowColors = std::array<ColorRef, tinqua::scheme::kWindowSwatchCount>;
// QTest data columns need registered metatypes, so both std::array aliases are declared here.
Q_DECLARE_METATYPE(RowColors)
Q_DECLARE_METATYPE(WindowColors)

class tst_SchemeSwatches : public QObject {
    Q_OBJECT

private slots:
    void row_data();
    void row();
    void window_data();
    void window();
};

namespace {
// Black and white as ColorRef values, shared by the rows of both tables.
constexpr ColorRef kBlack = 0;
constexpr ColorRef kWhite = 0xFFFFFF;
// Channels that differ, so a swapped channel order shows.
constexpr ColorRef kOrange = makeColorRef(200, 100, 20);
} // namespace

// The expected row follows one pattern, with each channel clamped to 0..255: 0 the colour, 1 the
// colour minus 125, 2 plus 125, 3 minus 175, 4 the inverse minus 125, 5 the inverse plus 175, 6
// the inverse plus 125, 7 the inverse.
void tst_SchemeSwatches::row_data() {
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<RowColors>("expected");
    const ColorRef grey125 = makeColorRef(125, 125, 125);
    const ColorRef grey130 = makeColorRef(130, 130, 130);
    QTest::newRow("black") << kBlack << RowColors{kBlack,  kBlack, grey125, kBlack,
                                                  grey130, kWhite, kWhite,  kWhite};
    QTest::newRow("white") << kWhite << RowColors{kWhite,  grey130,
                                                  kWhite,  makeColorRef(80, 80, 80),
                                                  kBlack,  makeColorRef(175, 175, 175),
                                                  grey125, kBlack};
    // Orange traced through the pattern: 200-125=75 at swatch 1, 200-175=25 at swatch 3, and the
    // inverse 55,155,235 plus 175 gives 230,255,255 at swatch 5.
    QTest::newRow("orange") << kOrange
                            << RowColors{kOrange,
                                         makeColorRef(75, 0, 0),
                                         makeColorRef(255, 225, 145),
                                         makeColorRef(25, 0, 0),
                                         makeColorRef(0, 30, 110),
                                         makeColorRef(230, 255, 255),
                                         makeColorRef(180, 255, 255),
                                         makeColorRef(55, 155, 235)};
}

void tst_SchemeSwatches::row() {
    QFETCH(ColorRef, color);
    QFETCH(RowColors, expected);
    // The whole array is compared at once, so a swatch in the wrong place fails even when every
    // colour is present.
    QCOMPARE(tinqua::scheme::rowSchemeColors(color), expected);
}

// The window table has one more entry than the row: a grey inserted at index 4, with the row's
// entries 4 to 7 moved to 5 to 8.
void tst_SchemeSwatches::window_data() {
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<WindowColors>("expected");
    const ColorRef grey125 = makeColorRef(125, 125, 125);
    const ColorRef grey130 = makeColorRef(130, 130, 130);
    // Black's grey is 0, so index 4 of the window shows black.
    QTest::newRow("black") << kBlack << WindowColors{kBlack,  kBlack, grey125, kBlack, kBlack,
                                                     grey130, kWhite, kWhite,  kWhite};
    // Grey 150*100/255 + 76*200/255 + 28*20/255 = 120.63 -> 121.
    QTest::newRow("orange") << kOrange
                            << WindowColors{kOrange,
                                            makeColorRef(75, 0, 0),
                                            makeColorRef(255, 225, 145),
                                            makeColorRef(25, 0, 0),
                                            makeColorRef(121, 121, 121),
                                            makeColorRef(0, 30, 110),
                                            makeColorRef(230, 255, 255),
                                            makeColorRef(180, 255, 255),
                                            makeColorRef(55, 155, 235)};
}

void tst_SchemeSwatches::window() {
    QFETCH(ColorRef, color);
    QFETCH(WindowColors, expected);
    // windowSchemeColors is checked the same way as the row, against the full expected array.
    QCOMPARE(tinqua::scheme::windowSchemeColors(color), expected);
}

// The scheme functions are pure, so the test needs no application object and uses
// QTEST_APPLESS_MAIN.
QTEST_APPLESS_MAIN(tst_SchemeSwatches)
#include "tst_SchemeSwatches.moc"
