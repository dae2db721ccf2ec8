#pragma once
// A list whose items keep a text and a 32-bit item data, drawn with a
// swatch of the item's colour beside the text: the history list.
//
// The list only reports what happens to it (double click, mouse release,
// the Delete key, a dropped colour); its owner decides what that does.

#include <QListWidget>
#include <cstdint>
#include <optional>

class QMimeData;

namespace tinqua {

class OwnerDrawComboList : public QListWidget {
    Q_OBJECT
public:
    explicit OwnerDrawComboList(QWidget* parent = nullptr);

    // Appends an item; the item data is the colour shown in its swatch.
    // The selection does not change.
    void AddItem(const QString& text, std::int32_t itemData);
    int ListCount() const { return count(); }
    // The selected item, -1 when none is selected.
    int ListIndex() const;
    // -1 (or any index outside the list) clears the selection.
    void setListIndex(int index);
    std::int32_t ItemData(int index) const;
    QString ItemText(int index) const;
    // Removing the selected item leaves no item selected, as a plain list box
    // does; an index outside the list removes nothing.
    void RemoveItem(int index);
    void Clear() { clear(); }

    static constexpr int kItemDataRole = Qt::UserRole + 1;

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
};

} // namespace tinqua
