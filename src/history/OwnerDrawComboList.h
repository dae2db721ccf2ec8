// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A list whose items keep a text and a 32-bit item data, drawn with a
// swatch of the item's colour beside the text: the history list. Its rows
// live in a HistoryModel; a text wider than the list is drawn cut with an
// ellipsis (no sideways scrolling).
//
// The list only reports what happens to it (double click, mouse release,
// the Delete key, a dropped colour); its owner decides what that does.

#include "HistoryModel.h"

#include <QListView>
#include <cstdint>
#include <optional>
#include <string_view>

class QMimeData;

namespace tinqua::history {

class OwnerDrawComboList : public QListView {
    Q_OBJECT
public:
    explicit OwnerDrawComboList(QWidget* parent = nullptr);

    // Appends an item; the item data is the colour shown in its swatch.
    // The selection does not change.
    void AddItem(const QString& text, std::int32_t itemData);
    // The same with the text's bytes, kept exactly.
    void AddEntry(std::string_view text, std::int32_t itemData);
    int ListCount() const { return model_->rowCount(); }
    // The selected item, -1 when none is selected.
    int ListIndex() const;
    // -1 (or any index outside the list) clears the selection.
    void setListIndex(int index);
    std::int32_t ItemData(int index) const;
    // The whole text, however long (see HistoryModel::displayText).
    QString ItemText(int index) const;
    // Removing the selected item leaves no item selected, as a plain list box
    // does; an index outside the list removes nothing.
    void RemoveItem(int index);
    void Clear() { model_->clear(); }
    // Replaces every item at once; no item is selected afterwards.
    void SetEntries(history::HistoryEntries entries);
    // The items' texts as bytes and their item data.
    const history::HistoryEntries& Entries() const { return model_->entries(); }

    static constexpr int kItemDataRole = history::HistoryModel::kItemDataRole;

    // Whether text shows whole in a row, in the list's present font, with
    // the swatch before it and room left for the scroll bar.
    bool showsWhole(const QString& text) const;
    // The widest entry text the program writes for a colour: each digit of
    // "R:ddd G:ddd B:ddd" as wide as the font's widest digit.
    QString widestColorText() const;

    // The colour a drop onto the list carries: Qt's colour data first, else a
    // text of "#" and six hexadecimal digits (blanks around allowed). The
    // result packs red + green * 256 + blue * 65536.
    static std::optional<std::int32_t> droppedColor(const QMimeData* data);

signals:
    void DblClick();
    // After any mouse button is released over the list.
    void MouseUp(Qt::MouseButton button, const QPoint& globalPosition);
    // The Delete key was pressed in the list.
    void DeleteKeyDown();
    void ColorDropped(std::int32_t color);

protected:
    // Only the user and setListIndex select: when rows go, Qt moves the
    // current row to a neighbour, which must not become selected.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    history::HistoryModel* model_;
};

} // namespace tinqua::history
