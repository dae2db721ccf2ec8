// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The target: the picture of the sampling tool and the program's icon. Sizes
// are in pixels of the 32 x 32 pointer image, measured from its centre.

namespace tinqua::sampling::TargetShape {

struct Ring {
    double inner;
    double outer;
};

inline constexpr Ring kOuterRing{13.5, 15.0}; // black
inline constexpr Ring kRedRing{9.5, 11.5};
inline constexpr Ring kInnerRing{5.5, 6.5}; // black
// The hair lines through the centre leave this many pixels round it free.
inline constexpr int kHairLineGap = 3;

} // namespace tinqua::sampling::TargetShape
