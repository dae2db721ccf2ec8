// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window as assistive technology and the keyboard reach it, without
// a screen reader: the role and name of every control, swatch names that
// follow the colour, the field and the strip stepped by arrow keys exactly as
// a drag of the same distance moves them, and a Tab chain that stays on what
// the window shows.
#include "MainWindowFixture.h"
#include "picker/PickerArea.h"
#include "picker/PickerController.h"
#include "sampling/UpDownControl.h"

#include <QClipboard>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QRadioButton>

using namespace tinqua;
using namespace tinqua::picker;
using tinqua::test::MainWindowFixture;

namespace {

// Returns the interface that Qt's accessibility layer hands out for a widget. The tests compare
// these pointers directly, relying on Qt returning the same cached interface for an object each
// time.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Everything a step of the picker may change.
struct PickerSnapshot {
    // Each edit box is stored as objectName=text, so a failed comparison shows which box differs.
    QStringList texts;
    QString caption;
    // Holds the main selected swatch first, then the colour-scheme swatches in their array order.
    QList<ColorRef> swatches;
    // A deep copy of the window's back buffer, so later painting cannot alter the snapshot.
    QImage picture;
    // The field marker, read from the picker state, in the same coordinates as the clicks sent to
    // the window.
    QPoint circle;
    float ticks = 0;

    explicit PickerSnapshot(MainWindowFixture& f) {
        auto& ui = f.ui();
        for (QLineEdit* box : {ui.txtH, ui.txtS, ui.txtB, ui.txtRed, ui.txtGreen, ui.txtBlue,
                               ui.txtCyan, ui.txtMagenta, ui.txtYellow, ui.txtK, ui.txtColorHexRGB})
            texts << box->objectName() + '=' + box->text();
        caption = f.w().windowTitle();
        swatches << f.swatch();
        for (QLabel* swatch : ui.picColorScheme)
            swatches << widgets::swatchColor(swatch);
        picture = f.w().backBuffer().copy();
        const PickerState& state = f.w().picker().state();
        circle = QPoint(state.FieldMarkerX, state.FieldMarkerY);
        ticks = state.StripMarkerY;
    }
};

// Compares the keyboard result with the drag result part by part, so a failure names the first
// part that differs: texts, title, swatches, markers, then the painted buffer.
void compareSnapshots(const PickerSnapshot& keys, const PickerSnapshot& drag) {
    QCOMPARE(keys.texts, drag.texts);
    QCOMPARE(keys.caption, drag.caption);
    QCOMPARE(keys.swatches, drag.swatches);
    QCOMPARE(keys.circle, drag.circle);
    QCOMPARE(keys.ticks, drag.ticks);
    QVERIFY(keys.picture == drag.picture);
}

} // namespace

// Each slot builds its own MainWindowFixture (two in the arrow-key test), so focus, mode and
// colour start from the window's defaults every time.
class tst_MainWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void rolesAndNames_data();
    void rolesAndNames();
    void labelsNameTheirBoxes();
    void swatchNamesFollowTheColour();
    void pickerAreasDescribeTheirValues_data();
    void pickerAreasDescribeTheirValues();
    void arrowKeysStepAsADrag_data();
    void arrowKeysStepAsADrag();
    void stepsStopAtTheEdges();
    void stripValueSetFromOutside();
    void hitTestFindsTheField();
    void tabWalkStaysOnWhatShows_data();
    void tabWalkStaysOnWhatShows();
    void keysOnCopyAndUpDown();
};

