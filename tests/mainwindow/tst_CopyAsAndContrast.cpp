// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The real main window: the history menu's "Copy As..." with its CSS forms,
// and the contrast of the selected colour shown as the swatch's tool tip.

#include "MainWindowFixture.h"
#include "history/OwnerDrawComboList.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

using namespace tinqua;
using tinqua::test::MainWindowFixture;

namespace {

// Reads the contrast text from the selected-colour swatch's tool tip, which the swatch tests below
// compare whole, including any second line.
QString contrastTip(MainWindowFixture& f) {
    return f.ui().lblSelColor->toolTip();
}

// The ways the selected colour changes in the window.
enum Way { ViaSetColor, ViaHexBox, ViaRgbBox, ViaHsbBox, ViaFieldPress, ViaHistorySetColor };

} // namespace

// Each slot builds a fresh MainWindowFixture, so no history entry, selection or colour carries
// over from one test to the next.
class tst_CopyAsAndContrast : public QObject {
    Q_OBJECT
private slots:
    void copyAsKeepsItsFourAndAddsCss();
    void copyAsSubmenusHoldTheOtherFormats();
    void copyAsItemsCopyTheSelectedEntry_data();
    void copyAsItemsCopyTheSelectedEntry();
    void cssItemsCopyNothingWithoutASelection();
    void swatchTipFollowsTheColour_data();
    void swatchTipFollowsTheColour();
};

void tst_CopyAsAndContrast::copyAsKeepsItsFourAndAddsCss() {
    MainWindowFixture f;
    QStringList captions;
    // Separators are recorded as "-", so the comparison also fixes where the separator sits: after
    // the four classic formats and before the CSS items. Submenus appear in this list by their own
    // action's text, which is how "More CSS" and "Other Formats" end it.
    for (const QAction* item : f.ui().mnuCopyasmain->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(captions, (QStringList{"Standard Hex Format (#RRGGBB)", "Inverted Hex Format (BBGGRR)",
                                    "RGB (#, #, #)", "Long Value (#)", "-", "CSS RGB (rgb(# # #))",
                                    "CSS HSL (hsl(# #% #%))", "CSS OKLCH (oklch(#% # #))",
                                    "More CSS", "Other Formats"}));
}

void tst_CopyAsAndContrast::copyAsSubmenusHoldTheOtherFormats() {
    MainWindowFixture f;
    // Looks a submenu up by object name anywhere under the Copy As menu. A missing submenu yields
    // an empty list, so the comparison below fails with a readable difference instead of a null
    // dereference.
    const auto captions = [&f](const char* name) {
        auto* menu = f.ui().mnuCopyasmain->findChild<QMenu*>(name);
        QStringList texts;
        if (menu)
            for (const QAction* item : menu->actions())
                texts << item->text();
        return texts;
    };
    QCOMPARE(captions("mnuCopyasMoreCss"),
             (QStringList{"CSS HWB (hwb(# #% #%))", "CIE Lab, D50 (lab(# # #))",
                          "CIE LCh, D50 (lch(# # #))", "OKLab (oklab(#% # #))",
                          "CIE XYZ, D65 (color(xyz-d65 # # #))"}));
    QCOMPARE(
        captions("mnuCopyasOther"),
        (QStringList{"Hex without # (RRGGBB)", "Upper-Case Hex (#RRGGBB)", "HSV (hsv(# #% #%))",
                     "CMYK (cmyk(#% #% #% #%))", "Decimal RGB (RRGGBB as a number)",
                     "Windows COLORREF (BBGGRR as a number)"}));
}

// Each row names an action by object name, gives the colour of the selected history entry, and
// gives the exact clipboard text expected after triggering that action.
void tst_CopyAsAndContrast::copyAsItemsCopyTheSelectedEntry_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<ColorRef>("color");
    QTest::addColumn<QString>("copied");
    const ColorRef orange = makeColorRef(255, 128, 0);
    const ColorRef navy = makeColorRef(0x12, 0x34, 0x56);
    const ColorRef red = makeColorRef(255, 0, 0);
    // The four classic formats, as they always were.
    QTest::newRow("standard hex") << "mnuCopyas_0" << orange << "#ff8000";
    QTest::newRow("inverted hex") << "mnuCopyas_1" << orange << "#0080ff";
    QTest::newRow("RGB") << "mnuCopyas_2" << orange << "RGB(255, 128, 0)";
    // Long Value packs red into the low byte: 255 + 128 × 256 + 0 × 65536 = 33023 for orange. The
    // COLORREF row packs navy the same way: 0x56 × 65536 + 0x34 × 256 + 0x12 = 5649426.
    QTest::newRow("long") << "mnuCopyas_3" << orange << "33023";
    // CSS Color 4 forms.
    QTest::newRow("css rgb") << "mnuCopyas_4" << navy << "rgb(18 52 86)";
    // Worked from navy (18, 52, 86): max 86 and min 18 give lightness (86 + 18) / 2 / 255 ≈ 20%
    // and saturation 68 / 104 ≈ 65%. With blue largest, the hue is 60 × ((18 − 52) / 68 + 4) =
    // 210.
    QTest::newRow("css hsl") << "mnuCopyas_5" << navy << "hsl(210 65% 20%)";
    QTest::newRow("css oklch") << "mnuCopyas_6" << navy << "oklch(31.9% 0.0725 251.17)";
    QTest::newRow("css rgb, orange") << "mnuCopyas_4" << orange << "rgb(255 128 0)";
    QTest::newRow("css hsl, orange") << "mnuCopyas_5" << orange << "hsl(30 100% 50%)";
    QTest::newRow("css oklch, red") << "mnuCopyas_6" << red << "oklch(62.8% 0.2577 29.23)";
    QTest::newRow("css oklch, white")
        << "mnuCopyas_6" << makeColorRef(255, 255, 255) << "oklch(100% 0 0)";
    // The submenus: more CSS forms, and the other formats.
    QTest::newRow("hwb") << "mnuCopyas_7" << navy << "hwb(210 7% 66%)";
    QTest::newRow("lab") << "mnuCopyas_8" << red << "lab(54.29 80.8 69.89)";
    QTest::newRow("lch") << "mnuCopyas_9" << navy << "lch(20.68 24.7 264.71)";
    QTest::newRow("oklab") << "mnuCopyas_10" << navy << "oklab(31.9% -0.0234 -0.0686)";
    QTest::newRow("xyz") << "mnuCopyas_11" << red << "color(xyz-d65 0.4124 0.2126 0.0193)";
    QTest::newRow("hex without #") << "mnuCopyas_12" << orange << "ff8000";
    QTest::newRow("upper-case hex") << "mnuCopyas_13" << orange << "#FF8000";
    // Navy in HSV has saturation 68 / 86 ≈ 79% and value 86 / 255 ≈ 34%. In CMYK, K = 1 − 86/255 ≈
    // 66% and C = 1 − 18/86 ≈ 79%, with yellow at 0% because blue is the largest channel.
    QTest::newRow("hsv") << "mnuCopyas_14" << navy << "hsv(210 79% 34%)";
    QTest::newRow("cmyk") << "mnuCopyas_15" << navy << "cmyk(79% 40% 0% 66%)";
    // 0x123456 read as one number is 1193046, with red in the high byte, the opposite order from
    // the COLORREF row below.
    QTest::newRow("decimal rgb") << "mnuCopyas_16" << navy << "1193046";
    QTest::newRow("colorref") << "mnuCopyas_17" << navy << "5649426";
}

