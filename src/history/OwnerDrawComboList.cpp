#include "OwnerDrawComboList.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace tinqua {

namespace {
// Draws the item's colour as a small framed swatch before the text.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem textOption = option;
        const int swatchWidth = option.rect.height() * 2;
        textOption.rect.adjust(swatchWidth + 4, 0, 0, 0);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        QStyledItemDelegate::paint(painter, textOption, index);

        const auto data =
            static_cast<std::uint32_t>(index.data(OwnerDrawComboList::kItemDataRole).toInt());
        const QColor color(data & 0xFF, (data >> 8) & 0xFF, (data >> 16) & 0xFF);
        const QRect swatch = option.rect.adjusted(2, 2, 0, -2)
                                 .intersected(QRect(option.rect.left() + 2, option.rect.top() + 2,
                                                    swatchWidth, option.rect.height() - 4));
        painter->fillRect(swatch, color);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }
};
} // namespace

OwnerDrawComboList::OwnerDrawComboList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new SwatchDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void OwnerDrawComboList::AddItem(const QString& text, std::int32_t itemData) {
    auto* item = new QListWidgetItem(text);
    item->setData(kItemDataRole, itemData);
    addItem(item);
}

void OwnerDrawComboList::setListIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

std::int32_t OwnerDrawComboList::ItemData(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kItemDataRole).toInt() : 0;
}

QString OwnerDrawComboList::ItemText(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

void OwnerDrawComboList::RemoveItem(int index) {
    delete takeItem(index);
}

} // namespace tinqua
