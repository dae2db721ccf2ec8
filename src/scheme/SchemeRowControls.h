// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main-window controls the scheme row works with; the window creates them.

#include "SchemeSwatches.h"

#include <array>

class QLabel;
class QPushButton;

namespace tinqua::scheme {

struct SchemeRowControls {
    std::array<QLabel*, kRowSwatchCount> picColorScheme{};
    QPushButton* cmdColorScheme = nullptr;
    QPushButton* cmdLaunch = nullptr;
    // The selected-colour swatch, read by the launch button.
    QLabel* lblSelColor = nullptr;
};

} // namespace tinqua::scheme
