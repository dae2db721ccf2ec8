// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Qt's global coordinates are logical pixels; the screen is read and the
// pointer confined in device pixels. A screen keeps its native top-left
// corner in logical coordinates and scales from there.

#include <QPoint>
#include <QRect>

namespace tinqua::platform {

// The device ratio of the screen holding a logical global point (1 without a screen).
double devicePixelRatioAt(QPoint logicalGlobal);

QPoint toDevicePixels(QPoint logicalGlobal);
// The device pixels covered by a logical rectangle.
QRect toDevicePixels(const QRect& logicalGlobal);
// The logical point holding a device pixel (rounded down).
QPoint toLogicalPixels(QPoint deviceGlobal);

} // namespace tinqua::platform
