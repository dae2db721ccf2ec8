// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The user's colour templates: every field, precisions, braces, and what
// is not understood staying as written.
#include "color/ColorFields.h"
#include "color/ColorFormats.h"
#include "color/ColorTemplate.h"

#include <QTest>

using namespace tinqua;

// QTest runs each private slot as a test, and a slot ending in _data fills the rows that the slot
// of the same name reads with QFETCH.
class tst_ColorTemplate : public QObject {
    Q_OBJECT
private slots:
    void templates_data();
    void templates();
    void everyFieldHasAText();
    void formatsAreTheirTemplates();
};

// Every row renders #123456 (red 18, green 52, blue 86). The unknown column lists each field the
// renderer did not understand, in order; a field repeated in the text is listed once, as the
// unknown field row shows.
void tst_ColorTemplate::templates_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected"); // for #123456
    QTest::addColumn<QStringList>("unknown");
    const QStringList none;
    QTest::newRow("rgb") << "{r}, {g}, {b}"
                         << "18, 52, 86" << none;
    QTest::newRow("hex") << "#{hex} {HEX}"
                         << "#123456 123456" << none;
    // {int} reads the colour as 0xRRGGBB, so 0x123456 = 1193046. {colorref} holds red in the low
    // byte: 0x563412 = 86*65536 + 52*256 + 18 = 5649426.
    QTest::newRow("integers") << "{int} {colorref}"
                              << "1193046 5649426" << none;
    QTest::newRow("hsl") << "{h} {s} {l}"
                         << "210 65 20" << none;
    // Traced for #123456: HSL lightness (86 + 18) / 2 / 255 = 0.2039 prints 20.4 at one decimal
    // and 20 plain. Saturation (86 - 18) / (86 + 18) = 0.65385 prints 65.385 at three decimals.
    QTest::newRow("precision") << "{l:.1f} {s:.3f} {h:.0f}"
                               << "20.4 65.385 210" << none;
    // HSV value 86/255 = 33.7 prints 34 and saturation 68/86 prints 79. HWB whiteness 18/255
    // prints 7 and blackness 1 - 86/255 prints 66, the same figure as CMYK black.
    QTest::newRow("hsv and hwb") << "{hsv_h} {hsv_s} {hsv_v} / {hwb_h} {hwb_w} {hwb_b}"
                                 << "210 79 34 / 210 7 66" << none;
    QTest::newRow("cmyk") << "{cmyk_c} {cmyk_m} {cmyk_y} {cmyk_k}"
                          << "79 40 0 66" << none;
    QTest::newRow("lab and lch") << "{lab_l} {lab_a} {lab_b} {lch_c} {lch_h}"
                                 << "20.68 -2.28 -24.59 24.7 264.71" << none;
    QTest::newRow("lab, more decimals") << "{lab_l:.4f}"
                                        << "20.6755" << none;
    QTest::newRow("oklab and oklch")
        << "{oklab_l} {oklab_a} {oklab_b} {oklch_l} {oklch_c} {oklch_h}"
        << "31.9 -0.0234 -0.0686 31.9 0.0725 251.17" << none;
    QTest::newRow("xyz") << "{xyz_x} {xyz_y} {xyz_z}"
                         << "0.0316 0.0326 0.0927" << none;
    QTest::newRow("no fields") << "plain words"
                               << "plain words" << none;
    QTest::newRow("empty") << ""
                           << "" << none;
    // A doubled brace stands for one literal brace, so in {{{r}}} the outer pairs print as braces
    // around the rendered field.
    QTest::newRow("doubled braces") << "{{r}} {{{r}}}"
                                    << "{r} {18}" << none;
    QTest::newRow("lone closing brace") << "a}b {r}"
                                        << "a}b 18" << none;
    QTest::newRow("unknown field") << "{r} {red} {red}"
                                   << "18 {red} {red}" << QStringList{"{red}"};
    QTest::newRow("field names are case-sensitive") << "{R}"
                                                    << "{R}" << QStringList{"{R}"};
    // A refused precision leaves the whole field as written. .10f is refused, while .9f in the
    // nine decimals row is taken.
    QTest::newRow("unknown precision")
        << "{l:.1} {l:x} {l:.10f} {l:.f}"
        << "{l:.1} {l:x} {l:.10f} {l:.f}" << QStringList{"{l:.1}", "{l:x}", "{l:.10f}", "{l:.f}"};
    QTest::newRow("no precision for hex") << "{hex:.1f}"
                                          << "{hex:.1f}" << QStringList{"{hex:.1f}"};
    QTest::newRow("empty field") << "{}"
                                 << "{}" << QStringList{"{}"};
    QTest::newRow("unclosed") << "{r} {g"
                              << "18 {g" << QStringList{"{g"};
    QTest::newRow("brace inside") << "{a{r}"
                                  << "{a{r}" << QStringList{"{a{r}"};
    QTest::newRow("nine decimals") << "{xyz_y:.9f}"
                                   << "0.032563114" << none;
    QTest::newRow("not ASCII") << "Farbe: {hex} – ✓"
                               << "Farbe: 123456 – ✓" << none;
}