void tst_CopyAsAndContrast::copyAsItemsCopyTheSelectedEntry() {
    QFETCH(QString, item);
    QFETCH(ColorRef, color);
    QFETCH(QString, copied);
    MainWindowFixture f;
    // The entry under test sits between two others. Index 1 is then the middle entry whichever end
    // the list adds to, so a format that read the first or last entry would copy a different
    // colour.
    f.w().AddToHistory(makeColorRef(1, 2, 3), "R:1 G:2 B:3");
    f.w().AddToHistory(color, "the entry");
    f.w().AddToHistory(makeColorRef(4, 5, 6), "R:4 G:5 B:6");
    f.ui().odcColors->setListIndex(1);
    // findChild searches recursively, so this also finds actions parented to the submenus. The
    // window-wide search is a fallback, and the parent checks below then reject an action that is
    // not under the Copy As menu.
    auto* action = f.ui().mnuCopyasmain->findChild<QAction*>(item);
    if (!action)
        action = f.w().findChild<QAction*>(item);
    QVERIFY2(action, qPrintable(item));
    // In the submenu or in one of its own.
    auto* menu = qobject_cast<QMenu*>(action->parent());
    QVERIFY(menu == f.ui().mnuCopyasmain || menu->parent() == f.ui().mnuCopyasmain);
    QVERIFY(menu->actions().contains(action));
    // Seeding the clipboard means an action that copies nothing leaves "before" in place and fails
    // the comparison, instead of matching stale text from an earlier row.
    QGuiApplication::clipboard()->setText("before");
    action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void tst_CopyAsAndContrast::cssItemsCopyNothingWithoutASelection() {
    MainWindowFixture f;
    f.w().AddToHistory(makeColorRef(255, 0, 0), "R:255 G:0 B:0");
    // An index of -1 leaves the list with no selection even though it holds an entry. Each action
    // listed below, taken from the main menu and both submenus, must then leave the clipboard
    // untouched.
    f.ui().odcColors->setListIndex(-1);
    QGuiApplication::clipboard()->setText("before");
    for (const char* name :
         {"mnuCopyas_4", "mnuCopyas_5", "mnuCopyas_6", "mnuCopyas_8", "mnuCopyas_16"}) {
        auto* action = f.w().findChild<QAction*>(name);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    }
}

// Each row pairs a way of changing the colour with the expected contrast line. The grades match
// the rows' ratios at 4.5:1 for AA and 7:1 for AAA, for example 5.1 is AA and 2.5 fails.
void tst_CopyAsAndContrast::swatchTipFollowsTheColour_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("tip");
    // A colour without a name of its own also names the nearest named colour.
    QTest::addColumn<QString>("closeTo");
    QTest::newRow("SetColor") << int(ViaSetColor) << "12.7:1 on white (AAA) / 1.6:1 on black (fail)"
                              << "close to Gray20";
    QTest::newRow("hex box") << int(ViaHexBox) << "2.5:1 on white (fail) / 8.3:1 on black (AAA)"
                             << "close to DarkOrange1";
    // Typing 0 into the blue box of the default blue leaves black, which has the full 21:1 against
    // white. The saturation row turns the same blue into white, so the two ratios swap.
    QTest::newRow("blue box to 0") << int(ViaRgbBox) << "21:1 on white (AAA) / 1:1 on black (fail)"
                                   << "";
    QTest::newRow("saturation box to 0")
        << int(ViaHsbBox) << "1:1 on white (fail) / 21:1 on black (AAA)"
        << "";
    QTest::newRow("field press, white")
        << int(ViaFieldPress) << "1:1 on white (fail) / 21:1 on black (AAA)"
        << "";
    // Green (0, 128, 0) has relative luminance about 0.154. That gives 1.05 / 0.204 ≈ 5.1 on white
    // and 0.204 / 0.05 ≈ 4.1 on black, shown as 4:1.
    QTest::newRow("history Set Color")
        << int(ViaHistorySetColor) << "5.1:1 on white (AA) / 4:1 on black (fail)"
        << "";
}

