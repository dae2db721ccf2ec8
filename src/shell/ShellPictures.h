#pragma once
// The program's own pictures: its icon, the about banner and the donation picture.

#include <QIcon>
#include <QPixmap>

namespace tinqua::ShellPictures {

// The program icon, the target on a white disc, drawn at each size when first shown.
QIcon programIcon();
// The banner of the about window.
QPixmap banner();
// The picture of the donation window's frame.
QPixmap donation();

} // namespace tinqua::ShellPictures
