// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "DragToolKeys.h"

#include "DragTools.h"
#include "platform/PointerNudge.h"

#include <QKeyEvent>
#include <QLabel>

namespace tinqua::sampling {

// Both pictures are dereferenced here, so neither may be null.
DragToolKeys::DragToolKeys(DragTools& tools, QLabel* imgTarget, QLabel* imgCross, QObject* parent)
    : QObject(parent), tools_(tools), imgTarget_(imgTarget), imgCross_(imgCross) {
    for (QLabel* picture : {imgTarget, imgCross}) {
        // Tab focus lets the keyboard reach the pictures, which is how these key presses arrive.
        picture->setFocusPolicy(Qt::TabFocus);
        picture->installEventFilter(this);
    }
}

bool DragToolKeys::eventFilter(QObject* watched, QEvent* event) {
    // Anything other than a key press on one of the two pictures goes on to the base filter
    // unchanged.
    if (event->type() != QEvent::KeyPress || (watched != imgTarget_ && watched != imgCross_))
        return QObject::eventFilter(watched, event);
    const DragTools::Tool tool = watched == imgCross_ ? DragTools::Cross : DragTools::Target;
    // A drag in progress keeps its own keys.
    if (tools_.isDragging(tool))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key picks only once, yet each of its repeats is still consumed.
        if (!key->isAutoRepeat())
            tools_.keyboardPick(tool);
        return true;
    default:
        break;
    }
    // A key that nudgeStep maps moves the pointer by that device step and is consumed; any other
    // key passes on.
    if (const auto step = platform::nudgeStep(key->key(), key->modifiers())) {
        platform::nudgePointer(*step);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tinqua::sampling
