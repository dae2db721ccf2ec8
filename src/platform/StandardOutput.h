// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The process's standard output, for a command that prints its answer.

namespace tinqua::platform {

// Flushes standard output and lets it go: whatever reads it (a pipe) sees its
// end although this process goes on; later output is discarded.
void releaseStandardOutput();

} // namespace tinqua::platform
