// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's controls the picker reads and writes; the window fills
// this from its own controls (same object names).

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tinqua::picker {

struct PickerControls {
    // The main window itself: it shows the back buffer the picker paints,
    // receives the pointer events on field and strip, and owns the messages.
    QWidget* surface = nullptr;

    QRadioButton* optH = nullptr;
    QRadioButton* optS = nullptr;
    QRadioButton* optB = nullptr;
    QCheckBox* chkWeb = nullptr;
    QCheckBox* cbFullSync = nullptr;

    QLineEdit* txtH = nullptr;
    QLineEdit* txtS = nullptr;
    QLineEdit* txtB = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;

    // The swatch of the selected colour (its background colour).
    QLabel* lblSelColor = nullptr;
};

} // namespace tinqua::picker
