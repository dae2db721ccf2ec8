// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Asks for a history file to export to or import from, with the dialog
// settings both routines share. Besides the history file the type lists
// offer the palette formats other programs read; the history file stays
// first and chosen.

#include "PaletteFormat.h"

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

    struct Choice {
        QString fileName;
        // What to write: the name's extension where it names a type (the
        // chosen type where that has the same extension), else the chosen type.
        PaletteFormat format = PaletteFormat::HistoryFile;
    };

    // In the user's language, so read when a dialog opens.
    static QString title() { return tr("Select a file: "); }
    // The type list: description and pattern pairs separated by "|".
    static QString filter(Purpose purpose);
    // The type list's description of format.
    static QString description(PaletteFormat format);
    static inline const QString kDefaultExt = QStringLiteral("tqc");
    static constexpr std::int32_t kExportFlags =
        0x80006; // explorer, overwrite prompt, hide read-only
    static constexpr std::int32_t kImportFlags = 0x80004; // explorer, hide read-only

    // Sets up dialog for purpose.
    static void prepare(clsCommonDialog& dialog, Purpose purpose);

    // Nothing when the user cancelled; otherwise the file name the dialog
    // returned, which is empty when the dialog failed (reading or writing
    // it then fails), and the type to write.
    static std::optional<Choice> askFile(Purpose purpose, QWidget* owner = nullptr);
    static std::optional<QString> askFileName(Purpose purpose, QWidget* owner = nullptr);

    // The type a chosen name and the type list's 1-based index mean (see Choice).
    static PaletteFormat chosenFormat(Purpose purpose, const QString& fileName, int filterIndex);
};

} // namespace tinqua::history