void tst_MainWindowAccessibility::rolesAndNames_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // Uses the object name as the row tag, so a failing row names its control.
    const auto row = [](const char* object, QAccessible::Role role, const char* name) {
        QTest::newRow(object) << QString(object) << role << QString(name);
    };
    row("picField", QAccessible::Slider, "Saturation and brightness field");
    row("picStrip", QAccessible::Slider, "Hue strip");
    row("cmdHistoryAdd", QAccessible::Button, "Add to history");
    row("odcColors", QAccessible::List, "Color history");
    row("optH", QAccessible::RadioButton, "Hue mode");
    row("optS", QAccessible::RadioButton, "Saturation mode");
    row("optB", QAccessible::RadioButton, "Brightness mode");
    row("txtH", QAccessible::EditableText, "Hue");
    row("txtS", QAccessible::EditableText, "Saturation");
    row("txtB", QAccessible::EditableText, "Brightness");
    row("txtRed", QAccessible::EditableText, "Red");
    row("txtGreen", QAccessible::EditableText, "Green");
    row("txtBlue", QAccessible::EditableText, "Blue");
    row("txtCyan", QAccessible::EditableText, "Cyan");
    row("txtMagenta", QAccessible::EditableText, "Magenta");
    row("txtYellow", QAccessible::EditableText, "Yellow");
    row("txtK", QAccessible::EditableText, "Black");
    row("cbFullSync", QAccessible::CheckBox, "Active Sync");
    row("UpDown1", QAccessible::SpinBox, "Change picker type");
    // The target image and the cross carry the same accessible name.
    row("imgTarget", QAccessible::Button, "Pick a color from the screen");
    row("imgCross", QAccessible::Button, "Pick a color from the screen");
    row("chkWeb", QAccessible::CheckBox, "Only web colors");
    row("txtColorHexRGB", QAccessible::EditableText, "Hex color");
    row("lblCopy", QAccessible::Link, "Copy hex color");
    row("cmdColorScheme", QAccessible::Button, "Scheme");
    row("cmdAbout", QAccessible::Button, "About");
    row("cmdClose", QAccessible::Button, "Close");
    row("cmdLaunch", QAccessible::Button, "Open a color scheme window");
}

// Finds the control by object name, then checks the role and the Name text of its accessible
// interface.
void tst_MainWindowAccessibility::rolesAndNames() {
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    MainWindowFixture f;
    auto* widget = f.w().findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void tst_MainWindowAccessibility::labelsNameTheirBoxes() {
    MainWindowFixture f;
    auto& ui = f.ui();
    // "B:" beside the RGB boxes labels Blue, not Brightness.
    const QPair<QLabel*, QLineEdit*> pairs[] = {{ui.lblR, ui.txtRed},
                                                {ui.lblG, ui.txtGreen},
                                                {ui.lblB, ui.txtBlue},
                                                {ui.Label7, ui.txtK},
                                                {ui.Label10, ui.txtColorHexRGB}};
    for (const auto& [label, box] : pairs) {
        // Each box must carry exactly one Label relation pointing at its own label's interface. A
        // label linked to the wrong box, or a box with two labels, fails.
        const auto relations = accessible(box)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first, accessible(label));
    }
}

void tst_MainWindowAccessibility::swatchNamesFollowTheColour() {
    MainWindowFixture f;
    auto& ui = f.ui();
    // Pure blue has a name, so the main swatch adds it after the hex. The scheme swatches show
    // only kind and hex; the inverted one is 255 minus each channel, 0000ff to ffff00.
    f.w().SetColor(makeColorRef(0, 0, 255));
    QCOMPARE(accessible(ui.lblSelColor)->text(QAccessible::Name),
             QString("Selected color 0000ff, Blue"));
    QCOMPARE(accessible(ui.picColorScheme[0])->text(QAccessible::Name),
             QString("Selected color, 0000ff"));
    QCOMPARE(accessible(ui.picColorScheme[7])->text(QAccessible::Name),
             QString("Inverted, ffff00"));

    // A colour without a name has its hex text only; every swatch follows.
    f.w().SetColor(makeColorRef(0x12, 0x34, 0x57));
    QCOMPARE(accessible(ui.lblSelColor)->text(QAccessible::Name), QString("Selected color 123457"));
    // The kinds follow the order of the eight scheme swatches. Each expected name is built from
    // the colour the swatch actually shows, so this checks the naming, not the scheme arithmetic.
    const QStringList kinds{"Selected color",   "Darker",          "Lighter",
                            "Much darker",      "Darker inverted", "Much lighter inverted",
                            "Lighter inverted", "Inverted"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(
            accessible(ui.picColorScheme[static_cast<std::size_t>(i)])->text(QAccessible::Name),
            kinds[i] + ", " +
                MainWindowFixture::hexOf(
                    widgets::swatchColor(ui.picColorScheme[static_cast<std::size_t>(i)])));

    // A field drag renames the swatch with the colour it now shows.
    QTest::mouseClick(&f.w(), Qt::LeftButton, {}, QPoint(100, 100));
    // The expected text is built from whatever colour the swatch holds after the click, so the
    // exact colour at that field point does not matter.
    QCOMPARE(accessible(ui.lblSelColor)->text(QAccessible::Name).left(22),
             "Selected color " + MainWindowFixture::hexOf(f.swatch()));
}

// Each mode sets which channel the strip controls and which two the field spans. %H, %S and %B are
// replaced with the box texts once the colour is set.
void tst_MainWindowAccessibility::pickerAreasDescribeTheirValues_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("fieldValues");
    QTest::addColumn<QString>("stripName");
    QTest::addColumn<int>("stripMaximum");
    // The values as the boxes show them (%H, %S, %B).
    QTest::newRow("hue") << "optH"
                         << "Saturation and brightness field"
                         << "Saturation %S, brightness %B"
                         << "Hue strip" << 360;
    QTest::newRow("saturation") << "optS"
                                << "Hue and brightness field"
                                << "Hue %H, brightness %B"
                                << "Saturation strip" << 100;
    QTest::newRow("brightness") << "optB"
                                << "Hue and saturation field"
                                << "Hue %H, saturation %S"
                                << "Brightness strip" << 100;
}

