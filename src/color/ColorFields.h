// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The numbers of one colour by name, each as the colour texts for other
// programs print it ("lab_l" is the first number of lab(), "h" the hue of
// hsl()): what the named formats and the user's templates are made of.

#include "ColorRef.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tinqua::ColorFields {

enum class Kind {
    Number,
    Hue,      // degrees below 360; a value that rounds to 360 is shown as 0
    HexLower, // six hexadecimal digits, no '#'
    HexUpper,
};

struct Field {
    std::string_view name;
    Kind kind;
    int decimals; // as printed; trailing zeros dropped
    double min;   // the range every byte colour falls in (for reading texts back)
    double max;
};

inline constexpr std::size_t kFieldCount = 35;

// Every field, in the order a list for users shows them.
const std::array<Field, kFieldCount>& fields();
const Field* findField(std::string_view name);

// A precision of kAsPrinted gives the field as the formats print it;
// 0..kMaxDecimals gives exactly that many decimals.
constexpr int kAsPrinted = -1;
constexpr int kMaxDecimals = 9;

// Each field is worked out when asked for.
class Values {
public:
    explicit Values(ColorRef color);

    // Nothing for an unknown name, or a precision given to a hexadecimal field.
    std::optional<std::string> text(std::string_view name, int decimals = kAsPrinted) const;

private:
    ColorRef color_;
};

// The field names as a list for messages: "r, g, b, hex, HEX, ...".
std::string fieldNames();

} // namespace tinqua::ColorFields
