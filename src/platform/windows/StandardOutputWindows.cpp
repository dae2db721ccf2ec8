// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// --pick, the only user, is not offered here: its output always counts as read.
#include "platform/StandardOutput.h"

#include <cstdio>

namespace tinqua::platform {

bool standardOutputIsTerminal() {
    return true;
}

void releaseStandardOutput() {
    std::fflush(stdout);
}

} // namespace tinqua::platform
