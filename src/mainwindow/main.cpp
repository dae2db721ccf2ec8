// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "modMain.h"

int main(int argc, char** argv) {
    return tinqua::modMain::Main(argc, argv);
}
