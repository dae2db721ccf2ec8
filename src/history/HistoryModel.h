// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The rows of the history list: a model over plain entries, so that a list
// of millions of entries needs no object per row. Texts stay the bytes they
// came as; only what a row shows is turned into a display text, and only
// when it is drawn.

#include "HistoryEntries.h"

#include <QAbstractListModel>
#include <string_view>

namespace tinqua::history {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The entry's ColorRef (int).
    static constexpr int kItemDataRole = Qt::UserRole + 1;
    // Bytes of an entry's text a row shows at most; a longer text is cut
    // there and ends with an ellipsis. A list row is far narrower.
    static constexpr std::size_t kShownBytes = 512;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const HistoryEntries& entries() const { return entries_; }
    void append(std::string_view text, ColorRef color);
    // A row outside the list removes nothing.
    void remove(int row);
    void clear();
    void setEntries(HistoryEntries entries);

    // Text bytes as a user reads them: UTF-8 when they are UTF-8, else one
    // character per byte (Latin-1), as files from older systems hold them.
    static QString displayText(std::string_view bytes);
    // The text a row shows: displayText of at most kShownBytes bytes.
    static QString shownText(std::string_view bytes);

private:
    HistoryEntries entries_;
};

} // namespace tinqua::history
