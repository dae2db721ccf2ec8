// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology sees of the main window's controls that Qt
// cannot describe by itself: the field and the strip, the up-down control
// that chooses the drag tool, and widgets that act as links or buttons
// without being ones.

#include <QAccessible>

class QWidget;

namespace tinqua::AccessibleWidgets {

// Installs the interface factory once per program.
void install();

// Gives a widget that is not a button a role (Link, Button) and a press
// action; the action sends the widget a Space key.
void setPressable(QWidget* widget, QAccessible::Role role);

} // namespace tinqua::AccessibleWidgets
