// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include "ScreenCoordinates.h"

#include <QWidget>

#include <memory>

namespace tinqua::platform {

namespace {

ScreenReader* replacement = nullptr;

} // namespace

QRect ScreenReader::shownRect(const QWidget* window) {
    if (!window || !window->isVisible())
        return QRect();
    return toDevicePixels(window->frameGeometry());
}

ScreenReader& ScreenReader::instance() {
    if (replacement)
        return *replacement;
    // Chosen once: the window system does not change while the program runs.
    static const std::unique_ptr<ScreenReader> native = systemScreenReader();
    return *native;
}

void ScreenReader::setInstance(ScreenReader* reader) {
    replacement = reader;
}

ColorRef GetPixelAtCursor() {
    ScreenReader& reader = ScreenReader::instance();
    return reader.pixelAt(reader.cursorPos());
}

} // namespace tinqua::platform
