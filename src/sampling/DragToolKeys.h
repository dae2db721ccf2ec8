// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The drag tools from the keyboard: with a tool picture focused, the arrow
// keys move the pointer one pixel (ten with Shift) and Space or Return picks
// the pixel under it, committed as a drag's release commits.

#include <QObject>

class QLabel;

namespace tinqua::sampling {

class DragTools;

class DragToolKeys : public QObject {
    Q_OBJECT
public:
    // Makes both pictures focusable and watches their keys; the pictures and
    // the tools must outlive this object.
    DragToolKeys(DragTools& tools, QLabel* imgTarget, QLabel* imgCross, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DragTools& tools_;
    QLabel* imgTarget_;
    QLabel* imgCross_;
};

} // namespace tinqua::sampling
