// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/StandardOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tinqua::platform {

void releaseStandardOutput() {
    std::fflush(stdout);
    // /dev/null takes the descriptor's place, so that nothing written later
    // fails or lands in a file opened under the same number.
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0) {
        close(STDOUT_FILENO);
        return;
    }
    dup2(nothing, STDOUT_FILENO);
    close(nothing);
}

} // namespace tinqua::platform
