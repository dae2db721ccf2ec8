#pragma once
// The pictures of the drag tools and their 32 x 32 pointers, drawn in code.

#include <QCursor>
#include <QPixmap>

namespace tinqua {

// 34 x 34 tool pictures shown in the main window.
QPixmap targetToolPixmap();
QPixmap crossToolPixmap();

// 32 x 32 pointers used while a tool is dragged; the hot spot is the centre.
QCursor targetToolCursor();
QCursor crossToolCursor();

} // namespace tinqua
