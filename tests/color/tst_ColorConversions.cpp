// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Conversions between the packed colour and its displayed forms.
#include "color/HexText.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/WebSafe.h"
#include "color/mdlColor.h"
#include "color/modColorBox.h"

#include <QTest>
#include <cmath>

using namespace tinqua;

// This is a Qt Test class. Each slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class tst_ColorConversions : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void hsbToRgb_data();
    void hsbToRgb();
    void hexText_data();
    void hexText();
    void splitAndLongToRgb();
    void hexPairsKeepLowestDigits();
    void rgbToHsbGreysAndYellow();
    void cmykExtremes();
    void roundingHelpers();
    void leadingNumber_data();
    void leadingNumber();
    void webSafeSnapping();
};

// Each row checks one colour in every form: the packed value, hex text in both cases, HSB as
// shown, and CMYK.
void tst_ColorConversions::workedExamples_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("colorRef");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QList<int>>("hsbShown");
    QTest::addColumn<QList<int>>("cmyk");
    QTest::newRow("red") << 255 << 0 << 0 << 255 << "ff0000" << QList<int>{0, 100, 100}
                         << QList<int>{0, 100, 100, 0};
    // Blue packs to 255 shifted up 16 bits, which is 16711680, so blue sits in the third byte.
    QTest::newRow("blue") << 0 << 0 << 255 << 16711680 << "0000ff" << QList<int>{240, 100, 100}
                          << QList<int>{100, 100, 0, 0};
    QTest::newRow("grey") << 128 << 128 << 128 << 8421504 << "808080" << QList<int>{0, 0, 50}
                          << QList<int>{0, 0, 0, 50};
    // For orange, the hue is 60 × (128 − 0) / 255, about 30.1, which is shown floored as 30.
    QTest::newRow("orange") << 255 << 128 << 0 << 33023 << "ff8000" << QList<int>{30, 100, 100}
                            << QList<int>{0, 50, 100, 0};
    // The hex text "123456" is in RGB order, while the packed value 0x563412 holds the same bytes
    // reversed. The hue is 240 + 60 × (18 − 52) / (86 − 18) = 210, the saturation is 68 / 86,
    // about 79.1, shown as 79, and the brightness is 86 / 255, about 33.7, shown as 33.
    QTest::newRow("navy-ish") << 18 << 52 << 86 << 5649426 << "123456" << QList<int>{210, 79, 33}
                              << QList<int>{27, 14, 0, 66};
    QTest::newRow("black") << 0 << 0 << 0 << 0 << "000000" << QList<int>{0, 0, 0}
                           << QList<int>{0, 0, 0, 100};
}

void tst_ColorConversions::workedExamples() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, colorRef);
    QFETCH(QString, hex);
    QFETCH(QList<int>, hsbShown);
    QFETCH(QList<int>, cmyk);

    QCOMPARE(makeColorRef(r, g, b), colorRef);
    QCOMPARE(QString::fromStdString(colorRefToHexText(colorRef)), hex);
    // colorRefToHexText gives lower case, while RGBToHex gives upper case, so the expected hex is
    // compared after toUpper.
    QCOMPARE(QString::fromStdString(mdlColor::RGBToHex(r, g, b)), hex.toUpper());
    QCOMPARE(hexTextToColorRef(hex.toStdString()), std::optional<ColorRef>(colorRef));

    const HSBColor hsb = modColorBox::RGBToHSB(colorRef);
    // The HSB values are floored, not rounded, to match the shown values in hsbShown.
    QCOMPARE((QList<int>{int(std::floor(hsb.H)), int(std::floor(hsb.S)), int(std::floor(hsb.B))}),
             hsbShown);

    const CMYKColor c = mdlColor::RGBToCMYK(r, g, b);
    QCOMPARE((QList<int>{c.Cyan, c.Magenta, c.Yellow, c.Black}), cmyk);
}

