// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "clsCommonDialog.h"

#include "FileDialogService.h"

#include <QFileInfo>

namespace tinqua::history {

namespace {

// One description/pattern pair as the dialog shows it. A description that
// already ends in its patterns in brackets is not given them twice.
QString dialogFilter(QString description, const QString& pattern) {
    QStringList patterns;
    for (QString piece : pattern.split(u';', Qt::SkipEmptyParts)) {
        piece = piece.trimmed();
        // "*.*" means every file, also those without a dot.
        patterns << (piece == QLatin1String("*.*") ? QStringLiteral("*") : piece);
    }
    description = description.trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// Windows' rule, which the dialog follows as well: a name without any dot gets
// the default extension.
QString withDefaultExtension(const QString& fileName, const QString& extension) {
    if (fileName.isEmpty() || extension.isEmpty())
        return fileName;
    const QFileInfo info(fileName);
    if (info.fileName().contains(u'.') || info.isDir())
        return fileName;
    return fileName + u'.' + extension;
}

} // namespace

void clsCommonDialog::setFilter(const QString& filter) {
    filter_ = filter;
    dialogFilters_.clear();
    const QStringList pieces = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2)
        dialogFilters_ << dialogFilter(pieces.at(i), pieces.at(i + 1));
}

std::int32_t clsCommonDialog::ShowOpen() {
    return show(false);
}

std::int32_t clsCommonDialog::ShowSave() {
    return show(true);
}

std::int32_t clsCommonDialog::show(bool save) {
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    request.parent = owner_;
    request.title = dialogTitle_;
    request.nameFilter = dialogFilters_.join(QStringLiteral(";;"));
    if (!dialogFilters_.isEmpty()) {
        const qsizetype index =
            filterIndex_ >= 1 && filterIndex_ <= dialogFilters_.size() ? filterIndex_ - 1 : 0;
        request.selectedFilter = dialogFilters_.at(index);
    }
    request.defaultSuffix = defaultExt_;
    request.directory = initDir_;
    request.flags = flags_;

    fileName_.clear();
    fileTitle_.clear();
    const FileDialogResult result = FileDialogService::instance().getFileName(request);
    switch (result.outcome) {
    case FileDialogResult::Outcome::Cancelled:
        return 0;
    case FileDialogResult::Outcome::Failed:
        return -kDialogFailure;
    case FileDialogResult::Outcome::Accepted:
        break;
    }
    if (result.fileName.isEmpty())
        return -kDialogFailure;
    // As the system's dialog does, FilterIndex tells which type was chosen,
    // and a name typed without extension takes that type's.
    QString extension = defaultExt_;
    if (const qsizetype chosen = dialogFilters_.indexOf(result.selectedFilter); chosen >= 0) {
        filterIndex_ = static_cast<std::int16_t>(chosen + 1);
        const QString typeExtension = FileDialogService::extensionOfFilter(result.selectedFilter);
        if (!typeExtension.isEmpty() && !extension.isEmpty())
            extension = typeExtension;
    }
    fileName_ = withDefaultExtension(result.fileName, extension);
    fileTitle_ = QFileInfo(fileName_).fileName();
    path_ = fileName_.left(fileName_.size() - fileTitle_.size());
    return 1;
}

} // namespace tinqua::history