void tst_MainWindowAccessibility::pickerAreasDescribeTheirValues() {
    QFETCH(QString, mode);
    QFETCH(QString, fieldName);
    QFETCH(QString, fieldValues);
    QFETCH(QString, stripName);
    QFETCH(int, stripMaximum);
    MainWindowFixture f;
    // The mode is chosen before the colour is set, so the names and values reflect both.
    f.w().findChild<QRadioButton*>(mode)->click();
    f.w().SetColor(makeColorRef(0x40, 0x80, 0xbf));
    QAccessibleInterface* field = accessible(f.w().findChild<PickerArea*>("picField"));
    QAccessibleInterface* strip = accessible(f.w().findChild<PickerArea*>("picStrip"));
    auto& ui = f.ui();
    // replace edits fieldValues in place, so the same text then serves as the expected Description
    // and the expected Value.
    fieldValues.replace("%H", ui.txtH->text())
        .replace("%S", ui.txtS->text())
        .replace("%B", ui.txtB->text());
    QCOMPARE(field->text(QAccessible::Name), fieldName);
    QCOMPARE(field->text(QAccessible::Description), fieldValues);
    QCOMPARE(field->text(QAccessible::Value), fieldValues);
    // The field spans two channels and offers no value interface. The strip does, ranging from 0
    // to 360 for hue and from 0 to 100 for saturation or brightness.
    QVERIFY(!field->valueInterface());
    QCOMPARE(strip->text(QAccessible::Name), stripName);
    QAccessibleValueInterface* value = strip->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->maximumValue().toInt(), stripMaximum);
    QCOMPARE(value->minimumValue().toInt(), 0);
    // The strip's Value text must exist and must not repeat either part of the field's text, which
    // shows it reports the third channel.
    const QStringList parts = fieldValues.split(", ");
    QVERIFY(!strip->text(QAccessible::Value).isEmpty());
    QVERIFY(!parts.contains(strip->text(QAccessible::Value), Qt::CaseInsensitive));
}

void tst_MainWindowAccessibility::arrowKeysStepAsADrag_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("keys"); // key | modifiers
    QTest::addColumn<QPoint>("end");
    // A key and its modifiers travel in one int, and the test splits them again with
    // Qt::KeyboardModifierMask.
    const int shift = int(Qt::ShiftModifier);
    // Plain arrows step one pixel and Shift steps ten. Three Rights take x from 100 to 103;
    // Shift+Up takes y from 120 to 110, and two Downs take it to 112.
    const QList<int> fieldKeys{Qt::Key_Right,      Qt::Key_Right, Qt::Key_Right,
                               Qt::Key_Up | shift, Qt::Key_Down,  Qt::Key_Down};
    // On the strip, Up, Shift+Up and Down move 150 by −1, −10 and +1, ending at 140. The x of
    // these rows never changes.
    const QList<int> stripKeys{Qt::Key_Up, Qt::Key_Up | shift, Qt::Key_Down};
    for (const char* mode : {"optH", "optS", "optB"}) {
        QTest::addRow("%s field", mode)
            << mode << "picField" << QPoint(100, 120) << fieldKeys << QPoint(103, 112);
        QTest::addRow("%s strip", mode)
            << mode << "picStrip" << QPoint(283, 150) << stripKeys << QPoint(283, 140);
    }
    // From (50, 50), Shift+Left and Shift+Down each move ten, ending at (40, 60).
    QTest::newRow("shift steps ten")
        << "optH"
        << "picField" << QPoint(50, 50) << QList<int>{Qt::Key_Left | shift, Qt::Key_Down | shift}
        << QPoint(40, 60);
}

