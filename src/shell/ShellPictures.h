#pragma once
// The program's own pictures: its icon, the about banner and the donation picture.

#include <QIcon>
#include <QPixmap>

namespace tinqua::ShellPictures {

// The program icon in 16, 32 and 48 pixels (tray icon, window icon).
QIcon programIcon();
// The banner of the about window.
QPixmap banner();
// The picture of the donation window's frame.
QPixmap donation();

} // namespace tinqua::ShellPictures
