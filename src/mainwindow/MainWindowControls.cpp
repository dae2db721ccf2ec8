// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "MainWindowControls.h"

#include "CaptionFit.h"
#include "Twips.h"
#include "history/OwnerDrawComboList.h"
#include "sampling/ToolPictures.h"
#include "sampling/UpDownControl.h"
#include "shell/ShellPictures.h"
#include "widgets/InvisiblePointer.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace tinqua {

namespace {

// Names the widget and places it from a rectangle in twips, relative to its parent. It returns the
// same pointer typed as the caller's widget, so making, naming and placing fit in one expression.
// {480, 0, 405, 285} is x 480, y 0, width 405, height 285 twips, each converted by twipsRect.
template <typename Widget> Widget* place(Widget* widget, const char* name, QRect twips) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return widget;
}

// A maxLength of zero or less keeps Qt's default limit, as txtColor does. Zeroed text margins
// leave the whole designed width for the text.
QLineEdit* textBox(QWidget* parent, const char* name, QRect twips, const QString& text,
                   const QString& toolTip, int maxLength) {
    auto* box = place(new QLineEdit(text, parent), name, twips);
    box->setToolTip(toolTip);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

// An empty tool tip, the default, leaves the label without a tip.
QLabel* label(QWidget* parent, const char* name, QRect twips, const QString& text,
              const QString& toolTip = {}) {
    auto* result = place(new QLabel(text, parent), name, twips);
    result->setToolTip(toolTip);
    return result;
}

// A filled shape or swatch: a plain frame showing its background colour.
QFrame* filledShape(QWidget* parent, const char* name, QRect twips, const QColor& fill) {
    auto* shape = place(new QFrame(parent), name, twips);
    // Without automatic fill the frame paints no background, and the palette's Window colour would
    // never show.
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, fill);
    shape->setPalette(palette);
    return shape;
}

// A borderless container. Its children's twips rectangles are measured from its corner, not the
// window's.
QFrame* plainFrame(QWidget* parent, const char* name, QRect twips) {
    auto* frame = place(new QFrame(parent), name, twips);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// Built through label() so it is named, placed and tipped the same way, with no text and the
// picture centred.
QLabel* image(QWidget* parent, const char* name, QRect twips, const QPixmap& picture,
              const QString& toolTip = {}) {
    auto* result = label(parent, name, twips, {}, toolTip);
    result->setPixmap(picture);
    result->setAlignment(Qt::AlignCenter);
    return result;
}

// Text after the tab is drawn in the menu's shortcut column. No key sequence is set on the action.
QAction* menuItem(QMenu* menu, const char* name, const QString& caption,
                  const QString& shortcutHint, bool enabled) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // The keys themselves are handled by the main window; the menu only shows them.
    if (!shortcutHint.isEmpty())
        action->setText(caption + '\t' + shortcutHint);
    action->setEnabled(enabled);
    return action;
}

QCursor makeInvisibleCursor() {
    return widgets::invisiblePointer();
}

} // namespace

