// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The about window's scrolling credit lines: their tops in twips and whether
// each one is shown. Four lines, indices 1 to 4.

#include <array>

namespace tinqua {

class CreditScroller {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 4;
    static constexpr int kStep = 50;      // twips per tick
    static constexpr int kReentry = 3000; // where a line re-enters after leaving the top
    static constexpr int kBandEnd = 2000; // lines are shown only above this

    // The design tops: 960, 1320, 1680 and 2040 twips.
    CreditScroller();

    int top(int index) const { return tops_.at(index); }
    bool visible(int index) const { return visible_.at(index); }
    // Places a line and applies the visibility rule to it.
    void setTop(int index, int twips);

    // One timer tick: every line moves up a step, a line above the top
    // re-enters at the bottom, and only lines within the band are shown.
    void tick();

private:
    std::array<int, kLast + 1> tops_{};
    std::array<bool, kLast + 1> visible_{};
};

} // namespace tinqua
