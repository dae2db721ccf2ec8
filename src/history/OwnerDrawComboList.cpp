// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "OwnerDrawComboList.h"

#include "widgets/ColorMimeData.h"
#include "widgets/SwatchColor.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tinqua::history {

namespace {
// The swatch before a row's text: twice as wide as the row is high, and the
// space after it.
int swatchRoom(int rowHeight) {
    return rowHeight * 2 + 4;
}

// Draws the item's colour as a small framed swatch before the text.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem textOption = option;
        const int swatchWidth = option.rect.height() * 2;
        textOption.rect.adjust(swatchRoom(option.rect.height()), 0, 0, 0);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        QStyledItemDelegate::paint(painter, textOption, index);

        const auto data =
            static_cast<std::uint32_t>(index.data(OwnerDrawComboList::kItemDataRole).toInt());
        const QColor color = widgets::toQColor(static_cast<ColorRef>(data));
        const QRect swatch = option.rect.adjusted(2, 2, 0, -2)
                                 .intersected(QRect(option.rect.left() + 2, option.rect.top() + 2,
                                                    swatchWidth, option.rect.height() - 4));
        painter->fillRect(swatch, color);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }

    // Rows take the list's width (the view widens them) and draw their
    // text cut to it, so no row asks for sideways scrolling.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

OwnerDrawComboList::OwnerDrawComboList(QWidget* parent)
    : QListView(parent), model_(new history::HistoryModel(this)) {
    setModel(model_);
    setItemDelegate(new SwatchDelegate(this));
    // Every row has the same height: laying out a long list costs nothing per row.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Colours are dropped onto the list; its items are never dragged or moved.
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

bool OwnerDrawComboList::showsWhole(const QString& text) const {
    // A row as the delegate lays it out, measured by the style as the
    // delegate's size hint and paint do.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int rowHeight =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    const int rowWidth = width() - 2 * frameWidth() -
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = rowWidth - swatchRoom(rowHeight) - 2 * textMargin;
    return option.fontMetrics.horizontalAdvance(text) <= room;
}

QString OwnerDrawComboList::widestColorText() const {
    const QFontMetrics metrics = fontMetrics();
    QChar widest = '0';
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    const QString channel(3, widest);
    return "R:" + channel + " G:" + channel + " B:" + channel;
}

void OwnerDrawComboList::AddItem(const QString& text, std::int32_t itemData) {
    const QByteArray bytes = text.toUtf8();
    AddEntry(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), itemData);
}

void OwnerDrawComboList::AddEntry(std::string_view text, std::int32_t itemData) {
    model_->append(text, itemData);
}

void OwnerDrawComboList::SetEntries(history::HistoryEntries entries) {
    model_->setEntries(std::move(entries));
}

int OwnerDrawComboList::ListIndex() const {
    // The current row alone is not enough: a click beside the items clears
    // the selection but keeps the current row.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void OwnerDrawComboList::setListIndex(int index) {
    if (index < 0 || index >= ListCount()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model_->index(index), QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags
OwnerDrawComboList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!event)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

std::int32_t OwnerDrawComboList::ItemData(int index) const {
    if (index < 0 || index >= ListCount())
        return 0;
    return Entries().color(static_cast<std::size_t>(index));
}

QString OwnerDrawComboList::ItemText(int index) const {
    if (index < 0 || index >= ListCount())
        return {};
    return history::HistoryModel::displayText(Entries().text(static_cast<std::size_t>(index)));
}

void OwnerDrawComboList::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        return;
    const bool wasSelected = index == ListIndex();
    model_->remove(index);
    // Qt would move the selection to a neighbour, which a second Delete
    // (the window sees the key's release too) would then remove as well.
    if (wasSelected)
        setListIndex(-1);
}

std::optional<std::int32_t> OwnerDrawComboList::droppedColor(const QMimeData* data) {
    return widgets::colorFromMimeData(data);
}

void OwnerDrawComboList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void OwnerDrawComboList::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->globalPosition().toPoint());
}

void OwnerDrawComboList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit DeleteKeyDown();
        return;
    }
    QListView::keyPressEvent(event);
}

void OwnerDrawComboList::contextMenuEvent(QContextMenuEvent* event) {
    // The owner shows its menu on the right button's release; keep the
    // request from reaching the window behind the list.
    event->accept();
}

void OwnerDrawComboList::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedColor(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OwnerDrawComboList::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedColor(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OwnerDrawComboList::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void OwnerDrawComboList::dropEvent(QDropEvent* event) {
    const std::optional<std::int32_t> color = droppedColor(event->mimeData());
    if (!color) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit ColorDropped(*color);
}

} // namespace tinqua::history
