// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The entry routine and the small window helpers shared by every window.

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace tinqua::modMain {

// Starts the program: loads the main window and runs the event loop.
int Main(int argc, char** argv);

// Mode 0 makes the window topmost, mode 1 not topmost; any other mode does
// nothing. True when the window's state was set.
bool SetTopMost(QWidget* window, int mode);

// The path followed by the separator, unless the path already ends with it.
QString AddBackslash(const QString& path, const QString& separator);

// Closes every window of the program still open.
void UnloadAllForms();

// The command line as one text, every double quote removed.
QString commandLineFile(const QStringList& arguments);

} // namespace tinqua::modMain
