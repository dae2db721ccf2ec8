// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Colour texts for other programs and the WCAG contrast figures, checked
// against published values.
#include "color/ColorFormats.h"
#include "color/ColorTemplate.h"
#include "color/ContrastRatio.h"

#include <QTest>

#include <clocale>
#include <string>
#include <vector>

using namespace tinqua;

// Each slot named X_data fills a table, and QtTest then runs slot X once per row, reading that
// row's cells through QFETCH and QTEST.
class tst_ColorFormats : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void formatNames_data();
    void formatNames();
    void listedNamesAreTheFormats();
    void formatOfText_data();
    void formatOfText();
    void everyPrintedTextIsKnown();
    void newFormats_data();
    void newFormats();
    void newTextsAreKnown();
    void templatesForPick_data();
    void templatesForPick();
    void textsKeepThePointUnderAnyLocale();
    void contrast_data();
    void contrast();
    void contrastSummary();
};

// Each row holds one colour as three channel values and the text that each of the five original
// printers must produce for it.
void tst_ColorFormats::formats_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("decimal");
    // The decimal text is the packed value with red in the low byte and blue in the high byte:
    // 0x563412 is 5649426. The rgb-int format in newFormats packs the other way, giving 0x123456,
    // which is 1193046.
    QTest::newRow("123456") << 18 << 52 << 86 << "#123456"
                            << "rgb(18 52 86)"
                            << "hsl(210 65% 20%)"
                            << "oklch(31.9% 0.0725 251.17)"
                            << "5649426";
    // Red gives 255 and blue (next rows) gives 16711680, which pins down the byte order of the
    // decimal text.
    QTest::newRow("red") << 255 << 0 << 0 << "#ff0000"
                         << "rgb(255 0 0)"
                         << "hsl(0 100% 50%)"
                         << "oklch(62.8% 0.2577 29.23)"
                         << "255";
    QTest::newRow("lime") << 0 << 255 << 0 << "#00ff00"
                          << "rgb(0 255 0)"
                          << "hsl(120 100% 50%)"
                          << "oklch(86.6% 0.2948 142.5)"
                          << "65280";
    QTest::newRow("blue") << 0 << 0 << 255 << "#0000ff"
                          << "rgb(0 0 255)"
                          << "hsl(240 100% 50%)"
                          << "oklch(45.2% 0.3132 264.05)"
                          << "16711680";
    QTest::newRow("rebeccapurple") << 102 << 51 << 153 << "#663399"
                                   << "rgb(102 51 153)"
                                   << "hsl(270 50% 40%)"
                                   << "oklch(44% 0.1603 303.37)"
                                   << "10040166";
    // Greys print chroma and hue as bare 0. A whole oklch lightness prints with no decimals, as in
    // 100%, 60% and 44% for rebeccapurple.
    QTest::newRow("white") << 255 << 255 << 255 << "#ffffff"
                           << "rgb(255 255 255)"
                           << "hsl(0 0% 100%)"
                           << "oklch(100% 0 0)"
                           << "16777215";
    QTest::newRow("black") << 0 << 0 << 0 << "#000000"
                           << "rgb(0 0 0)"
                           << "hsl(0 0% 0%)"
                           << "oklch(0% 0 0)"
                           << "0";
    QTest::newRow("grey") << 128 << 128 << 128 << "#808080"
                          << "rgb(128 128 128)"
                          << "hsl(0 0% 50%)"
                          << "oklch(60% 0 0)"
                          << "8421504";
    // A hue just under 360 rounds to 0, never to 360.
    QTest::newRow("hue-wraps") << 255 << 0 << 1 << "#ff0001"
                               << "rgb(255 0 1)"
                               << "hsl(0 100% 50%)"
                               << "oklch(62.8% 0.2576 29.18)"
                               << "65791";
}

// QTEST compares each printer's output with the cell of the same name in the current row, so a
// mismatch names the failing format.
void tst_ColorFormats::formats() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const ColorRef color = makeColorRef(r, g, b);
    QTEST(QString::fromStdString(ColorFormats::hexText(color)), "hex");
    QTEST(QString::fromStdString(ColorFormats::cssRgb(color)), "rgb");
    QTEST(QString::fromStdString(ColorFormats::cssHsl(color)), "hsl");
    QTEST(QString::fromStdString(ColorFormats::cssOklch(color)), "oklch");
    QTEST(QString::fromStdString(ColorFormats::decimalText(color)), "decimal");
}

