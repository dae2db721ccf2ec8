// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FileDialogService.h"

#include "clsCommonDialog.h"

#include <QFileDialog>

namespace tinqua::history {

namespace {

// The extension of a type list entry naming one "*.ext" pattern, else nothing.
QString singleExtension(const QString& filter) {
    // The last opening parenthesis is used, so a description that itself contains parentheses
    // still reaches the final pattern list; "GIMP Palette (*.gpl)" gives the pattern "*.gpl".
    const qsizetype open = filter.lastIndexOf(u'(');
    if (open < 0 || !filter.endsWith(u')'))
        return {};
    const QString pattern = filter.mid(open + 1, filter.size() - open - 2).trimmed();
    // These checks reject several patterns (a space), further wildcards, and a bare "*."; "Images
    // (*.png *.jpg)" fails on the space, and "All (*)" fails the "*." test.
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.contains(u' ') ||
        pattern.indexOf(u'*', 1) >= 0 || pattern.contains(u'?') || pattern.size() == 2)
        return {};
    return pattern.mid(2);
}

class QtFileDialogService : public FileDialogService {
public:
    // The dialog is shown modally, and its type list entry is returned along with the file.
    FileDialogResult getFileName(const FileDialogRequest& request) override {
        QFileDialog dialog(request.parent);
        configure(dialog, request);
        // An accepted dialog with no selected file also counts as cancelled; this service never
        // reports Failed.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {FileDialogResult::Outcome::Cancelled, {}, {}};
        return {FileDialogResult::Outcome::Accepted, dialog.selectedFiles().constFirst(),
                dialog.selectedNameFilter()};
    }
};

QtFileDialogService defaultService;
// While this is null, instance() returns defaultService, which is why setInstance(nullptr)
// restores the default.
FileDialogService* currentService = nullptr;

} // namespace

QString FileDialogService::extensionOfFilter(const QString& filter) {
    return singleExtension(filter);
}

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
    // Save accepts a name that does not exist yet, while Open insists on an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.nameFilter.isEmpty())
        dialog.setNameFilter(request.nameFilter);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    // The dialog adds the suffix itself, so its overwrite question names the real file.
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without extension takes the chosen type's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, fallback = request.defaultSuffix](const QString& filter) {
                         const QString extension = FileDialogService::extensionOfFilter(filter);
                         dialog.setDefaultSuffix(extension.isEmpty() ? fallback : extension);
                     });
    // The preselected type's extension replaces the default suffix only when the request asked for
    // one.
    if (!request.selectedFilter.isEmpty() && !request.defaultSuffix.isEmpty()) {
        const QString extension = extensionOfFilter(request.selectedFilter);
        if (!extension.isEmpty())
            dialog.setDefaultSuffix(extension);
    }
    // The dialog asks before overwriting only when the caller's flags include kOfnOverwritePrompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (request.flags & clsCommonDialog::kOfnOverwritePrompt) == 0);
}

} // namespace tinqua::history
