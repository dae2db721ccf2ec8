// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The file open and save dialogs, made for one call: set the title, filter,
// default extension and flags, call ShowOpen or ShowSave, and read FileName
// when the result is not 0.

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace tinqua::history {

class clsCommonDialog {
public:
    // Dialog flags; others are kept and handed on but change nothing here.
    static constexpr std::int32_t kOfnOverwritePrompt = 0x2;
    static constexpr std::int32_t kOfnHideReadOnly = 0x4;
    static constexpr std::int32_t kOfnExplorer = 0x80000;

    // The failure code of a dialog that could not be shown; its negation is the result.
    static constexpr std::int32_t kDialogFailure = 0xFFFF;

    // Results: 1 = a file was chosen, 0 = cancelled, negative = the dialog failed.
    std::int32_t ShowOpen();
    std::int32_t ShowSave();

    const QString& DialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const QString& title) { dialogTitle_ = title; }

    // Pairs of description and pattern, every piece separated by "|", e.g.
    // "Color History Files (*.tqc)|*.tqc"; patterns within a piece by ";".
    const QString& Filter() const { return filter_; }
    void setFilter(const QString& filter);
    // The same filters in the dialog's form: "Color History Files (*.tqc)".
    const QStringList& dialogFilters() const { return dialogFilters_; }

    // Added, after a dot, to a chosen name that has no extension.
    const QString& DefaultExt() const { return defaultExt_; }
    void setDefaultExt(const QString& extension) { defaultExt_ = extension; }

    std::int32_t flags() const { return flags_; }
    void setFlags(std::int32_t flags) { flags_ = flags; }

    // The chosen file after a successful dialog; empty after a cancelled or failed one.
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // The chosen file's name without its folder.
    const QString& FileTitle() const { return fileTitle_; }
    // The chosen file's folder, ending with the separator.
    const QString& path() const { return path_; }

    const QString& InitDir() const { return initDir_; }
    void setInitDir(const QString& folder) { initDir_ = folder; }

    // 1-based index of the filter selected first; 0 selects the first one too.
    // After a successful dialog, the index of the filter chosen in it.
    std::int16_t FilterIndex() const { return filterIndex_; }
    void setFilterIndex(std::int16_t index) { filterIndex_ = index; }

    // Parent of the dialogs; none by default.
    QWidget* OwnerHandle() const { return owner_; }
    void setOwnerHandle(QWidget* owner) { owner_ = owner; }

private:
    std::int32_t show(bool save);

    QString dialogTitle_;
    QString filter_;
    QStringList dialogFilters_;
    QString defaultExt_;
    std::int32_t flags_ = 0;
    QString fileName_;
    QString fileTitle_;
    QString path_;
    QString initDir_;
    std::int16_t filterIndex_ = 0;
    QWidget* owner_ = nullptr;
};

} // namespace tinqua::history
