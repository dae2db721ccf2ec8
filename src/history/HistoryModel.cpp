// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryModel.h"

#include <QStringDecoder>

namespace tinqua::history {

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A list model has rows only under the invisible root, so any valid parent reports no
    // children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // An index past the end, such as one a view still holds after a removal, gives an empty
    // QVariant instead of reading outside entries_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Each draw decodes at most kShownBytes bytes through shownText, so a huge entry costs no
        // more to show than a short one.
        return shownText(entries_.text(row));
    case kItemDataRole:
        return entries_.color(row);
    default:
        return {};
    }
}

void HistoryModel::append(std::string_view text, ColorRef color) {
    const int row = rowCount();
    // The new row's number is the old count: with 3 rows, row 3 is announced, pushed, then
    // endInsertRows lets views lay it out.
    beginInsertRows({}, row, row);
    entries_.push_back(text, color);
    endInsertRows();
}

void HistoryModel::remove(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    entries_.erase(static_cast<std::size_t>(row));
    endRemoveRows();
}

void HistoryModel::clear() {
    // A reset instead of removing rows one by one: a view drops its selection and rebuilds once.
    beginResetModel();
    entries_.clear();
    endResetModel();
}

void HistoryModel::setEntries(HistoryEntries entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

QString HistoryModel::displayText(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    // Any invalid sequence sends the whole text to Latin-1, one character per byte, rather than
    // mixing replacement characters into it.
    if (utf8.hasError())
        return QString::fromLatin1(view);
    return text;
}

QString HistoryModel::shownText(std::string_view bytes) {
    if (bytes.size() <= kShownBytes)
        return displayText(bytes);
    // Cut before a UTF-8 sequence that would be split.
    std::size_t cut = kShownBytes;
    // Steps back over at most three continuation bytes (10xxxxxx), never below 509. Example: a
    // 3-byte character at bytes 511..513 has a continuation byte at 512, so cut becomes 511 and
    // 511 bytes are shown.
    while (cut > kShownBytes - 4 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    // U+2026 is the ellipsis that marks the cut.
    return displayText(bytes.substr(0, cut)) + QChar(0x2026);
}

} // namespace tinqua::history