void tst_ColorConversions::hsbToRgb_data() {
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("v");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("210,50,80") << 210.f << 50.f << 80.f << QList<int>{102, 153, 204};
    QTest::newRow("120,100,50") << 120.f << 100.f << 50.f << QList<int>{0, 128, 0};
    // 50% of 255 is 127.5, and a tie rounds to the even 128. 30% is 76.5, which rounds to the even
    // 76.
    QTest::newRow("grey 50 ties up to even") << 0.f << 0.f << 50.f << QList<int>{128, 128, 128};
    QTest::newRow("grey 30 ties down to even") << 0.f << 0.f << 30.f << QList<int>{76, 76, 76};
    // A hue of 360 wraps to red. A hue of −60 falls into the last case and gives the same magenta
    // as 300.
    QTest::newRow("hue 360 is red") << 360.f << 100.f << 100.f << QList<int>{255, 0, 0};
    QTest::newRow("no saturation ignores hue") << 123.f << 0.f << 30.f << QList<int>{76, 76, 76};
    QTest::newRow("sector 5") << 300.f << 100.f << 100.f << QList<int>{255, 0, 255};
    QTest::newRow("negative hue takes last case")
        << -60.f << 100.f << 100.f << QList<int>{255, 0, 255};
}

void tst_ColorConversions::hsbToRgb() {
    QFETCH(float, h);
    QFETCH(float, s);
    QFETCH(float, v);
    QFETCH(QList<int>, rgb);
    const Channels16 c = modColorBox::HSBToRGB({h, s, v});
    QCOMPARE((QList<int>{c.R, c.G, c.B}), rgb);
}

// Each row gives the text, the rearranged text that is parsed, and the packed value. The rows show
// short and long texts being padded or cut, for example "abc" becoming "bccab" and "1234567"
// becoming "673412".
void tst_ColorConversions::hexText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rearranged");
    QTest::addColumn<int>("colorRef"); // -1: invalid
    QTest::newRow("upper case") << "FF0000"
                                << "0000FF" << 255;
    QTest::newRow("lower case") << "ff0000"
                                << "0000ff" << 255;
    QTest::newRow("one character") << "f"
                                   << "ff" << 255;
    QTest::newRow("two characters") << "ab"
                                    << "abab" << 0xabab;
    QTest::newRow("three characters") << "abc"
                                      << "bccab" << 0xbccab;
    QTest::newRow("four characters") << "abcd"
                                     << "cdcdab" << 0xcdcdab;
    QTest::newRow("five characters") << "abcde"
                                     << "decdab" << 0xdecdab;
    QTest::newRow("longer text uses first four and last two") << "1234567"
                                                              << "673412" << 0x673412;
    QTest::newRow("empty") << ""
                           << "" << -1;
    // An invalid character is still rearranged, but parsing then fails and gives no value.
    QTest::newRow("letter beyond f") << "12345g"
                                     << "5g3412" << -1;
    QTest::newRow("blank") << "12 456"
                           << "56 412" << -1;
}

void tst_ColorConversions::hexText() {
    QFETCH(QString, text);
    QFETCH(QString, rearranged);
    QFETCH(int, colorRef);
    QCOMPARE(QString::fromStdU16String(rearrangeHexText(text.toStdU16String())), rearranged);
    const std::optional<ColorRef> value = hexTextToColorRef(text.toStdU16String());
    // A colorRef of −1 in the data means no value is expected.
    QCOMPARE(value.has_value(), colorRef >= 0);
    if (value)
        QCOMPARE(*value, colorRef);
}

void tst_ColorConversions::splitAndLongToRgb() {
    // The two splitters disagree on −1. SplitColor keeps −1 as red, while LongToRGB gives white.
    QCOMPARE(modColorBox::SplitColor(-1), (Channels16{-1, 0, 0}));
    QCOMPARE(mdlColor::LongToRGB(-1), (RGBColor{255, 255, 255}));
    QCOMPARE(modColorBox::SplitColor(5649426), (Channels16{18, 52, 86}));
    QCOMPARE(mdlColor::LongToRGB(5649426), (RGBColor{18, 52, 86}));
}

void tst_ColorConversions::hexPairsKeepLowestDigits() {
    QCOMPARE(mdlColor::RGBToHex(255, 0, 128), std::string("FF0080"));
    QCOMPARE(mdlColor::RGBToHexBGR(255, 0, 128), std::string("8000FF"));
    // Only the lowest two hex digits of each channel are kept: 0x1ab gives "AB" and −1 gives "FF".
    QCOMPARE(mdlColor::RGBToHex(0x1ab, -1, 5), std::string("ABFF05"));
}

void tst_ColorConversions::rgbToHsbGreysAndYellow() {
    // Every grey, black and white included, has hue and saturation zero. No division by a zero
    // range happens.
    for (int grey : {0, 1, 127, 254, 255}) {
        const HSBColor hsb = modColorBox::RGBToHSB(makeColorRef(grey, grey, grey));
        QCOMPARE(hsb.H, 0.f);
        QCOMPARE(hsb.S, 0.f);
    }
    QCOMPARE(modColorBox::RGBToHSB(makeColorRef(255, 255, 0)).H, 60.f);
    // magenta-ish hues below zero wrap to the top of the circle
    QCOMPARE(modColorBox::RGBToHSB(makeColorRef(255, 0, 128)).H > 329.f, true);
}

