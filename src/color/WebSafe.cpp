// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "WebSafe.h"

#include "Rounding.h"

namespace tinqua {

double snapToWebSafe(double value) {
    return 51 * roundHalfEven(value / 51);
}

bool isWebSafe(int channel) {
    return channel >= 0 && channel <= 255 && channel % 51 == 0;
}

} // namespace tinqua