void tst_ColorTemplate::templates() {
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QFETCH(QStringList, unknown);
    // The pattern goes in as std::string through toStdString's UTF-8 and comes back through
    // fromStdString, which carries the non-ASCII row through unchanged.
    const ColorTemplate::Rendered rendered =
        ColorTemplate::render(pattern.toStdString(), makeColorRef(18, 52, 86));
    QCOMPARE(QString::fromStdString(rendered.text), expected);
    QStringList found;
    for (const std::string& field : rendered.unknown)
        found << QString::fromStdString(field);
    QCOMPARE(found, unknown);
}

// Stepping by 4099 samples 4094 colours from 0 to 0xFFFFF7. Hex fields skip the range check
// because std::stod cannot read them, and a hue equal to its max fails as well as one outside the
// range.
void tst_ColorTemplate::everyFieldHasAText() {
    // Every listed field is a number or six hex digits for every sampled colour,
    // within the range the clipboard keeper reads back.
    for (ColorRef color = 0; color <= 0xFFFFFF; color += 4099) {
        const ColorFields::Values values(color);
        for (const ColorFields::Field& field : ColorFields::fields()) {
            const auto text = values.text(field.name);
            QVERIFY(text && !text->empty());
            if (field.kind == ColorFields::Kind::HexLower ||
                field.kind == ColorFields::Kind::HexUpper)
                continue;
            const double value = std::stod(*text);
            if (value < field.min || value > field.max ||
                (field.kind == ColorFields::Kind::Hue && value >= field.max))
                QFAIL(qPrintable(QStringLiteral("%1 = %2 for %3")
                                     .arg(QLatin1String(field.name.data(), field.name.size()),
                                          QString::fromStdString(*text))
                                     .arg(color, 6, 16, QLatin1Char('0'))));
        }
    }
}

// Loops over the formats from Hex to RgbInt by integer value. Each format's own pattern is passed
// alongside the Hex format, so the texts can only match if the template, not the format beside it,
// decides what is printed.
void tst_ColorTemplate::formatsAreTheirTemplates() {
    // A user's template of a format's fields prints what the format prints.
    using ColorFormats::Format;
    const ColorRef color = makeColorRef(200, 30, 90);
    for (int format = int(Format::Hex); format <= int(Format::RgbInt); ++format) {
        const std::string pattern(ColorFormats::formatPattern(Format(format)));
        QCOMPARE(ColorFormats::formatColor(color, ColorFormats::Output{Format::Hex, pattern}),
                 ColorFormats::formatColor(color, Format(format)));
    }
}

QTEST_APPLESS_MAIN(tst_ColorTemplate)
#include "tst_ColorTemplate.moc"
