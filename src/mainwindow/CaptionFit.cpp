// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CaptionFit.h"

#include "history/OwnerDrawComboList.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tinqua::CaptionFit {

namespace {

// The ink of a push button's caption in its present font.
QRect captionInk(const QPushButton* button) {
    return button->fontMetrics().tightBoundingRect(button->text());
}

// The space a push button's label gets is the button less its frame; the
// caption's ink must fit it, beside the picture.
bool buttonShowsWhole(const QPushButton* button, const QRect& ink) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int width = ink.width();
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4; // the style's space between picture and text
    return width <= contents.width() && ink.height() <= contents.height();
}

// Check boxes and option buttons: the caption beside the indicator.
bool markShowsWhole(const QAbstractButton* button, QStyle::SubElement contentsElement) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    return metrics.horizontalAdvance(button->text()) <= contents.width();
}

bool labelShowsWhole(const QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return true;
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = metrics.boundingRect(contents, flags | label->alignment(), label->text());
    // One line may reach past the label as long as its letters do not.
    const int height =
        label->wordWrap() ? needed.height() : metrics.tightBoundingRect(label->text()).height();
    return needed.width() <= contents.width() && height <= contents.height();
}

bool showsWholeAt(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return buttonShowsWhole(button, captionInk(button));
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelShowsWhole(label);
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return markShowsWhole(box, QStyle::SE_CheckBoxContents);
    if (const auto* option = qobject_cast<const QRadioButton*>(control))
        return markShowsWhole(option, QStyle::SE_RadioButtonContents);
    // The history list: every entry the program writes shows whole.
    if (const auto* list = qobject_cast<const history::OwnerDrawComboList*>(control))
        return list->showsWhole(list->widestColorText());
    return true;
}

} // namespace

bool showsWhole(const QWidget* control) {
    return showsWholeAt(control);
}

// Narrower letters first, then a smaller size; a button's picture gives way
// before the caption gets smaller still.
void fit(QWidget* control) {
    if (showsWhole(control))
        return;
    auto* button = qobject_cast<QPushButton*>(control);
    const int pictureSize = button && !button->icon().isNull() ? button->iconSize().width() : 0;
    QFont font = control->font();
    // The font's own width first: a font left at any width is drawn unstretched,
    // and asking for that again by name would load a second, identical face.
    const int ownStretch =
        font.stretch() == QFont::AnyStretch ? int(QFont::AnyStretch) : int(QFont::Unstretched);
    for (int size = QFontInfo(font).pixelSize(); size >= kSmallestPixelSize; --size) {
        for (int stretch : {ownStretch, int(QFont::SemiCondensed)}) {
            font.setPixelSize(size);
            font.setStretch(stretch);
            control->setFont(font);
            if (!button || !pictureSize) {
                if (showsWhole(control))
                    return;
                continue;
            }
            // The caption's ink depends on the font alone: measured once for
            // every picture size.
            const QRect ink = captionInk(button);
            for (int picture = pictureSize; picture >= std::min(pictureSize, kSmallestPixelSize);
                 --picture) {
                button->setIconSize(QSize(picture, picture));
                if (buttonShowsWhole(button, ink))
                    return;
            }
        }
    }
}

void fitAll(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>())
        fit(control);
}

} // namespace tinqua::CaptionFit
