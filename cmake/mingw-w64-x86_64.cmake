# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# flavour, which std::thread needs). Qt for Windows is found through
# CMAKE_PREFIX_PATH (scripts/build-qt-windows.sh prints it); the host's Qt
# tools (moc, rcc, uic) of the same version come from QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TINQUA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TINQUA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TINQUA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TINQUA_MINGW_TRIPLE}-windres)

# Libraries, headers and packages only from the MinGW tree and the Qt prefix;
# programs (compilers, the host's Qt tools) only from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TINQUA_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt tools")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
        CACHE PATH "CMake packages of the build machine's Qt tools")
endif()

# The build machine's .pc files describe Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} "")
