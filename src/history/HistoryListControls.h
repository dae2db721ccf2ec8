// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's controls the history list works with; their object
// names in the main window are the member names.

#include <array>

class QAction;
class QMenu;
class QPushButton;

namespace tinqua::history {

class OwnerDrawComboList;

struct HistoryListControls {
    OwnerDrawComboList* odcColors = nullptr;
    QPushButton* cmdHistoryAdd = nullptr;
    // The popup menu of the list and its items.
    QMenu* mnuPopUp = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuSetColor = nullptr;
    QAction* mnuDeleteHistoryItem = nullptr;
    QAction* mnuClearHistory = nullptr;
    QAction* mnuColorScheme = nullptr;
    QMenu* mnuCopyasmain = nullptr;
    std::array<QAction*, 4> mnuCopyas{};
    QAction* mnuAutoSave = nullptr;
};

} // namespace tinqua::history
