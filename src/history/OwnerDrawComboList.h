#pragma once
// A list whose items keep a text and a 32-bit item data, drawn with a
// swatch of the item's colour beside the text: the history list.

#include <QListWidget>
#include <cstdint>

namespace tinqua {

class OwnerDrawComboList : public QListWidget {
    Q_OBJECT
public:
    explicit OwnerDrawComboList(QWidget* parent = nullptr);

    // Appends an item; the item data is the colour shown in its swatch.
    void AddItem(const QString& text, std::int32_t itemData);
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    // -1 clears the selection.
    void setListIndex(int index);
    std::int32_t ItemData(int index) const;
    QString ItemText(int index) const;
    void RemoveItem(int index);
    void Clear() { clear(); }

    static constexpr int kItemDataRole = Qt::UserRole + 1;
};

} // namespace tinqua