void tst_ColorFormats::formatNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // the text for #123456, empty when the name is unknown
    QTest::newRow("hex") << "hex"
                         << "#123456";
    QTest::newRow("rgb") << "rgb"
                         << "rgb(18 52 86)";
    QTest::newRow("hsl") << "hsl"
                         << "hsl(210 65% 20%)";
    QTest::newRow("oklch") << "oklch"
                           << "oklch(31.9% 0.0725 251.17)";
    QTest::newRow("decimal") << "decimal"
                             << "5649426";
    // Names are matched case-sensitively, so HEX finds no format even though hex does.
    QTest::newRow("upper case") << "HEX"
                                << "";
    QTest::newRow("unknown") << "cmy"
                             << "";
    // A template is taken only by outputFromName (see templatesForPick), never by formatFromName.
    QTest::newRow("a template is no name") << "template:{r}"
                                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

// A name is known exactly when its row has an expected text. The text printed through formatColor
// must then equal the one the matching direct printer gives for #123456 in formats_data.
void tst_ColorFormats::formatNames() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const auto format = ColorFormats::formatFromName(name.toStdString());
    QCOMPARE(format.has_value(), !expected.isEmpty());
    if (format)
        QCOMPARE(
            QString::fromStdString(ColorFormats::formatColor(makeColorRef(18, 52, 86), *format)),
            expected);
}

void tst_ColorFormats::listedNamesAreTheFormats() {
    // The list that messages show names exactly the formats a name is read as.
    const QStringList names = QString::fromStdString(ColorFormats::formatNames()).split(", ");
    // The order of the list is fixed, and the split on ", " means the separator must stay exactly
    // a comma and one space.
    QCOMPARE(names,
             (QStringList{"hex", "hex-plain", "hex-upper", "rgb", "hsl", "hwb", "hsv", "cmyk",
                          "lab", "lch", "oklab", "oklch", "xyz", "rgb-int", "decimal"}));
    // QVERIFY2 prints the offending name, so a listed name that does not parse is named in the
    // failure.
    for (const QString& name : names)
        QVERIFY2(ColorFormats::formatFromName(name.toStdString()), qPrintable(name));
}

