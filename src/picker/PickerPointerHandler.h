// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The left mouse button on the picker: a press or drag in the field moves
// the circle and sets the two values the field stands for; on the strip it
// moves the ticks and sets the strip's value. The selected colour is read
// back from the painted picker, never computed.

#include "color/ColorRef.h"

#include <QCursor>

class QMouseEvent;

namespace tinqua::picker {

class PickerController;

class PickerPointerHandler {
public:
    PickerPointerHandler(PickerController& picker, const QCursor& dragCursor);

    // The window's mouse events, positions in its client pixels.
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);

    // The same with the position already in client pixels; X and Y come back clamped.
    void Form_MouseDown(Qt::MouseButton button, float& X, float& Y);
    void Form_MouseMove(Qt::MouseButtons buttons, float& X, float& Y);
    void Form_MouseUp();

    // The pointer at a field point: moves the circle, sets the boxes and the colour.
    void TrackFieldPointer(float X, float Y);
    // The pointer at a strip row: moves the ticks, sets the boxes and the colour.
    void TrackStripPointer(float Y);
    // During a hue-mode strip drag: the swatch shows the hue at the ticks
    // mixed toward white by (100 - s) % and scaled by b %.
    void ShowHuePreview(int s, int b);

    bool FieldDragging() const { return fieldDragging_; }
    bool StripDragging() const { return stripDragging_; }

private:
    // Client pixel of an event: floor of its exact position.
    void clientPosition(const QMouseEvent* event, float& X, float& Y) const;
    void confineToField();
    void showSelectedColor(ColorRef color);

    PickerController& picker_;
    QCursor dragCursor_;
    bool fieldDragging_ = false;
    bool stripDragging_ = false;
};

} // namespace tinqua::picker
