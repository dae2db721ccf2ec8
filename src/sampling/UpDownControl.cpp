// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "UpDownControl.h"

#include <QToolButton>
#include <algorithm>

namespace tinqua::sampling {

// Both buttons are children of this widget, so they are deleted with it.
UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName("up");
    down_->setObjectName("down");
    // Auto-repeat emits clicked again and again while a button is held, so each repeat steps the
    // value by one; NoFocus leaves the keyboard focus where it was.
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
}

void UpDownControl::setValue(int value) {
    // Clamping comes before the comparison: a click from 10 to 11 with Max 10 clamps back to 10
    // and returns without a Change.
    value = std::clamp(value, min_, max_);
    if (value == value_)
        return;
    value_ = value;
    emit Change();
}

void UpDownControl::setRange(int min, int max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Clamps the current value into the new range and emits Change only if it moved; swapped
    // bounds such as (5, 2) give the range 2..5.
    setValue(value_);
}

void UpDownControl::resizeEvent(QResizeEvent*) {
    // An odd height gives the extra pixel to the down button: height 21 puts up on rows 0 to 9 and
    // down on rows 10 to 20.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace tinqua::sampling
