#pragma once
// The program's icon: the sampling tool's target on a white disc. The same
// drawing gives the window and tray icon, the installed PNG sizes and the
// scalable SVG.

#include <QByteArray>
#include <QImage>

#include <array>

namespace tinqua::ProgramIcon {

// The sizes a window system is offered for the window icon. The build draws
// them ahead (ProgramIconBaked.h), so showing a window draws none of them.
inline constexpr std::array<int, 6> kWindowSizes{16, 22, 24, 32, 48, 64};

// The icon drawn at size x size pixels on a transparent background.
QImage image(int size);

// The icon as a scalable SVG document.
QByteArray svg();

} // namespace tinqua::ProgramIcon
