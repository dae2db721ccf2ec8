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

struct Item {
    const char* caption;
    ColorFormats::Format format;
};

// They continue the numbering of the four classic items (mnuCopyas_0..3).
constexpr int kFirstIndex = 4;
constexpr std::array<Item, 3> kItems{{
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS RGB (rgb(# # #))"),
     ColorFormats::Format::Rgb},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS HSL (hsl(# #% #%))"),
     ColorFormats::Format::Hsl},
    {QT_TRANSLATE_NOOP("tinqua::history::CssCopyItems", "CSS OKLCH (oklch(#% # #))"),
     ColorFormats::Format::Oklch},
}};

} // namespace

CssCopyItems::CssCopyItems(QMenu* copyAsMenu, OwnerDrawComboList* list, QObject* parent)
    : QObject(parent), list_(list) {
    copyAsMenu->addSeparator();
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        QAction* item = copyAsMenu->addAction(tr(kItems[i].caption));
        item->setObjectName(QStringLiteral("mnuCopyas_%1").arg(kFirstIndex + int(i)));
        connect(item, &QAction::triggered, this, [this, i] { copy(int(i)); });
        items_[i] = item;
    }
}

void CssCopyItems::copy(int item) {
    const int selected = list_->ListIndex();
    if (selected < 0)
        return;
    const std::string text = ColorFormats::formatColor(
        list_->ItemData(selected), kItems[static_cast<std::size_t>(item)].format);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

} // namespace tinqua::history
