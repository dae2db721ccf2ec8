#pragma once
// The program's icon: the sampling tool's target on a white disc. The same
// drawing gives the window and tray icon, the installed PNG sizes and the
// scalable SVG.

#include <QByteArray>
#include <QImage>

namespace tinqua::ProgramIcon {

// The icon drawn at size x size pixels on a transparent background.
QImage image(int size);

// The icon as a scalable SVG document.
QByteArray svg();

} // namespace tinqua::ProgramIcon
