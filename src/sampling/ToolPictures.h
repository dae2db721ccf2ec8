// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the drag tools. Each tool shows its pointer image in the
// main window and carries the same image as its pointer while it is dragged,
// so the picture seems to be lifted off the window.

#include <QCursor>
#include <QPixmap>
#include <QPoint>

namespace tinqua::sampling {

// The pointer images are 32 x 32; the hot spot is the pixel that is sampled.
constexpr int kToolPointerSize = 32;
constexpr QPoint kTargetToolHotSpot(15, 15);
constexpr QPoint kCrossToolHotSpot(16, 16);

// The pointer images: a bullseye and a cross hair, centred on their hot spots,
// transparent in the middle so the colour behind them shows through.
QPixmap targetToolPixmap();
QPixmap crossToolPixmap();

// The same images as pointers with their hot spots.
QCursor targetToolCursor();
QCursor crossToolCursor();

} // namespace tinqua::sampling
