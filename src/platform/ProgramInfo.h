// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Facts about the running program: its folder, file name, version.

#include <QString>
#include <string>

namespace tinqua::platform {

// The executable's file name without extension ("tinqua").
std::string programFileBaseName();

// The folder of the executable.
QString programFolder();

// "3.1.0.3": major "." minor ".0." revision.
QString versionText();

// The desktop id ("com.kelvo.Tinqua"): the name of the desktop entry and the icon.
QString applicationId();

} // namespace tinqua::platform
