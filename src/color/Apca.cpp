// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "Apca.h"

#include <cmath>

namespace tinqua::Apca {
namespace {

constexpr double kMainTrc = 2.4;
constexpr double kRedWeight = 0.2126729;
constexpr double kGreenWeight = 0.7151522;
constexpr double kBlueWeight = 0.0721750;

constexpr double kNormalBackground = 0.56;
constexpr double kNormalText = 0.57;
constexpr double kReverseText = 0.62;
constexpr double kReverseBackground = 0.65;

constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;
constexpr double kScale = 1.14;
constexpr double kLowOffset = 0.027;
constexpr double kDeltaYMin = 0.0005;
constexpr double kLowClip = 0.1;

// The byte is scaled to 0..1, then raised to the plain power: 128 gives 0.502 to the 2.4, about
// 0.19.
double channel(int byte) {
    return std::pow(byte / 255.0, kMainTrc);
}

// Lifts near-black luminances: dark screens flare, so very dark values
// differ less than their numbers say.
double softClampBlack(double y) {
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

// Red is read from the low byte, green from the next and blue from the third; white gives the sum
// of the three weights, about 1.
double screenLuminance(ColorRef color) {
    return kRedWeight * channel(color & 0xFF) + kGreenWeight * channel((color >> 8) & 0xFF) +
           kBlueWeight * channel((color >> 16) & 0xFF);
}

double lightnessContrast(ColorRef text, ColorRef background) {
    const double textY = softClampBlack(screenLuminance(text));
    const double backgroundY = softClampBlack(screenLuminance(background));
    // Nearly equal luminances count as no contrast at all, so the result is exactly 0.
    if (std::abs(backgroundY - textY) < kDeltaYMin)
        return 0.0;
    // A brighter background means dark text on light: the normal exponents and a positive result;
    // otherwise the reverse exponents and a negative one.
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, kNormalBackground) - std::pow(textY, kNormalText)) * kScale;
        // Values below kLowClip become 0; the rest move toward zero by kLowOffset and are scaled
        // to percent: sapc 0.5 gives 47.3.
        return sapc < kLowClip ? 0.0 : (sapc - kLowOffset) * 100.0;
    }
    const double sapc =
        (std::pow(backgroundY, kReverseBackground) - std::pow(textY, kReverseText)) * kScale;
    // The mirror of the case above: sapc -0.5 gives -47.3.
    return sapc > -kLowClip ? 0.0 : (sapc + kLowOffset) * 100.0;
}

} // namespace tinqua::Apca