void tst_CopyAsAndContrast::swatchTipFollowsTheColour() {
    QFETCH(int, way);
    QFETCH(QString, tip);
    QFETCH(QString, closeTo);
    MainWindowFixture f;
    // The stored default, blue, after start-up.
    QCOMPARE(contrastTip(f), QString("8.5:1 on white (AAA) / 2.4:1 on black (fail)"));
    // The start-up check works from blue's luminance 0.0722: 1.05 / 0.1222 ≈ 8.59 on white, shown
    // as 8.5, and 0.1222 / 0.05 ≈ 2.4 on black.
    switch (Way(way)) {
    case ViaSetColor:
        f.w().SetColor(makeColorRef(0x12, 0x34, 0x56));
        break;
    case ViaHexBox:
        f.typeOver(f.ui().txtColorHexRGB, "ff8000");
        break;
    case ViaRgbBox:
        f.typeOver(f.ui().txtBlue, "0");
        break;
    case ViaHsbBox:
        f.typeOver(f.ui().txtS, "0");
        break;
    case ViaFieldPress:
        QTest::mouseClick(&f.w(), Qt::LeftButton, {}, QPoint(10, 10));
        break;
    case ViaHistorySetColor:
        f.w().AddToHistory(makeColorRef(0, 128, 0), "R:0 G:128 B:0");
        f.w().SetColorFromHistory(); // the newest entry is selected
        break;
    }
    // A colour with a nearby named colour gets that note both as a second tip line and as the
    // swatch's accessible description. An empty closeTo expects neither.
    QCOMPARE(contrastTip(f), closeTo.isEmpty() ? tip : tip + '\n' + closeTo);
    QCOMPARE(f.ui().lblSelColor->accessibleDescription(), closeTo);
}

QTEST_MAIN(tst_CopyAsAndContrast)
#include "tst_CopyAsAndContrast.moc"
