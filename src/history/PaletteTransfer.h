// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Palette files between the program and the user: which reader a file
// needs, the history entries an imported palette gives, writing an export
// whole or not at all, and the messages that tell the user what happened.

#include "HistoryEntries.h"
#include "PaletteFormat.h"
#include "PaletteReader.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;

namespace tinqua::history {

class PaletteTransfer {
    Q_DECLARE_TR_FUNCTIONS(PaletteTransfer)

public:
    // The palette reader for a file, by its extension (gpl, ase, json, txt)
    // or, for any other but tqc, by a GIMP or ASE signature at its start;
    // nothing for a file to read as a history file, as every file was before.
    static std::optional<PaletteKind> kindOfFile(std::string_view fileName, std::string_view bytes);

    // Entries for the history: the entry text of each colour, only the
    // newest `keep` (the last ones; the list drops its oldest first).
    static HistoryEntries historyEntries(const Palette& palette, std::size_t keep);

    // Writes entries to fileName as format: a history file quietly, as
    // ever; a palette whole or not at all, with a message naming the file
    // when it fails. True when the file was written.
    static bool exportEntries(const QString& fileName, PaletteFormat format,
                              const HistoryEntries& entries, QWidget* messageParent);

    // Asks for a file and type, then writes colors there (the scheme window's export).
    static void exportColors(const std::vector<ColorRef>& colors, QWidget* owner);

    // "...cannot be imported: ..." for a fault of reading fileName.
    static QString faultMessage(const QString& fileName, PaletteKind kind,
                                const PaletteReadResult& result);
    // How many colours were read, kept and skipped.
    static QString importedMessage(const QString& fileName, std::size_t read, std::size_t kept,
                                   std::size_t skipped);
};

} // namespace tinqua::history
