// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CreditScroller.h"

namespace tinqua {

CreditScroller::CreditScroller() {
    for (int i = kFirst; i <= kLast; ++i)
        setTop(i, 960 + (i - kFirst) * 360);
}

void CreditScroller::setTop(int index, int twips) {
    tops_.at(index) = twips;
    visible_.at(index) = twips < kBandEnd;
}

void CreditScroller::tick() {
    for (int i = kFirst; i <= kLast; ++i) {
        int top = tops_[i] - kStep;
        // A line that falls below zero jumps to kReentry and drops its overshoot: top 20 gives
        // -30, then 3000.
        if (top < 0)
            top = kReentry;
        setTop(i, top);
    }
}

} // namespace tinqua
