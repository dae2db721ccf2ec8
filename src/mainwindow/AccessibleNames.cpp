// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "AccessibleNames.h"

#include "AccessibleWidgets.h"
#include "color/modNamedColors.h"
#include "frmTinqua.h"
#include "history/OwnerDrawComboList.h"
#include "picker/PickerArea.h"
#include "sampling/DragToolKeys.h"
#include "sampling/UpDownControl.h"
#include "widgets/SwatchColor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tinqua {

namespace {

// Packs the lowest byte first, then the second and the third, as two lower-case hex digits each,
// and drops the top byte. For 0x00FF0000 the bytes read 0, 0 and 0xff, giving "0000ff".
QString hexOf(ColorRef color) {
    return QString::asprintf("%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                             (color >> 16) & 0xFF);
}

// What each scheme swatch of the row shows, left to right.
const char* const kSchemeNames[] = {
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Selected color"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Darker"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Lighter"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Much darker"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Darker inverted"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Much lighter inverted"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Lighter inverted"),
    QT_TRANSLATE_NOOP("tinqua::AccessibleNames", "Inverted")};

// The focus leaves a control that went out of sight for the next one that takes it.
void moveFocusOn(QWidget* from) {
    // Walks the focus chain from the widget after the one leaving and stops when it comes round to
    // that widget again, so a chain with no other candidate ends instead of looping.
    for (QWidget* next = from->nextInFocusChain(); next && next != from;
         next = next->nextInFocusChain()) {
        // A candidate must accept Tab focus and be visible and enabled; the first one found takes
        // the focus with the Tab reason.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // With no candidate in the whole chain, the focus is dropped rather than left on a control
    // that cannot be seen.
    from->clearFocus();
}

// Renames only when the text differs, so a palette change that leaves a swatch's colour as it was
// sets no name.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

// Parented to the window, so it is deleted with it. The factory is installed before any role is
// given, and orderFocus records the Tab chain before focusOnlyWhatShows reads it, so these calls
// must keep their order.
AccessibleNames::AccessibleNames(frmTinqua& window, picker::PickerController& picker,
                                 sampling::DragTools& tools)
    : QObject(&window), window_(window),
      field_(new picker::PickerArea(picker::PickerArea::Field, picker)),
      strip_(new picker::PickerArea(picker::PickerArea::Strip, picker)) {
    AccessibleWidgets::install();
    MainWindowControls& ui = window.ui;
    new sampling::DragToolKeys(tools, ui.imgTarget, ui.imgCross, this);
    nameControls();
    nameSwatches();
    orderFocus();
    // Watching the window itself lets eventFilter recompute which controls take the focus after
    // every resize.
    window.installEventFilter(this);
    focusOnlyWhatShows();
}

QString AccessibleNames::selectedSwatchName(ColorRef color) {
    const QString hex = hexOf(color);
    QString name = tr("Selected color %1").arg(hex);
    // An empty line means the hex has no named colour, and the name stays "Selected color" and the
    // hex; otherwise the name taken from that line follows after a comma.
    const std::string line = modNamedColors::FindNamedColor(hex.toStdString());
    if (!line.empty())
        name += ", " + QString::fromLatin1(modNamedColors::NamedColorName(line));
    return name;
}

QString AccessibleNames::schemeSwatchName(int index, ColorRef color) {
    // An index outside the eight names gives the hex alone. The names were marked in this class's
    // translation context, so tr finds them here: index 1 with 0x7f7f7f gives "Darker, 7f7f7f".
    if (index < 0 || index >= static_cast<int>(std::size(kSchemeNames)))
        return hexOf(color);
    return tr(kSchemeNames[index]) + ", " + hexOf(color);
}

void AccessibleNames::nameControls() {
    MainWindowControls& ui = window_.ui;
    // Each box by its full name: "B:" is Brightness beside txtH's column and
    // Blue beside the RGB boxes.
    const QPair<QLineEdit*, const char*> boxes[] = {{ui.txtH, QT_TR_NOOP("Hue")},
                                                    {ui.txtS, QT_TR_NOOP("Saturation")},
                                                    {ui.txtB, QT_TR_NOOP("Brightness")},
                                                    {ui.txtRed, QT_TR_NOOP("Red")},
                                                    {ui.txtGreen, QT_TR_NOOP("Green")},
                                                    {ui.txtBlue, QT_TR_NOOP("Blue")},
                                                    {ui.txtCyan, QT_TR_NOOP("Cyan")},
                                                    {ui.txtMagenta, QT_TR_NOOP("Magenta")},
                                                    {ui.txtYellow, QT_TR_NOOP("Yellow")},
                                                    {ui.txtK, QT_TR_NOOP("Black")},
                                                    {ui.txtColorHexRGB, QT_TR_NOOP("Hex color")},
                                                    {ui.txtColor, QT_TR_NOOP("Color value")}};
    // QT_TR_NOOP only marks the names; tr translates them here, when the boxes are named.
    for (const auto& [box, name] : boxes)
        box->setAccessibleName(tr(name));
    // The labels also give the labelled-by relation.
    const QPair<QLabel*, QWidget*> buddies[] = {
        {ui.lblR, ui.txtRed},    {ui.lblG, ui.txtGreen},          {ui.lblB, ui.txtBlue},
        {ui.Label4, ui.txtCyan}, {ui.Label5, ui.txtMagenta},      {ui.Label6, ui.txtYellow},
        {ui.Label7, ui.txtK},    {ui.Label10, ui.txtColorHexRGB}, {ui.Label8, ui.txtColor}};
    // setBuddy links each label to its box, giving the relation and letting any mnemonic in the
    // label's text move the focus to the box.
    for (const auto& [label, box] : buddies)
        label->setBuddy(box);

    ui.optH->setAccessibleName(tr("Hue mode"));
    ui.optS->setAccessibleName(tr("Saturation mode"));
    ui.optB->setAccessibleName(tr("Brightness mode"));
    ui.cmdHistoryAdd->setAccessibleName(tr("Add to history"));
    ui.odcColors->setAccessibleName(tr("Color history"));
    ui.cmdLaunch->setAccessibleName(tr("Open a color scheme window"));
    ui.cmdColorScheme->setAccessibleName(tr("Scheme"));

    // The up-down control is given Tab focus and filtered so that eventFilter can turn Up and Down
    // into steps of its value.
    ui.UpDown1->setAccessibleName(tr("Change picker type"));
    ui.UpDown1->setFocusPolicy(Qt::TabFocus);
    ui.UpDown1->installEventFilter(this);
    // The roles first: naming a control may make its interface at once.
    for (QLabel* picture : {ui.imgTarget, ui.imgCross})
        AccessibleWidgets::setPressable(picture, QAccessible::Button);
    AccessibleWidgets::setPressable(ui.lblCopy, QAccessible::Link);
    for (QLabel* picture : {ui.imgTarget, ui.imgCross}) {
        picture->setAccessibleName(tr("Pick a color from the screen"));
        picture->setAccessibleDescription(
            tr("Drag it over a color, or press Space to pick the color under the pointer; "
               "the arrow keys move the pointer"));
    }
    ui.lblCopy->setAccessibleName(tr("Copy hex color"));
    // Tab focus lets the copy link be reached; its key presses, including the Space its press
    // action sends, reach eventFilter, which copies the hex.
    ui.lblCopy->setFocusPolicy(Qt::TabFocus);
    ui.lblCopy->installEventFilter(this);

    // The stores below the visible area never take the focus.
    for (QWidget* holder :
         std::initializer_list<QWidget*>{ui.txtColor, ui.imgIcon[0], ui.imgDummy, ui.imgDummyCross,
                                         ui.imgPicker, ui.imgDummyPicker, ui.Frame3})
        holder->setFocusPolicy(Qt::NoFocus);
}

void AccessibleNames::nameSwatches() {
    MainWindowControls& ui = window_.ui;
    // The selected swatch is named from its present colour, then watched so that a palette change
    // renames it.
    setName(ui.lblSelColor, selectedSwatchName(widgets::swatchColor(ui.lblSelColor)));
    ui.lblSelColor->installEventFilter(this);
    // The colour's name comes with the caption, once the named colours are read.
    connect(&window_, &QWidget::windowTitleChanged, this, [this] {
        setName(window_.ui.lblSelColor,
                selectedSwatchName(widgets::swatchColor(window_.ui.lblSelColor)));
    });
    // Each scheme swatch's index picks its entry in the scheme names, so the row's order must
    // match theirs.
    for (std::size_t i = 0; i < ui.picColorScheme.size(); ++i) {
        QLabel* swatch = ui.picColorScheme[i];
        swatch->installEventFilter(this);
        setName(swatch, schemeSwatchName(static_cast<int>(i), widgets::swatchColor(swatch)));
    }
}

void AccessibleNames::orderFocus() {
    MainWindowControls& ui = window_.ui;
    // Reading order: the picker, then the right-hand column top to bottom
    // and each row of the boxes left to right, then the bottom row and the
    // scheme row.
    const QWidget* order[] = {
        field_,       strip_,        ui.cmdHistoryAdd,  ui.odcColors, ui.optH,
        ui.txtH,      ui.txtRed,     ui.txtCyan,        ui.optS,      ui.txtS,
        ui.txtGreen,  ui.txtMagenta, ui.optB,           ui.txtB,      ui.txtBlue,
        ui.txtYellow, ui.cbFullSync, ui.txtK,           ui.UpDown1,   ui.imgTarget,
        ui.imgCross,  ui.chkWeb,     ui.txtColorHexRGB, ui.lblCopy,   ui.cmdColorScheme,
        ui.cmdAbout,  ui.cmdClose,   ui.cmdLaunch};
    // Links each control to the next, so Tab walks the list from the field to cmdLaunch.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    // The policy kept is the one each control has now, after nameControls gave UpDown1 and lblCopy
    // Tab focus; focusOnlyWhatShows gives it back whenever the control shows again.
    for (const QWidget* widget : order)
        focusChain_.append({const_cast<QWidget*>(widget), widget->focusPolicy()});
}

void AccessibleNames::focusOnlyWhatShows() {
    const QRect client = window_.rect();
    for (const auto& [widget, policy] : focusChain_) {
        // Controls already deleted read as null through their guarded pointers and are skipped.
        if (!widget)
            continue;
        // The control's rectangle in window coordinates must lie wholly inside the window: in a
        // window 400 pixels wide, a 20-pixel control at x 390 reaches 410 and takes no focus until
        // the window widens.
        const QRect area(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
        const bool shows = client.contains(area);
        widget->setFocusPolicy(shows ? policy : Qt::NoFocus);
        if (!shows && widget->hasFocus())
            moveFocusOn(widget);
    }
}

bool AccessibleNames::eventFilter(QObject* watched, QEvent* event) {
    MainWindowControls& ui = window_.ui;
    if (watched == &window_) {
        if (event->type() == QEvent::Resize)
            focusOnlyWhatShows();
        // Returning false lets the window handle its resize as usual.
        return false;
    }
    // Renames a swatch whose palette changed; the event is passed on as well.
    if (event->type() == QEvent::PaletteChange) {
        if (watched == ui.lblSelColor)
            setName(ui.lblSelColor, selectedSwatchName(widgets::swatchColor(ui.lblSelColor)));
        for (std::size_t i = 0; i < ui.picColorScheme.size(); ++i)
            if (watched == ui.picColorScheme[i])
                setName(ui.picColorScheme[i],
                        schemeSwatchName(static_cast<int>(i),
                                         widgets::swatchColor(ui.picColorScheme[i])));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Space, Return and Enter on the copy link copy the hex, and the key is consumed.
    if (watched == ui.lblCopy &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        window_.CopyHexToClipboard();
        return true;
    }
    if (watched == ui.UpDown1 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // Up adds 1 and Down subtracts 1; the key goes no further.
        ui.UpDown1->setValue(ui.UpDown1->Value() + (key == Qt::Key_Up ? 1 : -1));
        return true;
    }
    return false;
}

} // namespace tinqua
