// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Asks for a history file to export to or import from, with the dialog
// settings both routines share.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace tinqua::history {

class clsCommonDialog;

class HistoryFileDialog {
    Q_DECLARE_TR_FUNCTIONS(HistoryFileDialog)

public:
    enum class Purpose { Export, Import };

    // In the user's language, so read when a dialog opens.
    static QString title() { return tr("Select a file: "); }
    static QString filter() { return tr("Color History Files") + QStringLiteral(" (*.tqc)|*.tqc"); }
    static inline const QString kDefaultExt = QStringLiteral("tqc");
    static constexpr std::int32_t kExportFlags =
        0x80006; // explorer, overwrite prompt, hide read-only
    static constexpr std::int32_t kImportFlags = 0x80004; // explorer, hide read-only

    // Sets up dialog for purpose.
    static void prepare(clsCommonDialog& dialog, Purpose purpose);

    // Nothing when the user cancelled; otherwise the file name the dialog
    // returned, which is empty when the dialog failed (reading or writing
    // it then fails).
    static std::optional<QString> askFileName(Purpose purpose, QWidget* owner = nullptr);
};

} // namespace tinqua::history
