// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryFileDialog.h"

#include "clsCommonDialog.h"

namespace tinqua::history {

void HistoryFileDialog::prepare(clsCommonDialog& dialog, Purpose purpose) {
    dialog.setDialogTitle(title());
    dialog.setDefaultExt(kDefaultExt);
    dialog.setFilter(filter());
    dialog.setFlags(purpose == Purpose::Export ? kExportFlags : kImportFlags);
}

std::optional<QString> HistoryFileDialog::askFileName(Purpose purpose, QWidget* owner) {
    clsCommonDialog dialog;
    prepare(dialog, purpose);
    dialog.setOwnerHandle(owner);
    const std::int32_t result = purpose == Purpose::Export ? dialog.ShowSave() : dialog.ShowOpen();
    if (result == 0)
        return std::nullopt;
    return dialog.FileName();
}

} // namespace tinqua::history
