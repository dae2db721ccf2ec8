// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// --pick, the only user, is not offered here: nothing follows the printed line.
#include "platform/StandardOutput.h"

#include <cstdio>

namespace tinqua::platform {

void releaseStandardOutput() {
    std::fflush(stdout);
}

} // namespace tinqua::platform
