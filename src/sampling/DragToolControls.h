// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main-window controls the drag tools use, filled in by the main window.

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace tinqua::sampling {

class UpDownControl;

struct DragToolControls {
    // "Active Sync": the full update on every sampled move.
    QCheckBox* cbFullSync = nullptr;
    // Hidden holder of the last sampled ColorRef, as decimal text.
    QLineEdit* txtColor = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;
    QLineEdit* txtColorHexRGB = nullptr;
    // Chooses the tool: 1 target, 2 cross, anything else neither.
    UpDownControl* UpDown1 = nullptr;
    // Per tool: the frame, the picture the user drags, the colour shape
    // under it and the never-visible spare copy of the picture.
    QFrame* frTarget = nullptr;
    QLabel* imgTarget = nullptr;
    QFrame* shpTarget = nullptr;
    QLabel* imgDummy = nullptr;
    QFrame* frCross = nullptr;
    QLabel* imgCross = nullptr;
    QFrame* shpCross = nullptr;
    QLabel* imgDummyCross = nullptr;
};

} // namespace tinqua::sampling
