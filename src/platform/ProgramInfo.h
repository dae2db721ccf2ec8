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

} // namespace tinqua::platform
