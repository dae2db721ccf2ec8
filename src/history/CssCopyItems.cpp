// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CssCopyItems.h"

#include "OwnerDrawComboList.h"
#include "color/ColorFormats.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace tinqua::history {

namespace {

// Where an item goes: the menu itself or one of its submenus.
enum class Group { Menu, MoreCss, Other };

// Each item pairs an untranslated caption, which is passed through tr() only when the menu is
// built, with the format handed to ColorFormats::formatColor and the group that decides where the
// action goes.
struct Item {
    const char* caption;
    ColorFormats::Format format;
    Group group;
};

// They continue the numbering of the four classic items (mnuCopyas_0..3).
constexpr int kFirstIndex = 4;
// The array's order matters: an item's index here becomes both its object name suffix and the
// index passed to copy, so inserting an item renumbers the object names of all later ones.
constexpr std::array<Item, 14> kItems{{
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS RGB (rgb(# # #))"),
     ColorFormats::Format::Rgb, Group::Menu},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS HSL (hsl(# #% #%))"),
     ColorFormats::Format::Hsl, Group::Menu},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS OKLCH (oklch(#% # #))"),
     ColorFormats::Format::Oklch, Group::Menu},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS HWB (hwb(# #% #%))"),
     ColorFormats::Format::Hwb, Group::MoreCss},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CIE Lab, D50 (lab(# # #))"),
     ColorFormats::Format::Lab, Group::MoreCss},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CIE LCh, D50 (lch(# # #))"),
     ColorFormats::Format::Lch, Group::MoreCss},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "OKLab (oklab(#% # #))"),
     ColorFormats::Format::Oklab, Group::MoreCss},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CIE XYZ, D65 (color(xyz-d65 # # #))"),
     ColorFormats::Format::Xyz, Group::MoreCss},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "Hex without # (RRGGBB)"),
     ColorFormats::Format::HexPlain, Group::Other},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "Upper-Case Hex (#RRGGBB)"),
     ColorFormats::Format::HexUpper, Group::Other},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "HSV (hsv(# #% #%))"),
     ColorFormats::Format::Hsv, Group::Other},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CMYK (cmyk(#% #% #% #%))"),
     ColorFormats::Format::Cmyk, Group::Other},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "Decimal RGB (RRGGBB as a number)"),
     ColorFormats::Format::RgbInt, Group::Other},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "Windows COLORREF (BBGGRR as a number)"),
     ColorFormats::Format::Decimal, Group::Other},
}};

} // namespace

CssCopyItems::CssCopyItems(QMenu* copyAsMenu, OwnerDrawComboList* list, QObject* parent)
    : QObject(parent), list_(list) {
    // The separator sets the new items apart from whatever copyAsMenu already holds.
    copyAsMenu->addSeparator();
    QMenu* moreCss = nullptr;
    QMenu* other = nullptr;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        QMenu* menu = copyAsMenu;
        if (kItems[i].group == Group::MoreCss) {
            // A submenu is created only when the first item of its group is met, so its place in
            // copyAsMenu follows that item's position, and a group with no items adds no empty
            // submenu.
            if (!moreCss) {
                moreCss = copyAsMenu->addMenu(tr("More CSS"));
                moreCss->setObjectName(QStringLiteral("mnuCopyasMoreCss"));
            }
            menu = moreCss;
        } else if (kItems[i].group == Group::Other) {
            if (!other) {
                other = copyAsMenu->addMenu(tr("Other Formats"));
                other->setObjectName(QStringLiteral("mnuCopyasOther"));
            }
            menu = other;
        }
        QAction* item = menu->addAction(tr(kItems[i].caption));
        // The names continue after the classic items: i = 0 gives "mnuCopyas_4" and the last of
        // the fourteen, i = 13, gives "mnuCopyas_17".
        item->setObjectName(QStringLiteral("mnuCopyas_%1").arg(kFirstIndex + int(i)));
        // The index is captured by value, and this object is the connection's context, so the
        // connection is dropped when this object is destroyed.
        connect(item, &QAction::triggered, this, [this, i] { copy(i); });
        items_.push_back(item);
    }
}

void CssCopyItems::copy(std::size_t item) {
    const int selected = list_->ListIndex();
    // A negative index means no entry is selected; the clipboard is then left as it was.
    if (selected < 0)
        return;
    // The data the list holds for the selected entry is formatted with the format of the item that
    // was triggered.
    const std::string text =
        ColorFormats::formatColor(list_->ItemData(selected), kItems[item].format);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

} // namespace tinqua::history
