// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FileDialogService.h"

#include "clsCommonDialog.h"

#include <QFileDialog>

namespace tinqua::history {

namespace {

class QtFileDialogService : public FileDialogService {
public:
    FileDialogResult getFileName(const FileDialogRequest& request) override {
        QFileDialog dialog(request.parent);
        configure(dialog, request);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {FileDialogResult::Outcome::Cancelled, {}};
        return {FileDialogResult::Outcome::Accepted, dialog.selectedFiles().constFirst()};
    }
};

QtFileDialogService defaultService;
FileDialogService* currentService = nullptr;

} // namespace

FileDialogService& FileDialogService::instance() {
    return currentService ? *currentService : defaultService;
}

void FileDialogService::setInstance(FileDialogService* service) {
    currentService = service;
}

void FileDialogService::configure(QFileDialog& dialog, const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.nameFilter.isEmpty())
        dialog.setNameFilter(request.nameFilter);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    // The dialog adds the suffix itself, so its overwrite question names the real file.
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (request.flags & clsCommonDialog::kOfnOverwritePrompt) == 0);
}

} // namespace tinqua::history
