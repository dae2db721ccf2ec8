// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The data a colour drag carries, and reading a colour back from drop data,
// also data made by other programs.

#include "scheme/ColorDrag.h"

#include <QColor>
#include <QMimeData>
#include <QTest>
#include <memory>

using tinqua::ColorRef;
using tinqua::makeColorRef;
using tinqua::widgets::colorFromMimeData;
using tinqua::widgets::colorMimeData;

// The colour functions only build and read QMimeData objects, so the test runs without a GUI under
// QTEST_GUILESS_MAIN and never starts a real drag.
class tst_ColorDrag : public QObject {
    Q_OBJECT

private slots:
    void carriesTheColourInBothForms_data();
    void carriesTheColourInBothForms();
    void readsForeignText_data();
    void readsForeignText();
    void colourDataWinsOverText();
    void foreignColourDataLosesAlpha();
    void nothingWithoutColour();
};

void tst_ColorDrag::carriesTheColourInBothForms_data() {
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("qcolor");
    // Each row gives a ColorRef together with the text and the QColor that the drag data must
    // carry for it.
    QTest::newRow("black") << ColorRef(0) << "#000000" << QColor(0, 0, 0);
    QTest::newRow("white") << ColorRef(0xFFFFFF) << "#ffffff" << QColor(255, 255, 255);
    // Red is the low byte of a ColorRef but comes first in the text.
    QTest::newRow("mixed") << makeColorRef(0x12, 0xab, 0xf0) << "#12abf0"
                           << QColor(0x12, 0xab, 0xf0);
}

void tst_ColorDrag::carriesTheColourInBothForms() {
    QFETCH(ColorRef, color);
    QFETCH(QString, text);
    QFETCH(QColor, qcolor);
    // The test takes ownership of the returned object through unique_ptr, so it is deleted when
    // the function returns.
    const std::unique_ptr<QMimeData> data(colorMimeData(color));
    QVERIFY(data->hasColor());
    // colorData() returns a QVariant, so qvariant_cast is needed to compare it with the QColor
    // column.
    QCOMPARE(qvariant_cast<QColor>(data->colorData()), qcolor);
    QVERIFY(data->hasFormat("application/x-color"));
    QCOMPARE(data->text(), text);
    // Reading the data back must give the same ColorRef, which proves the round trip through
    // colorMimeData and colorFromMimeData.
    QCOMPARE(colorFromMimeData(data.get()), std::optional<ColorRef>(color));
}

void tst_ColorDrag::readsForeignText_data() {
    QTest::addColumn<QString>("text");
    // A valid expected colour is stored in an int column and turned back into optional<ColorRef>
    // for the comparison.
    QTest::addColumn<int>("expected"); // -1: no colour
    QTest::newRow("lower") << "#12abf0" << makeColorRef(0x12, 0xab, 0xf0);
    // Upper-case hex digits are accepted, as is whitespace around the text, such as leading blanks
    // and a trailing newline.
    QTest::newRow("upper, blanks") << "  #12ABF0\n" << makeColorRef(0x12, 0xab, 0xf0);
    QTest::newRow("no hash") << "12abf0" << -1;
    QTest::newRow("short") << "#12abf" << -1;
    QTest::newRow("long") << "#12abf00" << -1;
    QTest::newRow("not hex") << "#12abg0" << -1;
    // This text has the right length, but the sign is not a hex digit, so it must be rejected.
    QTest::newRow("sign") << "#-12abf" << -1;
    QTest::newRow("words") << "red" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_ColorDrag::readsForeignText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QMimeData data;
    data.setText(text);
    const std::optional<ColorRef> color = colorFromMimeData(&data);
    if (expected < 0)
        QVERIFY(!color);
    else
        QCOMPARE(color, std::optional<ColorRef>(expected));
}

// When colour data and text disagree, the colour data decides: white text loses to the colour
// 1,2,3.
void tst_ColorDrag::colourDataWinsOverText() {
    QMimeData data;
    data.setColorData(QColor(1, 2, 3));
    data.setText("#ffffff");
    QCOMPARE(colorFromMimeData(&data), std::optional<ColorRef>(makeColorRef(1, 2, 3)));
}

// An alpha of 40 is dropped, and only the three channels reach the ColorRef.
void tst_ColorDrag::foreignColourDataLosesAlpha() {
    QMimeData data;
    data.setColorData(QColor(10, 20, 30, 40));
    QCOMPARE(colorFromMimeData(&data), std::optional<ColorRef>(makeColorRef(10, 20, 30)));
}

void tst_ColorDrag::nothingWithoutColour() {
    // A null pointer, empty data, an invalid QColor and URL-only data must each give no colour
    // rather than black.
    QVERIFY(!colorFromMimeData(nullptr));
    QMimeData empty;
    QVERIFY(!colorFromMimeData(&empty));
    QMimeData invalid;
    invalid.setColorData(QColor());
    QVERIFY(!colorFromMimeData(&invalid));
    QMimeData urls;
    urls.setUrls({QUrl("file:///tmp/x.tqc")});
    QVERIFY(!colorFromMimeData(&urls));
}

QTEST_GUILESS_MAIN(tst_ColorDrag)
#include "tst_ColorDrag.moc"
