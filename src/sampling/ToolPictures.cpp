// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ToolPictures.h"

#include "sampling/TargetShape.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

namespace tinqua::sampling {

namespace {

constexpr QRgb kClear = 0x00000000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFD00000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Pixels are set by rule rather than painted, so that every image is exactly
// symmetric about its hot spot whatever the painter's antialiasing does.
template <typename Ink> QImage drawPointer(Ink ink) {
    QImage image(kToolPointerSize, kToolPointerSize, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = ink(x, y);
    }
    return image;
}

// A white rim round the black ink keeps the pointer visible on dark screens.
// Read and written through scan lines: the pointers are built at start-up.
QImage withWhiteRim(const QImage& ink) {
    QImage result = ink.copy();
    const int width = ink.width();
    const int height = ink.height();
    const auto at = [&ink](int x, int y) {
        return reinterpret_cast<const QRgb*>(ink.constScanLine(y))[x];
    };
    const auto isBlack = [&](int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < height && at(x, y) == kBlack;
    };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == kClear &&
                (isBlack(x - 1, y) || isBlack(x + 1, y) || isBlack(x, y - 1) || isBlack(x, y + 1)))
                line[x] = kWhite;
        }
    }
    return result;
}

// Hair lines through the hot spot that leave the pixels round it free.
bool onHairLine(int dx, int dy, int gap) {
    return (dx == 0 && std::abs(dy) > gap) || (dy == 0 && std::abs(dx) > gap);
}

QImage targetImage() {
    const QPoint hot = kTargetToolHotSpot;
    return withWhiteRim(drawPointer([hot](int x, int y) {
        const int dx = x - hot.x();
        const int dy = y - hot.y();
        const double distance = std::hypot(dx, dy);
        const auto within = [distance](TargetShape::Ring ring) {
            return distance >= ring.inner && distance < ring.outer;
        };
        if (within(TargetShape::kRedRing))
            return kRed;
        if (within(TargetShape::kOuterRing) || within(TargetShape::kInnerRing))
            return kBlack;
        if (distance < TargetShape::kOuterRing.outer &&
            onHairLine(dx, dy, TargetShape::kHairLineGap))
            return kBlack;
        return kClear;
    }));
}

QImage crossImage() {
    const QPoint hot = kCrossToolHotSpot;
    return withWhiteRim(drawPointer([hot](int x, int y) {
        const int dx = x - hot.x();
        const int dy = y - hot.y();
        if (std::abs(dx) <= 15 && std::abs(dy) <= 15 && onHairLine(dx, dy, 3))
            return kBlack;
        return kClear;
    }));
}

} // namespace

// Each picture is drawn once: the main window shows the target four times.
// Images, not pixmaps, are kept: they outlive the application safely.
QPixmap targetToolPixmap() {
    static const QImage image = targetImage();
    return QPixmap::fromImage(image);
}
QPixmap crossToolPixmap() {
    static const QImage image = crossImage();
    return QPixmap::fromImage(image);
}

QCursor targetToolCursor() {
    return QCursor(targetToolPixmap(), kTargetToolHotSpot.x(), kTargetToolHotSpot.y());
}
QCursor crossToolCursor() {
    return QCursor(crossToolPixmap(), kCrossToolHotSpot.x(), kCrossToolHotSpot.y());
}

} // namespace tinqua::sampling