// The reader takes only texts in exactly the shape the printers write. Extra decimals, minus zero,
// a hue of 360, commas, doubled spaces and surrounding characters are all refused, as the rows
// show.
void tst_ColorFormats::formatOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format"); // -1: not a colour text
    using ColorFormats::Format;
    const int none = -1;
    QTest::newRow("hex") << "#12ab56" << int(Format::Hex);
    // The case of the hex letters decides between Hex and HexUpper, so a text mixing cases belongs
    // to neither.
    QTest::newRow("hex, upper case") << "#12AB56" << int(Format::HexUpper);
    QTest::newRow("hex, mixed case") << "#12aB56" << none;
    QTest::newRow("hex, plain") << "12ab56" << int(Format::HexPlain);
    QTest::newRow("hwb") << "hwb(210 7% 66%)" << int(Format::Hwb);
    QTest::newRow("hwb, 360") << "hwb(360 7% 66%)" << none;
    QTest::newRow("hsv") << "hsv(210 79% 34%)" << int(Format::Hsv);
    QTest::newRow("cmyk") << "cmyk(79% 40% 0% 66%)" << int(Format::Cmyk);
    QTest::newRow("cmyk, three") << "cmyk(79% 40% 0%)" << none;
    QTest::newRow("lab") << "lab(20.68 -2.28 -24.59)" << int(Format::Lab);
    // The printers never write -0, a negative lab lightness or a third decimal, so the reader
    // refuses each of them.
    QTest::newRow("lab, minus zero") << "lab(20.68 -0 -24.59)" << none;
    QTest::newRow("lab, negative lightness") << "lab(-20.68 2.28 24.59)" << none;
    QTest::newRow("lab, three decimals") << "lab(20.68 2.281 24.59)" << none;
    QTest::newRow("lch") << "lch(54.29 106.84 40.86)" << int(Format::Lch);
    QTest::newRow("oklab") << "oklab(31.9% -0.0234 -0.0686)" << int(Format::Oklab);
    // An oklab a of -0.6 is refused because it lies outside the range the reader allows for that
    // channel.
    QTest::newRow("oklab, a too large") << "oklab(31.9% -0.6 -0.0686)" << none;
    QTest::newRow("xyz") << "color(xyz-d65 0.4124 0.2126 0.0193)" << int(Format::Xyz);
    QTest::newRow("xyz, words") << "color(xyz-d65 0.4124 0.2126 rm)" << none;
    QTest::newRow("hex, short") << "#123" << none;
    QTest::newRow("hex, not a digit") << "#12345g" << none;
    // Six bare decimal digits read as Decimal, not HexPlain. A HexPlain text made only of digits
    // therefore reads back as another format, which is why newTextsAreKnown asks only that some
    // format be found.
    QTest::newRow("hex without #") << "123456" << int(Format::Decimal);
    QTest::newRow("decimal 0") << "0" << int(Format::Decimal);
    QTest::newRow("decimal, largest") << "16777215" << int(Format::Decimal);
    // Decimal values run from 0 to 16777215 (0xFFFFFF), so one past that is refused.
    QTest::newRow("decimal, too large") << "16777216" << none;
    QTest::newRow("decimal, leading zero") << "0123" << none;
    QTest::newRow("decimal, negative") << "-1" << none;
    // Twenty digits is far beyond any integer type, and the row requires a plain refusal rather
    // than a wrapped value.
    QTest::newRow("decimal, huge") << "99999999999999999999" << none;
    QTest::newRow("rgb") << "rgb(18 52 86)" << int(Format::Rgb);
    QTest::newRow("rgb, 255") << "rgb(255 255 255)" << int(Format::Rgb);
    QTest::newRow("rgb, 256") << "rgb(255 256 255)" << none;
    // Only single spaces between the numbers are read, with nothing after the closing parenthesis.
    QTest::newRow("rgb, commas") << "rgb(18, 52, 86)" << none;
    QTest::newRow("rgb, two spaces") << "rgb(18  52 86)" << none;
    QTest::newRow("rgb, two numbers") << "rgb(18 52)" << none;
    QTest::newRow("rgb, something after") << "rgb(18 52 86);" << none;
    QTest::newRow("hsl") << "hsl(210 65% 20%)" << int(Format::Hsl);
    QTest::newRow("hsl, 359 100% 100%") << "hsl(359 100% 100%)" << int(Format::Hsl);
    // The hsl hue is a whole number from 0 to 359, and its percentages stop at 100.
    QTest::newRow("hsl, 360") << "hsl(360 65% 20%)" << none;
    QTest::newRow("hsl, 101%") << "hsl(210 101% 20%)" << none;
    QTest::newRow("hsl, decimals") << "hsl(210.5 65% 20%)" << none;
    QTest::newRow("oklch") << "oklch(31.9% 0.0725 251.17)" << int(Format::Oklch);
    // A lightness with three decimals is refused even though 31.9% with one decimal is read.
    QTest::newRow("oklch, grey") << "oklch(59.987% 0 0)" << none;
    QTest::newRow("oklch, black") << "oklch(0% 0 0)" << int(Format::Oklch);
    QTest::newRow("oklch, five decimals") << "oklch(31.9% 0.07251 251.17)" << none;
    // 0.0720 carries a trailing zero that a printed value never has, so the reader refuses it.
    QTest::newRow("oklch, trailing zero") << "oklch(31.9% 0.0720 251.17)" << none;
    QTest::newRow("oklch, bare point") << "oklch(31.% 0.0725 251.17)" << none;
    QTest::newRow("oklch, hue 360") << "oklch(31.9% 0.0725 360)" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("words") << "rm -rf ~" << none;
    QTest::newRow("line break after") << "#123456\n" << none;
    // No whitespace is trimmed on either side of the text.
    QTest::newRow("space before") << " #123456" << none;
}

// A missing result is mapped to -1, and the enum is compared as an int so that a failure shows
// both numbers.
void tst_ColorFormats::formatOfText() {
    QFETCH(QString, text);
    QFETCH(int, format);
    const auto found = ColorFormats::formatOfText(text.toStdString());
    QCOMPARE(found ? int(*found) : -1, format);
}

