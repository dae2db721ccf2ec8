// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reads the screen's pixels and the pointer position, in device pixels.
// X11 is read through Xlib for exact values; Wayland cannot be read at all
// and hands the pick to the desktop; other window systems fall back to Qt's
// screen grabs.

#include "color/ColorRef.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

class QWidget;

namespace tinqua::platform {

class ScreenColorPicker;

// What a pixel read answers when the pixel cannot be read: all bits set.
constexpr ColorRef kPixelReadFailed = -1;

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    // The colour of the screen pixel at a global position in device pixels,
    // or kPixelReadFailed when it is off the screen or cannot be read.
    virtual ColorRef pixelAt(QPoint globalDevicePos) = 0;

    // A copy of a screen rectangle in device pixels (RGB32, one image pixel
    // per device pixel); whatever lies off the screen is black.
    virtual QImage grab(const QRect& globalDeviceRect) = 0;

    // The pointer position in global device pixels.
    virtual QPoint cursorPos() = 0;

    // Where the window system shows a top-level window now, border included,
    // in global device pixels; empty while it is not shown. A move asked of
    // a window manager may not have happened yet.
    virtual QRect shownRect(const QWidget* window);

    // Where the screen cannot be read, the desktop's own picker that stands
    // in for reading it; null where pixels can be read.
    virtual ScreenColorPicker* colorPicker() { return nullptr; }

    // The reader for the running window system.
    static ScreenReader& instance();
    // Replaces the reader (nullptr restores the default); the caller keeps ownership.
    static void setInstance(ScreenReader* reader);
};

// The reader for the window system the program runs on, made once by
// ScreenReader::instance(); each system defines it in a file of its own.
std::unique_ptr<ScreenReader> systemScreenReader();

// The colour of the screen pixel under the pointer, as ScreenReader::pixelAt answers it.
ColorRef GetPixelAtCursor();

} // namespace tinqua::platform
