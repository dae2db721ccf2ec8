// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ZoomGeometry.h"

#include "color/Rounding.h"

#include <cmath>

namespace tinqua::sampling {

namespace {
struct Axis {
    int origin = 0;
    int sourceLength = 0;
    int targetLength = 0;
};

Axis zoomAxis(int pointer, int viewLength, float zoom) {
    Axis axis;
    axis.origin = pointer - static_cast<int>(std::floor(viewLength / 2.0 / zoom));
    axis.sourceLength = static_cast<int>(std::floor(viewLength / static_cast<double>(zoom)));
    axis.targetLength = viewLength;
    const int magnified =
        static_cast<int>(std::floor(static_cast<double>(zoom) * axis.sourceLength));
    if (magnified > viewLength) {
        axis.targetLength = magnified;
    } else if (magnified < viewLength) {
        // One more source pixel, so that the last view pixels are covered too.
        axis.sourceLength += 1;
        axis.targetLength = static_cast<int>(roundHalfEven(magnified + static_cast<double>(zoom)));
    }
    return axis;
}
} // namespace

ZoomSource zoomSource(QPoint p, QSize view, float zoom) {
    const Axis x = zoomAxis(p.x(), view.width(), zoom);
    const Axis y = zoomAxis(p.y(), view.height(), zoom);
    return {QRect(x.origin, y.origin, x.sourceLength, y.sourceLength),
            QSize(x.targetLength, y.targetLength)};
}

int stretchSourceIndex(int dest, int sourceLength, int targetLength) {
    if (targetLength <= 0)
        return 0;
    return static_cast<int>(static_cast<long long>(dest) * sourceLength / targetLength);
}

int farEdgeOffset(int areaLength, int windowLength, double ratio) {
    if (!(ratio > 0.0))
        return areaLength - windowLength;
    // The area's device length is taken short rather than long: a logical
    // length is its device length divided and rounded either way.
    const double areaDevice = std::floor(areaLength * ratio + 1e-9);
    // The window's device length rounded either way: take it long.
    const double windowDevice = std::ceil(windowLength * ratio - 1e-9);
    return static_cast<int>(std::floor((areaDevice - windowDevice) / ratio + 1e-9));
}

QList<int> gridLines(int extent, float zoom) {
    QList<int> lines;
    if (!(zoom > 0.0f))
        return lines;
    for (int step = 0;; ++step) {
        const double x = step * static_cast<double>(zoom);
        if (x > extent)
            break;
        lines.append(static_cast<int>(std::floor(x)));
    }
    return lines;
}

QList<QRect> markerBars(int viewHeight) {
    const double centre = viewHeight / 2.0;
    const int near = static_cast<int>(roundHalfEven(centre - 9));
    const int far = static_cast<int>(roundHalfEven(centre + 6));
    return {QRect(near, near, 18, 5), QRect(near, near, 5, 18), QRect(near, far, 18, 5),
            QRect(far, near, 5, 18)};
}

} // namespace tinqua::sampling