void tst_MainWindowAccessibility::arrowKeysStepAsADrag() {
    QFETCH(QString, mode);
    QFETCH(QString, area);
    QFETCH(QPoint, start);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, end);

    MainWindowFixture byKeys;
    byKeys.w().findChild<QRadioButton*>(mode)->click();
    // The click at the start point gives the keyboard run the same starting colour and markers as
    // the drag run. The keys then go straight to the area widget.
    QTest::mouseClick(&byKeys.w(), Qt::LeftButton, {}, start);
    auto* target = byKeys.w().findChild<PickerArea*>(area);
    for (int key : keys)
        QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    const PickerSnapshot keysSnapshot(byKeys);

    MainWindowFixture byDrag;
    byDrag.w().findChild<QRadioButton*>(mode)->click();
    // The drag repeats the start click, then presses there and passes the midpoint before reaching
    // the end point.
    QTest::mouseClick(&byDrag.w(), Qt::LeftButton, {}, start);
    QTest::mousePress(&byDrag.w(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&byDrag.w(), (start + end) / 2);
    QTest::mouseMove(&byDrag.w(), end);
    QTest::mouseRelease(&byDrag.w(), Qt::LeftButton, {}, end);
    const PickerSnapshot dragSnapshot(byDrag);

    // This fails only if the markers are still at the start point, so two runs that both did
    // nothing cannot pass as equal.
    QVERIFY(keysSnapshot.texts != PickerSnapshot(byKeys).texts || keysSnapshot.circle != start ||
            keysSnapshot.ticks != start.y());
    compareSnapshots(keysSnapshot, dragSnapshot);
}

void tst_MainWindowAccessibility::stepsStopAtTheEdges() {
    MainWindowFixture f;
    auto* field = f.w().findChild<PickerArea*>("picField");
    // Clicking near the field's top-right and stepping ten right and ten up overshoots, so both
    // coordinates clamp. x goes from 272 to 265 and y from 2 to 10, where saturation and
    // brightness read 100.
    QTest::mouseClick(&f.w(), Qt::LeftButton, {}, QPoint(262, 12));
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Up, Qt::ShiftModifier);
    const PickerState& state = f.w().picker().state();
    QCOMPARE(QPoint(state.FieldMarkerX, state.FieldMarkerY), QPoint(265, 10));
    QCOMPARE(f.ui().txtS->text(), QString("100"));
    QCOMPARE(f.ui().txtB->text(), QString("100"));
    // At the edge a further step changes nothing.
    const PickerSnapshot atEdge(f);
    // step reports false when clamping leaves nothing to move, and the snapshot taken before must
    // still match.
    QVERIFY(!field->step(1, -1));
    compareSnapshots(PickerSnapshot(f), atEdge);

    auto* strip = f.w().findChild<PickerArea*>("picStrip");
    // One plus thirty Shift+Down presses ask for 310 rows, far past the end, so the strip row
    // stops at 265 with hue 0.
    QTest::keyClick(strip, Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(strip, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.w().picker().stripRow(), 265);
    QCOMPARE(f.ui().txtH->text(), QString("0"));
}

void tst_MainWindowAccessibility::stripValueSetFromOutside() {
    MainWindowFixture f;
    QAccessibleValueInterface* value =
        accessible(f.w().findChild<PickerArea*>("picStrip"))->valueInterface();
    // In the default hue mode, 120 lands in the hue box unchanged. A huge value clamps to the 360
    // maximum, and text that is not a number leaves the hue where it was.
    value->setCurrentValue(120);
    QCOMPARE(f.ui().txtH->text(), QString("120"));
    QCOMPARE(value->currentValue().toInt(), 120);
    value->setCurrentValue(1e9);
    QCOMPARE(f.ui().txtH->text(), QString("360"));
    value->setCurrentValue(QStringLiteral("not a number"));
    QCOMPARE(f.ui().txtH->text(), QString("360"));
}

