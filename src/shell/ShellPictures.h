// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's own pictures: its icon, the about banner and the donation picture.

#include <QIcon>
#include <QPixmap>

#include <array>

namespace tinqua::ShellPictures {

// The sizes of the program icon: those of a button's picture as its caption
// fits (8 to 12 pixels), then those offered to the window system and the tray.
// A size between them would be a scaled, blurred copy of the next larger one.
inline constexpr std::array<int, 11> kProgramIconSizes{8, 9, 10, 11, 12, 16, 22, 24, 32, 48, 64};

// The program icon, the target on a white disc: the committed drawing's PNG
// file at each of kProgramIconSizes.
QIcon programIcon();
// The banner of the about window.
QPixmap banner();
// The picture of the donation window's frame.
QPixmap donation();

} // namespace tinqua::ShellPictures