void tst_ColorConversions::cmykExtremes() {
    QCOMPARE(mdlColor::RGBToCMYK(0, 0, 0), (CMYKColor{0, 0, 0, 100}));
    // White needs no ink, and black is all key.
    QCOMPARE(mdlColor::RGBToCMYK(255, 255, 255), (CMYKColor{0, 0, 0, 0}));
    // a raw out-of-range text value goes through the same formula
    QCOMPARE(mdlColor::RGBToCMYK(0, 300, 0), (CMYKColor{100, -18, 100, 0}));
}

void tst_ColorConversions::roundingHelpers() {
    // Ties go to the even neighbour: 127.5 becomes 128, 76.5 becomes 76, and −0.5 becomes −0.0.
    QCOMPARE(roundHalfEven(127.5), 128.0);
    QCOMPARE(roundHalfEven(76.5), 76.0);
    QCOMPARE(roundHalfEven(-0.5), -0.0);
    // The value is rounded, then range-checked. 32767.4 fits, while 32768.5 and −32769 throw, as
    // do NaN, 4e9 for 32 bits, and 256 or −1 for a byte.
    QCOMPARE(toInt16(32767.4), std::int16_t(32767));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt16(32767.5 + 1));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt16(-32769));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt32(4e9));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt32(std::nan("")));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toByte(256));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toByte(-1));
    QCOMPARE(toByte(255.4), std::uint8_t(255));
    QCOMPARE(toFloat(0.1), 0.1f);
}

void tst_ColorConversions::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("numeric");
    // leadingNumber reads the leading number, skipping blanks and accepting "&H" hex. isNumeric is
    // true only when the whole text is a number, so "12abc" reads 12 but is not numeric, and "2.."
    // reads 2 but is not numeric.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("digits") << "255" << 255.0 << true;
    QTest::newRow("leading zeros") << "007" << 7.0 << true;
    QTest::newRow("trailing letters") << "12abc" << 12.0 << false;
    QTest::newRow("letters only") << "abc" << 0.0 << false;
    QTest::newRow("decimal") << "1.5" << 1.5 << true;
    QTest::newRow("negative") << "-3" << -3.0 << true;
    QTest::newRow("blanks") << " 1 2 " << 12.0 << true;
    QTest::newRow("exponent") << "1e2" << 100.0 << true;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0 << true;
    QTest::newRow("huge") << "99999999999999999999" << 1e20 << true;
    QTest::newRow("ends with its point") << "2." << 2.0 << true;
    QTest::newRow("negative ending with its point") << "-2." << -2.0 << true;
    QTest::newRow("point and blank after") << "2. " << 2.0 << true;
    QTest::newRow("point before exponent") << "2.e3" << 2000.0 << true;
    QTest::newRow("point before digits") << ".5" << 0.5 << true;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("sign and point") << "-." << 0.0 << false;
    QTest::newRow("two points") << "2.." << 2.0 << false;
}

void tst_ColorConversions::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, numeric);
    QCOMPARE(tinqua::leadingNumber(text.toStdString()), value);
    QCOMPARE(tinqua::isNumeric(text.toStdString()), numeric);
}

void tst_ColorConversions::webSafeSnapping() {
    // Values snap to multiples of 51. 25.5 / 51 = 0.5 ties to the even 0. 76.5 / 51 = 1.5 ties to
    // 2, which is 102. 145.35 / 51, about 2.85, becomes 3, which is 153.
    QCOMPARE(snapToWebSafe(25.5), 0.0);   // tie goes to the even multiple
    QCOMPARE(snapToWebSafe(76.5), 102.0); // 1.5 -> 2
    QCOMPARE(snapToWebSafe(145.35), 153.0);
    QCOMPARE(snapToWebSafe(255), 255.0);
    for (int step : kWebSafeSteps)
        QVERIFY(isWebSafe(step));
    // 50 is not a multiple of 51.
    QVERIFY(!isWebSafe(50));
}

// No QApplication is created, since no widget is used.
QTEST_APPLESS_MAIN(tst_ColorConversions)
#include "tst_ColorConversions.moc"
