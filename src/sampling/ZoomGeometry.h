// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Where the magnifier reads the screen and where it draws its grid and
// centre marker. Pure arithmetic on view sizes and screen points.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tinqua::sampling {

// The screen rectangle to read (screen pixels) and the view rectangle it is
// stretched onto, from (0, 0). The target is widened so that the magnified
// picture covers the whole view; it may reach past the view's edges.
struct ZoomSource {
    QRect source;
    QSize target;
    friend bool operator==(const ZoomSource&, const ZoomSource&) = default;
};

// The rectangle around point p for a view of the given size at magnification zoom.
ZoomSource zoomSource(QPoint p, QSize view, float zoom);

// The source pixel shown at target position dest when length sourceLength
// is stretched onto targetLength (nearest neighbour, no smoothing).
int stretchSourceIndex(int dest, int sourceLength, int targetLength);

// Where a window of windowLength logical pixels starts, from the origin of an
// area of areaLength logical pixels, so that its far edge comes as close to
// the area's far edge as device pixels allow without passing it. ratio is
// the device pixels per logical pixel; the window system rounds both the
// window's place and its size to device pixels.
int farEdgeOffset(int areaLength, int windowLength, double ratio);

// Grid line positions 0, Z, 2Z, ... up to extent, each rounded down.
QList<int> gridLines(int extent, float zoom);

// The four bars of the centre marker of a square view with the given height,
// as (left, top, width, height).
QList<QRect> markerBars(int viewHeight);

} // namespace tinqua::sampling