void tst_ColorFormats::newFormats_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QStringList>("texts"); // in the order of Format from HexPlain on
    QTest::newRow("123456") << makeColorRef(18, 52, 86)
                            << QStringList{"123456",
                                           "#123456",
                                           "hwb(210 7% 66%)",
                                           "hsv(210 79% 34%)",
                                           "cmyk(79% 40% 0% 66%)",
                                           "lab(20.68 -2.28 -24.59)",
                                           "lch(20.68 24.7 264.71)",
                                           "oklab(31.9% -0.0234 -0.0686)",
                                           "color(xyz-d65 0.0316 0.0326 0.0927)",
                                           "1193046"};
    // Red's rgb-int text is 16711680 while its decimal text is 255, because the two integer
    // formats pack the bytes in opposite orders.
    QTest::newRow("red") << makeColorRef(255, 0, 0)
                         << QStringList{"ff0000",
                                        "#FF0000",
                                        "hwb(0 0% 0%)",
                                        "hsv(0 100% 100%)",
                                        "cmyk(0% 100% 100% 0%)",
                                        "lab(54.29 80.8 69.89)",
                                        "lch(54.29 106.84 40.86)",
                                        "oklab(62.8% 0.2249 0.1258)",
                                        "color(xyz-d65 0.4124 0.2126 0.0193)",
                                        "16711680"};
    // A grey has no hue; black no ink but black.
    QTest::newRow("grey") << makeColorRef(128, 128, 128)
                          << QStringList{"808080",
                                         "#808080",
                                         "hwb(0 50% 50%)",
                                         "hsv(0 0% 50%)",
                                         "cmyk(0% 0% 0% 50%)",
                                         "lab(53.59 0 0)",
                                         "lch(53.59 0 0)",
                                         "oklab(60% 0 0)",
                                         "color(xyz-d65 0.2052 0.2159 0.2351)",
                                         "8421504"};
    // Black prints lab, lch and xyz channels as bare 0, with no decimals.
    QTest::newRow("black") << makeColorRef(0, 0, 0) << QStringList{"000000",
                                                                   "#000000",
                                                                   "hwb(0 0% 100%)",
                                                                   "hsv(0 0% 0%)",
                                                                   "cmyk(0% 0% 0% 100%)",
                                                                   "lab(0 0 0)",
                                                                   "lch(0 0 0)",
                                                                   "oklab(0% 0 0)",
                                                                   "color(xyz-d65 0 0 0)",
                                                                   "0"};
}

// The loop walks the enum as ints from HexPlain to RgbInt, so these ten formats must be contiguous
// and in the order of the texts. Inserting a value between them shifts every text that follows.
void tst_ColorFormats::newFormats() {
    QFETCH(int, color);
    QFETCH(QStringList, texts);
    using ColorFormats::Format;
    QStringList shown;
    for (int format = int(Format::HexPlain); format <= int(Format::RgbInt); ++format)
        shown << QString::fromStdString(ColorFormats::formatColor(color, Format(format)));
    QCOMPARE(shown, texts);
}

// A step of 997 visits 16828 colours from 0 up to 16776519, and each is printed in ten formats.
// Only recognition is checked, since digit-only HexPlain texts and rgb-int values read back as
// Decimal.
void tst_ColorFormats::newTextsAreKnown() {
    // The clipboard keeper takes what a pick prints in every format.
    using ColorFormats::Format;
    for (ColorRef color = 0; color <= 0xFFFFFF; color += 997) {
        for (int format = int(Format::HexPlain); format <= int(Format::RgbInt); ++format) {
            const std::string text = ColorFormats::formatColor(color, Format(format));
            // QFAIL is given the text itself, so the first unreadable output is named in the
            // failure.
            if (!ColorFormats::formatOfText(text))
                QFAIL(text.c_str());
        }
    }
}

void tst_ColorFormats::templatesForPick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // for #123456; empty: not taken
    QTest::newRow("lab") << "lab"
                         << "lab(20.68 -2.28 -24.59)";
    QTest::newRow("rgb-int") << "rgb-int"
                             << "1193046";
    // Through outputFromName, decimal still gives the packed value 5649426, while rgb-int gives
    // 1193046 for the same colour.
    QTest::newRow("decimal stays the COLORREF") << "decimal"
                                                << "5649426";
    QTest::newRow("template") << "template:{r}, {g}, {b}"
                              << "18, 52, 86";
    QTest::newRow("template, empty") << "template:"
                                     << "";
    QTest::newRow("unknown") << "templates:{r}"
                             << "";
}

void tst_ColorFormats::templatesForPick() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const auto output = ColorFormats::outputFromName(name.toStdString());
    // An output must exist when a text is expected, and also for the bare "template:" prefix.
    QCOMPARE(output.has_value(), !expected.isEmpty() || name == "template:");
    if (output)
        QCOMPARE(
            QString::fromStdString(ColorFormats::formatColor(makeColorRef(18, 52, 86), *output)),
            expected);
}

