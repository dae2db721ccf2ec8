# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Where a user clicks in Tinqua's main window, in pixels of its client area
# ("x y"). Sourced by scripts/screenshot-session.sh and read by the tests
# that drive the real program (tests/support/ProgramUnderTest.h).

# The Close button sits at (416, 272) with size 57 x 20.
CLOSE_BUTTON="444 282"
# The centre of the target tool.
TARGET_TOOL="353 249"
