// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Every file dialog of the program goes through here, so that tests can
// answer them instead of a user.

#include <QString>
#include <cstdint>

class QFileDialog;
class QWidget;

namespace tinqua::history {

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QWidget* parent = nullptr;
    QString title;
    QString nameFilter;     // Qt form: "Description (*.a *.b);;Other (*)"
    QString selectedFilter; // one of nameFilter's entries, or empty for the first
    QString defaultSuffix;  // without the dot; added to a name typed without extension
    QString directory;      // initial folder, empty for the current one
    std::int32_t flags = 0; // the caller's dialog flags (clsCommonDialog::kOfn...)
};

struct FileDialogResult {
    enum class Outcome { Accepted, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString fileName;         // the chosen file when accepted
    QString selectedFilter{}; // the type list's entry chosen then; empty when unknown
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Shows a modal file dialog and returns when it is closed.
    virtual FileDialogResult getFileName(const FileDialogRequest& request) = 0;

    static FileDialogService& instance();
    // Replaces the service (nullptr restores the default); the caller keeps ownership.
    static void setInstance(FileDialogService* service);

    // The extension ("gpl") of a type list entry with one "*.ext" pattern,
    // such as "GIMP Palette (*.gpl)"; empty for any other entry.
    static QString extensionOfFilter(const QString& filter);

    // Sets up a QFileDialog as the default service shows it.
    static void configure(QFileDialog& dialog, const FileDialogRequest& request);
};

} // namespace tinqua::history
