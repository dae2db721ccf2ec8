#pragma once
// How a computed channel value becomes a byte of a picker image.

#include "color/Rounding.h"

#include <cstdint>

namespace tinqua::picker {

// The nearest web-safe step, 51 * round(value / 51), ties to the even multiple.
// The same as tinqua::snapToWebSafe, kept inline so the row loops vectorise.
inline double snap(double value) {
    return 51 * roundHalfEven(value / 51);
}

// round(value), or snap(value) when webSafeOnly is set. The formulas dip to
// -3 at the ends of the falling ramps: anything below 0 is 0. Values above
// 255 (only from out-of-range arguments) are held at 255 rather than
// wrapped, and NaN counts as 0.
template <bool WebSafeOnly> inline std::int32_t storedValue(double value) {
    const double stored = WebSafeOnly ? snap(value) : roundHalfEven(value);
    // Two plain selects (NaN fails the first) that map to min/max instructions.
    const double low = stored > 0 ? stored : 0.0;
    const double clamped = low < 255 ? low : 255.0;
    return static_cast<std::int32_t>(clamped);
}

template <bool WebSafeOnly> inline std::uint8_t store(double value) {
    return static_cast<std::uint8_t>(storedValue<WebSafeOnly>(value));
}

inline std::uint8_t store(double value, bool webSafeOnly) {
    return webSafeOnly ? store<true>(value) : store<false>(value);
}

} // namespace tinqua::picker
