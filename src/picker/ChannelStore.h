#pragma once
// How a computed channel value becomes a byte of a picker image.

#include "color/Rounding.h"

#include <array>
#include <cmath>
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

// storedValue<true> without the division: it never falls as the value
// grows, so it is 51 times the number of these steps at or below the value:
// at each, the smallest double that storedValue<true> takes to the next
// multiple of 51 (found once from storedValue<true> itself).
using WebSteps = std::array<double, 5>;

inline const WebSteps& webSteps() {
    static const WebSteps steps = [] {
        WebSteps found{};
        for (int k = 0; k < 5; ++k) {
            const std::int32_t next = 51 * (k + 1);
            double at = 51 * k + 25.5;
            while (storedValue<true>(std::nextafter(at, -1.0)) >= next)
                at = std::nextafter(at, -1.0);
            while (storedValue<true>(at) < next)
                at = std::nextafter(at, 1000.0);
            found[k] = at;
        }
        return found;
    }();
    return steps;
}

// The least whole r in lo..hi for which reaches(r) holds, hi + 1 when none
// does; reaches must never turn false again as r grows. The search starts
// at `guess` (any double, NaN too), so a close guess makes it a step or two.
template <typename Reaches>
inline std::int32_t leastReaching(std::int32_t lo, std::int32_t hi, double guess,
                                  const Reaches& reaches) {
    std::int32_t r = !(guess > lo)   ? lo
                     : !(guess < hi) ? hi
                                     : static_cast<std::int32_t>(std::ceil(guess));
    while (r > lo && reaches(r - 1))
        --r;
    while (r <= hi && !reaches(r))
        ++r;
    return r;
}

// storedValue as a double, for loops over doubles; `steps` is webSteps(),
// read once outside the loop. NaN passes no step and stores 0.
template <bool WebSafeOnly> inline double storedDouble(double value, const WebSteps& steps) {
    if constexpr (WebSafeOnly) {
        double stored = 0;
        for (double step : steps)
            stored += value >= step ? 51.0 : 0.0;
        return stored;
    } else {
        const double rounded = roundHalfEven(value);
        const double low = rounded > 0 ? rounded : 0.0;
        return low < 255 ? low : 255.0;
    }
}

} // namespace tinqua::picker
