// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// "Copy As..." of the history menu also offers the selected entry as colour
// texts for other programs, after the four classic formats: the CSS rgb(),
// hsl() and oklch() in the menu itself, the other CSS forms and the other
// formats each in a submenu of their own, so that the menu stays short.

#include <QObject>

#include <vector>

class QAction;
class QMenu;

namespace tinqua::history {

class OwnerDrawComboList;

class CssCopyItems : public QObject {
    Q_OBJECT
public:
    // Appends the items to copyAsMenu; they copy the entry selected in list.
    // Menu and list outlive this object.
    CssCopyItems(QMenu* copyAsMenu, OwnerDrawComboList* list, QObject* parent = nullptr);

    // Every item, in their order (mnuCopyas_4 first).
    const std::vector<QAction*>& items() const { return items_; }

private:
    void copy(std::size_t item);

    OwnerDrawComboList* list_;
    std::vector<QAction*> items_;
};

} // namespace tinqua::history
