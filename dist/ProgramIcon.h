// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's icon: the sampling tool's target on a white disc. make_icons
// draws the committed files of icons/ with it: the PNG sizes, which are also
// the window and tray icon, and the scalable SVG.

#include <QByteArray>
#include <QImage>

namespace tinqua::ProgramIcon {

// The icon drawn at size x size pixels on a transparent background.
QImage image(int size);

// The icon as a scalable SVG document.
QByteArray svg();

} // namespace tinqua::ProgramIcon