void tst_ColorFormats::textsKeepThePointUnderAnyLocale() {
    // A Qt program on Unix runs under the user's locale, decimal comma and all;
    // CSS and the clipboard keeper want a point.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    // Several locale names are tried because the names installed differ between systems. The first
    // one that setlocale accepts is kept.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    // QSKIP ends the test as skipped rather than failed.
    if (!comma)
        QSKIP("no locale with a decimal comma installed (LOCPATH may name one)");
    const ColorRef red = makeColorRef(255, 0, 0);
    const std::string oklch = ColorFormats::cssOklch(red);
    const std::string lab = ColorFormats::formatColor(red, ColorFormats::Format::Lab);
    const std::string precise = ColorTemplate::render("{l:.1f}", red).text;
    // The locale is restored before any comparison. A failing QCOMPARE returns from the function
    // at once, and would otherwise leave the comma locale set for every later test function.
    std::setlocale(LC_NUMERIC, before.c_str());
    QCOMPARE(QString::fromStdString(oklch), QString("oklch(62.8% 0.2577 29.23)"));
    QCOMPARE(QString::fromStdString(lab), QString("lab(54.29 80.8 69.89)"));
    // A formatting spec inside a template must also print a point, as 50.0 rather than 50,0.
    QCOMPARE(QString::fromStdString(precise), QString("50.0"));
}

// Stricter than newTextsAreKnown: each text from the five original formats must be read back as
// the very format that printed it.
void tst_ColorFormats::everyPrintedTextIsKnown() {
    using ColorFormats::Format;
    // Every 97th colour, and every grey (chroma and hue 0 in oklch).
    std::vector<ColorRef> colors;
    // Colours 0, 97, 194 and so on up to 16777120 give 172961 samples.
    for (ColorRef color = 0; color <= 0xFFFFFF; color += 97)
        colors.push_back(color);
    // 255 steps of 0x010101 land exactly on 0xFFFFFF, which adds all 256 greys.
    for (ColorRef grey = 0; grey <= 0xFFFFFF; grey += 0x010101)
        colors.push_back(grey);
    for (const ColorRef color : colors) {
        for (const Format format :
             {Format::Hex, Format::Rgb, Format::Hsl, Format::Oklch, Format::Decimal}) {
            const std::string text = ColorFormats::formatColor(color, format);
            const auto found = ColorFormats::formatOfText(text);
            if (!found || *found != format)
                QFAIL(text.c_str());
        }
    }
}

void tst_ColorFormats::contrast_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("level");
    // White is packed by makeColorRef; the bare 255 in the last row is red, as the decimal texts
    // in formats_data show.
    const int white = makeColorRef(255, 255, 255);
    QTest::newRow("black on white") << 0 << white << "21:1"
                                    << "AAA";
    QTest::newRow("white on black") << white << 0 << "21:1"
                                    << "AAA";
    QTest::newRow("equal colors") << makeColorRef(18, 52, 86) << makeColorRef(18, 52, 86) << "1:1"
                                  << "fail";
    // #767676 is the lightest grey that passes AA on white (4.54:1); #777777 fails (4.48:1).
    QTest::newRow("767676 on white") << makeColorRef(0x76, 0x76, 0x76) << white << "4.5:1"
                                     << "AA";
    // The true ratio of 4.48 is shown as 4.4:1, not 4.5:1, so the text is cut down to one decimal
    // rather than rounded. A failing ratio can therefore never print as 4.5:1.
    QTest::newRow("777777 on white") << makeColorRef(0x77, 0x77, 0x77) << white << "4.4:1"
                                     << "fail";
    // #595959 on white is 7.0:1.
    QTest::newRow("595959 on white") << makeColorRef(0x59, 0x59, 0x59) << white << "7:1"
                                     << "AAA";
    QTest::newRow("red on white") << 255 << white << "3.9:1"
                                  << "fail";
}

// The order of the colours does not change the ratio, as the two rows of black and white show. The
// level is then read from that ratio alone.
void tst_ColorFormats::contrast() {
    QFETCH(int, first);
    QFETCH(int, second);
    const double ratio = ContrastRatio::contrastRatio(first, second);
    QTEST(QString::fromStdString(ContrastRatio::ratioText(ratio)), "ratio");
    QTEST(QString::fromStdString(ContrastRatio::normalTextLevel(ratio)), "level");
}

// The summary sets the ratio and level against white beside those against black. #767676 passes AA
// on both, while pure blue reaches AAA on white (8.5:1) but fails on black (2.4:1).
void tst_ColorFormats::contrastSummary() {
    QCOMPARE(QString::fromStdString(ContrastRatio::contrastSummary(makeColorRef(0x76, 0x76, 0x76))),
             QStringLiteral("4.5:1 on white (AA) / 4.6:1 on black (AA)"));
    QCOMPARE(QString::fromStdString(ContrastRatio::contrastSummary(makeColorRef(0, 0, 255))),
             QStringLiteral("8.5:1 on white (AAA) / 2.4:1 on black (fail)"));
}

// The tests need no application object, so the appless main runs them without one.
QTEST_APPLESS_MAIN(tst_ColorFormats)
#include "tst_ColorFormats.moc"
