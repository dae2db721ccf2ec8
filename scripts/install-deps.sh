#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build and the tests need, when missing.
# Sourced by run.sh and test.sh.

TINQUA_PACKAGES=(
    g++ make cmake pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
    libx11-dev libxcb1-dev libxext-dev libxtst-dev libxfixes-dev
    libbenchmark-dev fonts-dejavu-core
    clang libclang-rt-14-dev
    xvfb xauth openbox x11-utils x11-xserver-utils xdotool trayer xclip imagemagick
    # installation and package checks
    dpkg-dev file desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
    libglib2.0-bin man-db lintian reuse
    qt6-wayland weston xwayland xdg-desktop-portal dbus dbus-daemon
    # accessibility tests: the AT-SPI bus and a client that walks it
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    # the formatting check of test.sh
    clang-format
)

# The Windows build and its tests: the MinGW-w64 cross compiler (the posix
# thread flavour), Wine to run the result, NSIS for the installer; Qt's own
# build also needs Ninja, dpkg-dev and the host Qt tools above.
TINQUA_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    wine64 nsis ninja-build zip unzip xz-utils
)

# Installs the packages named, or TINQUA_PACKAGES when none are.
tinqua_install_missing() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${TINQUA_PACKAGES[@]}")
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo=(sudo)
        else
            echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
            return 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
