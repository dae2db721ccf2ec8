// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/X11ScreenReader.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstring>
#include <memory>

namespace tinqua::platform {

namespace {

// Null without a QGuiApplication or when Qt does not run on X11; every read then fails.
Display* qtDisplay() {
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Xlib's default handler ends the process on any error; a read that fails
// (the screen shrank, the root is gone) must only fail the read.
bool trappedError = false;
// Only records the error. Returning here lets the call that caused it go on and return.
int trapError(Display*, XErrorEvent*) {
    trappedError = true;
    return 0;
}

// Frees an XImage on every path that leaves a read.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

// XGetImage with the error handler replaced for the call; null on failure.
ImagePtr readRoot(Display* display, const QRect& rect) {
    // Cleared before the call, so an error left over from an earlier request does not fail this
    // read.
    trappedError = false;
    XErrorHandler previous = XSetErrorHandler(trapError);
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x(), rect.y(),
                              static_cast<unsigned>(rect.width()),
                              static_cast<unsigned>(rect.height()), AllPlanes, ZPixmap);
    // XGetImage waits for its reply, so its error has been handled by now.
    XSetErrorHandler(previous);
    // An image that came back although an error was trapped is thrown away, so callers see only
    // null or a good image.
    if (trappedError && image) {
        XDestroyImage(image);
        image = nullptr;
    }
    return ImagePtr(image);
}

// One channel of a pixel value scaled to 0..255 through its mask.
int channel(unsigned long pixel, unsigned long mask) {
    // A zero mask gives 0, so it never divides by zero. Example for a 5-bit mask 0xF800: the shift
    // is 11 and maxValue 31. A value of 31 gives (31*255+15)/31 = 255, and 16 gives 4095/31 = 132,
    // rounded to the nearest step.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long maxValue = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255 + maxValue / 2) / maxValue);
}

ColorRef toColorRef(const XImage* image, unsigned long pixel) {
    return makeColorRef(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                        channel(pixel, image->blue_mask));
}

// True when each pixel is a host-order 32-bit word laid out 0xRRGGBB, as QRgb is, so words can be
// copied straight across.
bool isHostOrderRgb32(const XImage* image) {
    const int hostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image->bits_per_pixel == 32 && image->byte_order == hostOrder &&
           image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
}

// Copies an XImage into the part of target starting at offset.
void copyInto(QImage& target, QPoint offset, XImage* image) {
    const bool direct = isHostOrderRgb32(image);
    for (int y = 0; y < image->height; ++y) {
        // The target must be Format_RGB32, with 4 bytes a pixel, and the offset plus the image
        // size must lie inside it.
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(offset.y() + y)) + offset.x();
        if (direct) {
            const auto* source =
                reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x)
                line[x] = 0xFF000000u | (source[x] & 0xFFFFFFu);
            continue;
        }
        for (int x = 0; x < image->width; ++x) {
            const ColorRef color = toColorRef(image, XGetPixel(image, x, y));
            // The ColorRef is unpacked with red in the low byte, green in the next and blue in the
            // third, the order this code uses.
            line[x] = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        }
    }
}

} // namespace

bool X11ScreenReader::available() {
    return qtDisplay() != nullptr;
}

// A 1x1 read at the origin. Where XWayland refuses it, the trapped error makes readRoot return
// null.
bool X11ScreenReader::rootReadable() {
    Display* display = qtDisplay();
    return display && readRoot(display, QRect(0, 0, 1, 1)) != nullptr;
}

// Asks the server only when nothing is cached yet or a refresh is asked for. When XGetGeometry
// fails, the earlier bounds stay, which may be empty.
QRect X11ScreenReader::rootBounds(bool refresh) {
    if (bounds_.isEmpty() || refresh) {
        Display* display = qtDisplay();
        if (!display)
            return QRect();
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height,
                         &border, &depth))
            bounds_ = QRect(0, 0, static_cast<int>(width), static_cast<int>(height));
    }
    return bounds_;
}

ColorRef X11ScreenReader::pixelAt(QPoint globalDevicePos) {
    Display* display = qtDisplay();
    if (!display)
        return kPixelReadFailed;
    // The first pass uses the cached bounds, the second fresh ones. Example: after the screen
    // grows from 1920 to 3840 wide, x=2500 fails the cached test but passes after the refresh.
    for (bool refresh : {false, true}) {
        if (!rootBounds(refresh).contains(globalDevicePos))
            continue;
        ImagePtr image = readRoot(display, QRect(globalDevicePos, QSize(1, 1)));
        if (image)
            return toColorRef(image.get(), XGetPixel(image.get(), 0, 0));
    }
    return kPixelReadFailed;
}

QImage X11ScreenReader::grab(const QRect& globalDeviceRect) {
    // The image is null when the size is empty or cannot be allocated. Otherwise it is filled with
    // black, so any part outside the root or never read stays black.
    QImage result(globalDeviceRect.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    Display* display = qtDisplay();
    if (!display)
        return result;
    for (bool refresh : {false, true}) {
        // Clipping to the root keeps XGetImage from being asked for area outside it, which would
        // fail. The copy is placed relative to the requested corner, and the first good read ends
        // the loop.
        const QRect visible = globalDeviceRect.intersected(rootBounds(refresh));
        if (visible.isEmpty())
            continue;
        ImagePtr image = readRoot(display, visible);
        if (!image)
            continue;
        copyInto(result, visible.topLeft() - globalDeviceRect.topLeft(), image.get());
        break;
    }
    return result;
}

// The return of XQueryPointer is not checked; when it fails, the zeroed fields give (0,0).
QPoint X11ScreenReader::cursorPos() {
    Display* display = qtDisplay();
    if (!display)
        return QPoint();
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY,
                  &mask);
    return QPoint(rootX, rootY);
}

QRect X11ScreenReader::shownRect(const QWidget* window) {
    Display* display = qtDisplay();
    // WA_WState_Created is checked first, because winId() would otherwise make a native window.
    if (!display || !window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    // The server's own answer: Qt's geometry follows the window manager late.
    const auto id = static_cast<Window>(window->winId());
    XWindowAttributes attributes{};
    trappedError = false;
    XErrorHandler previous = XSetErrorHandler(trapError);
    const bool known = XGetWindowAttributes(display, id, &attributes) != 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    // Maps the window's inner origin to root coordinates. Both calls run under the trap, and a
    // window that is unmapped or not viewable gives an empty rectangle.
    const bool placed = known && XTranslateCoordinates(display, id, DefaultRootWindow(display), 0,
                                                       0, &x, &y, &child);
    XSetErrorHandler(previous);
    if (trappedError || !placed || attributes.map_state != IsViewable)
        return QRect();
    // The border lies outside the inner origin. Example: x=100, a border of 2 and a width of 300
    // give a left edge of 98 and a width of 304.
    const int border = attributes.border_width;
    return QRect(x - border, y - border, attributes.width + 2 * border,
                 attributes.height + 2 * border);
}

} // namespace tinqua::platform
