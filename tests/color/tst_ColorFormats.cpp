// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Colour texts for other programs and the WCAG contrast figures, checked
// against published values.
#include "color/ColorFormats.h"
#include "color/ContrastRatio.h"

#include <QTest>

using namespace tinqua;

class tst_ColorFormats : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void formatNames_data();
    void formatNames();
    void listedNamesAreTheFormats();
    void contrast_data();
    void contrast();
    void contrastSummary();
};

void tst_ColorFormats::formats_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("123456") << 18 << 52 << 86 << "#123456"
                            << "rgb(18 52 86)"
                            << "hsl(210 65% 20%)"
                            << "oklch(31.9% 0.0725 251.17)"
                            << "5649426";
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
    QTest::newRow("upper case") << "HEX"
                                << "";
    QTest::newRow("unknown") << "cmyk"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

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
    QCOMPARE(names, (QStringList{"hex", "rgb", "hsl", "oklch", "decimal"}));
    for (const QString& name : names)
        QVERIFY2(ColorFormats::formatFromName(name.toStdString()), qPrintable(name));
}

void tst_ColorFormats::contrast_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("level");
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
    QTest::newRow("777777 on white") << makeColorRef(0x77, 0x77, 0x77) << white << "4.4:1"
                                     << "fail";
    // #595959 on white is 7.0:1.
    QTest::newRow("595959 on white") << makeColorRef(0x59, 0x59, 0x59) << white << "7:1"
                                     << "AAA";
    QTest::newRow("red on white") << 255 << white << "3.9:1"
                                  << "fail";
}

void tst_ColorFormats::contrast() {
    QFETCH(int, first);
    QFETCH(int, second);
    const double ratio = ContrastRatio::contrastRatio(first, second);
    QTEST(QString::fromStdString(ContrastRatio::ratioText(ratio)), "ratio");
    QTEST(QString::fromStdString(ContrastRatio::normalTextLevel(ratio)), "level");
}

void tst_ColorFormats::contrastSummary() {
    QCOMPARE(QString::fromStdString(ContrastRatio::contrastSummary(makeColorRef(0x76, 0x76, 0x76))),
             QStringLiteral("4.5:1 on white (AA) / 4.6:1 on black (AA)"));
    QCOMPARE(QString::fromStdString(ContrastRatio::contrastSummary(makeColorRef(0, 0, 255))),
             QStringLiteral("8.5:1 on white (AAA) / 2.4:1 on black (fail)"));
}

QTEST_APPLESS_MAIN(tst_ColorFormats)
#include "tst_ColorFormats.moc"