void tst_MainWindowAccessibility::hitTestFindsTheField() {
    MainWindowFixture f;
    // childAt takes global coordinates, so the window-local points are mapped first. Each hit must
    // resolve to the picker area's own interface.
    QAccessibleInterface* window = accessible(&f.w());
    const QPoint field = f.w().mapToGlobal(QPoint(138, 138));
    QAccessibleInterface* found = window->childAt(field.x(), field.y());
    QVERIFY(found);
    QCOMPARE(found->object(), f.w().findChild<PickerArea*>("picField"));
    const QPoint strip = f.w().mapToGlobal(QPoint(284, 100));
    found = window->childAt(strip.x(), strip.y());
    QVERIFY(found);
    QCOMPARE(found->object(), f.w().findChild<PickerArea*>("picStrip"));
    // The pointer still reaches the window underneath.
    QTest::mouseClick(&f.w(), Qt::LeftButton, {}, QPoint(138, 138));
    // The click is sent to the window itself, not to the area, and must still move the field
    // marker to the clicked x.
    QCOMPARE(f.w().picker().state().FieldMarkerX, 138);
}

void tst_MainWindowAccessibility::tabWalkStaysOnWhatShows_data() {
    QTest::addColumn<bool>("tall");
    QTest::newRow("short") << false;
    QTest::newRow("with the scheme row") << true;
}

void tst_MainWindowAccessibility::tabWalkStaysOnWhatShows() {
    QFETCH(bool, tall);
    MainWindowFixture f;
    if (tall)
        f.ui().cmdColorScheme->click();
    auto* field = f.w().findChild<PickerArea*>("picField");
    field->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE waits because focus can land only once the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    QStringList walk;
    // At most 60 presses are made, so a chain that never returns to the field ends the loop
    // instead of hanging. Every control reached must lie wholly inside the window.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == field)
            break;
        walk << focus->objectName();
        const QRect area(focus->mapTo(&f.w(), QPoint(0, 0)), focus->size());
        QVERIFY2(f.w().rect().contains(area), qPrintable(focus->objectName()));
    }
    const QStringList expected{
        "picStrip",       "cmdHistoryAdd", "odcColors",      "optH",       "txtH",      "txtRed",
        "txtCyan",        "txtS",          "txtGreen",       "txtMagenta", "txtB",      "txtBlue",
        "txtYellow",      "cbFullSync",    "txtK",           "UpDown1",    "imgTarget", "chkWeb",
        "txtColorHexRGB", "lblCopy",       "cmdColorScheme", "cmdAbout",   "cmdClose"};
    // cmdLaunch, the ">" button, joins the end of the chain only when the scheme row shows.
    QCOMPARE(walk, tall ? expected + QStringList{"cmdLaunch"} : expected);
    // The stores below the window never take the focus.
    for (QWidget* holder : std::initializer_list<QWidget*>{f.ui().txtColor, f.ui().imgDummy})
        QCOMPARE(holder->focusPolicy(), Qt::NoFocus);

    // Collapsing the row moves the focus off ">" onto a control that shows.
    if (tall) {
        // With focus on cmdLaunch, collapsing the row must move focus elsewhere and drop the
        // button's focus policy, so Tab can no longer reach it.
        f.ui().cmdLaunch->setFocus(Qt::TabFocusReason);
        f.ui().cmdColorScheme->click();
        QVERIFY(QApplication::focusWidget() != f.ui().cmdLaunch);
        QCOMPARE(f.ui().cmdLaunch->focusPolicy(), Qt::NoFocus);
    }
}

void tst_MainWindowAccessibility::keysOnCopyAndUpDown() {
    MainWindowFixture f;
    auto& ui = f.ui();
    ui.txtColorHexRGB->setText("123456");
    // Clearing the clipboard first proves that the Space key itself did the copy. The accessible
    // press action must then give the same text.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(ui.lblCopy, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("123456"));
    accessible(ui.lblCopy)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("123456"));

    const int before = ui.UpDown1->Value();
    // Pressing Up from 1 and Down otherwise ensures the value changes. frCross must show exactly
    // when the value is 2, and the accessible value must track Value().
    QTest::keyClick(ui.UpDown1, before == 1 ? Qt::Key_Up : Qt::Key_Down);
    QVERIFY(ui.UpDown1->Value() != before);
    QCOMPARE(ui.frCross->isVisibleTo(&f.w()), ui.UpDown1->Value() == 2);
    QCOMPARE(accessible(ui.UpDown1)->valueInterface()->currentValue().toInt(), ui.UpDown1->Value());
}

QTEST_MAIN(tst_MainWindowAccessibility)
#include "tst_MainWindowAccessibility.moc"