// Every control is a child of window or of one of its frames, so Qt's parent ownership deletes
// them with the window. Each frame is made before the controls placed in it. Every pointer member
// is assigned here.
MainWindowControls::MainWindowControls(QWidget* window) {
    // The design's small dialog font: text fits the boxes as they were drawn.
    // Set before the controls exist: each takes it as it is made, instead of
    // every control being told of it afterwards.
    QFont designFont = window->font();
    designFont.setPixelSize(11);
    window->setFont(designFont);

    // Swatch, history button and list.
    lblSelColor = label(window, "lblSelColor", {4440, 120, 540, 435}, {});
    // Fill is needed for the palette's Window colour to be painted.
    lblSelColor->setAutoFillBackground(true);
    QPalette swatch = lblSelColor->palette();
    swatch.setColor(QPalette::Window, Qt::red);
    lblSelColor->setPalette(swatch);
    lblSelColor->setFrameShape(QFrame::Box);
    cmdHistoryAdd = place(new QPushButton(">>", window), "cmdHistoryAdd", {4470, 690, 495, 255});
    cmdHistoryAdd->setToolTip(tr("Add to history"));
    odcColors =
        place(new history::OwnerDrawComboList(window), "odcColors", {5040, 120, 2055, 1785});
    odcColors->setToolTip(tr("Right-click for Options / Double-click to set color"));

    // Colour boxes.
    Frame2 = plainFrame(window, "Frame2", {4560, 2040, 2535, 1395});
    // Three digits, like the RGB boxes: a fourth is refused.
    txtH = textBox(Frame2, "txtH", {480, 0, 405, 285}, "0", tr("Hue"), 3);
    txtS = textBox(Frame2, "txtS", {480, 360, 405, 285}, "100", tr("Saturation"), 3);
    txtB = textBox(Frame2, "txtB", {480, 720, 405, 285}, "100", tr("Brightness"), 3);
    lblH = label(Frame2, "lblH", {900, 30, 105, 165}, QString::fromUtf8("\u00b0"));
    lblS = label(Frame2, "lblS", {900, 390, 165, 195}, "%");
    lblBB = label(Frame2, "lblBB", {900, 750, 195, 255}, "%");
    // The units' design font is Arial; where it is only an alias, the families
    // drawn to its measures follow, and Qt takes the first one installed.
    const QStringList unitsFamilies{"Arial",     "Liberation Sans", "Arimo",
                                    "Helvetica", "Nimbus Sans",     "Nimbus Sans L"};
    for (QLabel* unit : {lblH, lblS, lblBB}) {
        // Each unit label takes a copy of its own font with only the families changed, so the
        // 11-pixel size stays.
        QFont units = unit->font();
        units.setFamilies(unitsFamilies);
        unit->setFont(units);
    }
    txtRed = textBox(Frame2, "txtRed", {1320, 0, 405, 285}, "255", tr("Red"), 3);
    txtGreen = textBox(Frame2, "txtGreen", {1320, 360, 405, 285}, "0", tr("Green"), 3);
    txtBlue = textBox(Frame2, "txtBlue", {1320, 720, 405, 285}, "0", tr("Blue"), 3);
    lblR = label(Frame2, "lblR", {1140, 60, 195, 225}, tr("R:"), tr("Red"));
    lblG = label(Frame2, "lblG", {1140, 405, 225, 225}, tr("G:"), tr("Green"));
    // "B:" names two things; the translators see which one.
    lblB = label(Frame2, "lblB", {1140, 750, 195, 225}, tr("B:", "RGB: blue"), tr("Blue"));
    txtCyan = textBox(Frame2, "txtCyan", {2070, -15, 405, 285}, "0", tr("Cyan"), 3);
    txtMagenta = textBox(Frame2, "txtMagenta", {2070, 345, 405, 285}, "100", tr("Magenta"), 3);
    txtYellow = textBox(Frame2, "txtYellow", {2070, 705, 405, 285}, "100", tr("Yellow"), 3);
    txtK = textBox(Frame2, "txtK", {2070, 1065, 405, 285}, "100", tr("K"), 3);
    // The CMYK boxes only display values; the user cannot type into them.
    for (QLineEdit* box : {txtCyan, txtMagenta, txtYellow, txtK})
        box->setReadOnly(true);
    Label4 = label(Frame2, "Label4", {1845, 30, 240, 240}, tr("C:"));
    Label5 = label(Frame2, "Label5", {1845, 390, 240, 195}, tr("M:"));
    Label6 = label(Frame2, "Label6", {1845, 750, 240, 195}, tr("Y:"));
    Label7 = label(Frame2, "Label7", {1845, 1110, 240, 195}, tr("K:"));
    // Radio buttons sharing a parent are exclusive with one another, so this holder makes H, S and
    // B one group, apart from any other buttons.
    Picture1 = place(new QWidget(Frame2), "Picture1", {0, 50, 495, 1095});
    optH = place(new QRadioButton(tr("H:"), Picture1), "optH", {0, 0, 475, 255});
    optS = place(new QRadioButton(tr("S:"), Picture1), "optS", {0, 345, 465, 255});
    optB =
        place(new QRadioButton(tr("B:", "HSB: brightness"), Picture1), "optB", {0, 690, 495, 255});
    optH->setToolTip(tr("Hue"));
    optS->setToolTip(tr("Saturation"));
    optB->setToolTip(tr("Brightness"));
    cbFullSync =
        place(new QCheckBox(tr("Active Sync"), Frame2), "cbFullSync", {0, 1080, 1650, 195});

    // Drag tools.
    UpDown1 = place(new sampling::UpDownControl(window), "UpDown1", {4560, 3480, 360, 510});
    UpDown1->setToolTip(tr("Change picker type"));
    // Two tools to choose from; the target is the one designed to show.
    UpDown1->setRange(1, 2);
    // Both frames take the same rectangle. frCross, made later, lies above frTarget unless one is
    // hidden or raised.
    frTarget = plainFrame(window, "frTarget", {5040, 3480, 540, 585});
    frCross = plainFrame(window, "frCross", {5040, 3480, 540, 585});
    shpTarget = filledShape(frTarget, "shpTarget", {0, 0, 510, 510}, Qt::white);
    shpCross = filledShape(frCross, "shpCross", {0, 0, 510, 510}, Qt::white);
    // Each picture is made after its white shape in the same frame, so it is drawn over the shape.
    imgTarget = image(frTarget, "imgTarget", {0, 0, 510, 510}, sampling::targetToolPixmap(),
                      tr("Drag the bullseye to pick color"));
    imgCross = image(frCross, "imgCross", {0, 0, 510, 510}, sampling::crossToolPixmap(),
                     tr("Drag the bullseye to pick color"));
    Label9 =
        label(window, "Label9", {5760, 3540, 1335, 375}, tr("Drag target icon over desired color"));
    Label9->setWordWrap(true);
    // Both sizes come from the 11-pixel window font: chkWeb gets 10 and Label9 gets 9.
    QFont smaller = Label9->font();
    smaller.setPixelSize(10);
    QFont smallest = smaller;
    smallest.setPixelSize(9);
    Label9->setFont(smallest);

    // Bottom row.
    chkWeb = place(new QCheckBox(tr("Only web colors"), window), "chkWeb", {120, 4080, 1485, 195});
    chkWeb->setFont(smaller);
    Label10 = label(window, "Label10", {2280, 4110, 555, 225}, tr("Hex:  #"));
    // Six characters hold a hex triple such as "FF0000"; a seventh is refused.
    txtColorHexRGB = textBox(window, "txtColorHexRGB", {2880, 4080, 705, 285}, "FF0000", {}, 6);
    const QString copy = tr("copy");
    lblCopy = label(window, "lblCopy", {3720, 4080, 375, 255}, copy);
    // A translated caption may take the room up to the Scheme button (at 4320
    // twips, a pixel kept free), CaptionFit does the rest; "copy" keeps its
    // designed place.
    if (copy != QLatin1String("copy") && !CaptionFit::showsWhole(lblCopy))
        lblCopy->resize(twipsToPixels(4320 - 15) - lblCopy->x(), lblCopy->height());
    // Blue text and a pointing-hand cursor make the label look clickable.
    QPalette blue = lblCopy->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblCopy->setPalette(blue);
    lblCopy->setCursor(Qt::PointingHandCursor);
    cmdColorScheme =
        place(new QPushButton(tr("Scheme"), window), "cmdColorScheme", {4320, 4080, 735, 300});
    cmdColorScheme->setToolTip(tr("Display Color Scheme"));
    cmdColorScheme->setIcon(ShellPictures::programIcon());
    cmdColorScheme->setIconSize(QSize(12, 12));
    cmdAbout = place(new QPushButton(tr("About"), window), "cmdAbout", {5280, 4080, 855, 300});
    cmdClose = place(new QPushButton(tr("Close"), window), "cmdClose", {6240, 4080, 855, 300});

    // Scheme row.
    Frame1 = place(new QGroupBox(tr("  Color Scheme"), window), "Frame1", {-120, 4500, 8055, 1095});
    // Eight boxes at x = 360 + 840·i: i = 3 gives 1440 and the name "picColorScheme_3". The last,
    // at 6240, is 615 wide instead of 735, so it ends at 6855, before cmdLaunch at 7080.
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "picColorScheme_" + QByteArray::number(i);
        picColorScheme[static_cast<std::size_t>(i)] =
            label(Frame1, name.constData(), {360 + 840 * i, 360, i == 7 ? 615 : 735, 375}, {});
        QLabel* box = picColorScheme[static_cast<std::size_t>(i)];
        // Filled so each box's palette colour shows, inside a sunken panel border.
        box->setAutoFillBackground(true);
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
    }
    // Only the first and last boxes carry tips.
    picColorScheme[0]->setToolTip(tr("Selected Color"));
    picColorScheme[7]->setToolTip(tr("Inverted Color"));
    cmdLaunch = place(new QPushButton(">", Frame1), "cmdLaunch", {7080, 120, 135, 735});

    // Holders, below the visible area.
    txtColor = textBox(window, "txtColor", {2040, 6360, 825, 285}, "16777215", {}, 0);
    Label8 = label(window, "Label8", {1320, 6360, 495, 195}, tr("Long:"));
    // The array holds one slot, filled from the program icon at 32 pixels.
    imgIcon[0] =
        image(window, "imgIcon_0", {120, 6240, 480, 480}, ShellPictures::programIcon().pixmap(32));
    imgDummy = image(window, "imgDummy", {720, 5760, 480, 480}, sampling::targetToolPixmap());
    imgDummyCross =
        image(window, "imgDummyCross", {1440, 5760, 480, 480}, sampling::crossToolPixmap());
    Frame3 = plainFrame(window, "Frame3", {3600, 6000, 540, 585});
    shpPicker = filledShape(Frame3, "shpPicker", {0, 0, 510, 510}, Qt::white);
    imgPicker = image(Frame3, "imgPicker", {0, 0, 510, 510}, sampling::targetToolPixmap(),
                      tr("Drag the bullseye to pick color"));
    imgDummyPicker =
        image(window, "imgDummyPicker", {2400, 5760, 240, 240}, sampling::targetToolPixmap());

    // Popup menu.
    mnuPopUp = new QMenu(tr("PopupMenu"), window);
    mnuPopUp->setObjectName("mnuPopUp");
    mnuExport = menuItem(mnuPopUp, "mnuExport", tr("Export History"), tr("Ctrl+S"), true);
    mnuImport = menuItem(mnuPopUp, "mnuImport", tr("Import History"), tr("Ctrl+O"), true);
    mnuPopUp->addSeparator();
    // Set Color, Delete Color and Launch start disabled; the other items start enabled.
    mnuSetColor = menuItem(mnuPopUp, "mnuSetColor", tr("Set Color"), tr("Ctrl+P"), false);
    mnuDeleteHistoryItem =
        menuItem(mnuPopUp, "mnuDeleteHistoryItem", tr("Delete Color"), tr("Del"), false);
    mnuClearHistory = menuItem(mnuPopUp, "mnuClearHistory", tr("Clear History"), {}, true);
    mnuPopUp->addSeparator();
    mnuColorScheme =
        menuItem(mnuPopUp, "mnuColorScheme", tr("Launch Remote Color Scheme"), tr("Ctrl+Q"), false);
    mnuPopUp->addSeparator();
    // The submenu returned by addMenu belongs to mnuPopUp.
    mnuCopyasmain = mnuPopUp->addMenu(tr("Copy As..."));
    mnuCopyasmain->setObjectName("mnuCopyasmain");
    // QT_TR_NOOP only marks the captions for the translation tools. tr() below translates them
    // when the loop runs, in this class's context.
    const char* copyCaptions[] = {QT_TR_NOOP("Standard Hex Format (#RRGGBB)"),
                                  QT_TR_NOOP("Inverted Hex Format (BBGGRR)"),
                                  QT_TR_NOOP("RGB (#, #, #)"), QT_TR_NOOP("Long Value (#)")};
    for (int i = 0; i < 4; ++i) {
        // The four actions are named mnuCopyas_0 to mnuCopyas_3, in caption order.
        const QByteArray name = "mnuCopyas_" + QByteArray::number(i);
        mnuCopyas[static_cast<std::size_t>(i)] =
            menuItem(mnuCopyasmain, name.constData(), tr(copyCaptions[i]), {}, true);
    }
    mnuPopUp->addSeparator();
    mnuAutoSave = menuItem(mnuPopUp, "mnuAutoSave", tr("Save History on Exit"), {}, true);
    // Checkable but unchecked here.
    mnuAutoSave->setCheckable(true);

    // Kept in the struct so it is made once, with the controls.
    invisibleCursor = makeInvisibleCursor();
}

} // namespace tinqua
