// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The colour history list of the main window: adding entries (capped at 30
// when added one by one), its popup menu, the four copy formats, double
// click, Delete, dropped colours, and export and import of history files.

#include "HistoryFile.h"
#include "HistoryListControls.h"
#include "HistoryListHost.h"
#include "color/ColorRef.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace tinqua::history {

class HistoryList : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 30;

    // Connects the list, the button and the menu items; the controls and the
    // host outlive this object.
    HistoryList(const HistoryListControls& controls, HistoryListHost& host,
                QObject* parent = nullptr);

    // Appends an entry, drops the oldest one when there are now more than 30,
    // and selects the newest.
    void AddToHistory(ColorRef color, const QString& text);
    // The entry-related menu items follow enabled; "Export History" is
    // enabled exactly when the list holds an entry.
    void EnableHistoryMenu(bool enabled);
    // The selected entry becomes the selected colour; nothing without a selection.
    void SetColorFromHistory();
    // Removes the selected entry; nothing without a selection.
    void DeleteHistoryItem();

    // Writes the list to fileName; an empty name asks with the save dialog.
    // A failed write leaves an existing file as it was. The dialog's type
    // list or the name's extension chooses the type: a history file, or a
    // palette whose colours the named colour table names.
    void ExportHistory(const QString& fileName);
    // Replaces the list by the entries of fileName; an empty name asks with
    // the open dialog. A history file without any CR LF, or one that cannot
    // be read, leaves the list alone. A palette (GIMP, ASE, JSON, hex list)
    // gives its newest 30 colours, with a message saying how many were read
    // and kept; a damaged one leaves the list alone and says what is wrong.
    void ImportHistory(const QString& fileName);
    // A GIMP or ASE palette file dropped on window imports it.
    void AcceptPaletteDrops(QWidget* window);

    // Start-up: removes what killed saves left beside the automatic history
    // file; with "Save History on Exit" checked and no file on the command
    // line, imports it.
    void ImportAutomaticHistory(const QString& automaticFile,
                                const std::filesystem::path& commandLineFile);
    // Start-up: imports the file named on the command line, if any.
    void ImportCommandLineHistory(const std::filesystem::path& commandLineFile);
    // Shutdown: with "Save History on Exit" checked, exports to the automatic
    // file. Unless the list began as the whole of that file (read completely
    // at start-up) and the file still holds what was read then, the file it
    // replaces is kept beside it (history.tqc.bak). When the automatic file
    // cannot be written, the history goes to a file in fallbackFolder; the
    // failure is logged and a message names where the history went.
    void SaveHistoryOnExit(const QString& automaticFile, const QString& fallbackFolder = {});

private:
    // Replaces the list by the file's entries as an import does. The hash of
    // the file's bytes when the list is now its whole contents.
    std::optional<std::size_t> importFile(const std::filesystem::path& file);
    std::optional<std::size_t> importHistoryFile(HistoryFile::ReadResult result);
    void odcColors_DblClick();
    void odcColors_MouseUp(Qt::MouseButton button, const QPoint& globalPosition);
    void odcColors_DeleteKeyDown();
    void odcColors_ColorDropped(ColorRef color);
    void cmdHistoryAdd_Click();
    void mnuClearHistory_Click();
    void mnuColorScheme_Click();
    void mnuCopyas_Click(int index);

    HistoryListControls ui_;
    HistoryListHost& host_;
    // The hash of the automatic file's bytes when the list began as the whole
    // of that file: while the file still holds them, writing the list back at
    // exit loses nothing the user did not remove.
    std::optional<std::size_t> automaticFileHash_;
};

} // namespace tinqua::history
