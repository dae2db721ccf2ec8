// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "GdiScreenReader.h"

#include <windows.h>

#include <cstring>

namespace tinqua::platform::windows {

namespace {

// The screen's device context for one call, given back when it ends.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() {
        if (dc_)
            ReleaseDC(nullptr, dc_);
    }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Copies a screen area into target at offset; false when GDI refuses.
bool copyScreen(const QRect& area, QImage& target, QPoint offset) {
    ScreenDC screen;
    if (!screen.get())
        return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = area.width();
    info.bmiHeader.biHeight = -area.height(); // rows from the top, as QImage keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return false;
    bool copied = false;
    if (HDC memory = CreateCompatibleDC(screen.get())) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        // CAPTUREBLT includes layered windows (tool tips, translucent windows).
        copied = BitBlt(memory, 0, 0, area.width(), area.height(), screen.get(), area.x(), area.y(),
                        SRCCOPY | CAPTUREBLT) != 0;
        GdiFlush();
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    if (copied) {
        // A 32-bit DIB row is B, G, R, unused: QImage's RGB32 in memory, once the top byte is set.
        const auto* source = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < area.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(target.scanLine(offset.y() + y)) + offset.x();
            const std::uint32_t* row = source + static_cast<std::size_t>(y) * area.width();
            for (int x = 0; x < area.width(); ++x)
                line[x] = 0xFF000000u | (row[x] & 0xFFFFFFu);
        }
    }
    DeleteObject(bitmap);
    return copied;
}

} // namespace

QRect GdiScreenReader::virtualScreen() {
    return QRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                 GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

ColorRef GdiScreenReader::pixelAt(QPoint globalDevicePos) {
    if (!virtualScreen().contains(globalDevicePos))
        return kPixelReadFailed;
    ScreenDC screen;
    if (!screen.get())
        return kPixelReadFailed;
    const COLORREF pixel = GetPixel(screen.get(), globalDevicePos.x(), globalDevicePos.y());
    if (pixel == CLR_INVALID)
        return kPixelReadFailed;
    // COLORREF is 0x00BBGGRR, the same packing as ColorRef.
    return static_cast<ColorRef>(pixel & 0xFFFFFFu);
}

QImage GdiScreenReader::grab(const QRect& globalDeviceRect) {
    QImage result(globalDeviceRect.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    const QRect visible = globalDeviceRect.intersected(virtualScreen());
    if (!visible.isEmpty())
        copyScreen(visible, result, visible.topLeft() - globalDeviceRect.topLeft());
    return result;
}

QPoint GdiScreenReader::cursorPos() {
    POINT point{};
    if (!GetCursorPos(&point))
        return QPoint();
    return QPoint(point.x, point.y);
}

} // namespace tinqua::platform::windows
