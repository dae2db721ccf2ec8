// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// "Copy As..." of the history menu also offers the selected entry as CSS
// colour texts: rgb(), hsl() and oklch(), after the four classic formats.

#include <QObject>

#include <array>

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

    const std::array<QAction*, 3>& items() const { return items_; }

private:
    void copy(int item);

    OwnerDrawComboList* list_;
    std::array<QAction*, 3> items_{};
};

} // namespace tinqua::history
