// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/ScreenReader.h"

#include "GdiScreenReader.h"

namespace tinqua::platform {

std::unique_ptr<ScreenReader> systemScreenReader() {
    return std::make_unique<windows::GdiScreenReader>();
}

} // namespace tinqua::platform
