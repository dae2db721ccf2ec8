#include "ModEncDec.h"

#include "Rounding.h"

#include <optional>

namespace tinqua::ModEncDec {

namespace {

constexpr int kPairOffset = 100;

int codeOf(char c) {
    return static_cast<unsigned char>(c);
}

void applyDefaultKey(std::string& key) {
    if (key.empty())
        key = kDefaultKey;
}

// A group of the digit string as a number; anything but plain digits (a
// minus sign left by a last piece below 100) is not a number.
std::optional<std::int64_t> groupValue(std::string_view group) {
    std::int64_t value = 0;
    for (char c : group) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::int64_t KeyNumber(std::string_view key) {
    if (key.empty())
        return 0;
    std::int64_t k = codeOf(key[0]);
    for (std::size_t i = 1; i < key.size(); ++i) {
        const std::int64_t a = codeOf(key[i]);
        const std::int64_t p = codeOf(key[i - 1]);
        // Four tests in this order, each seeing what the one before left.
        if (a <= p && k - a >= 0)
            k -= a;
        if (a <= p && k - a >= 0)
            k -= a;
        if (a >= p && a >= k)
            k += a;
        if (a >= p && a < k)
            k += a;
    }
    return k;
}

std::string DecodeText(std::string_view encoded, std::string& key) {
    applyDefaultKey(key);
    const std::int64_t keyNumber = KeyNumber(key);

    // Built in place: this runs for every line of the named colour file at
    // start-up, and a string per piece cost more than the whole decoding.
    std::string digits;
    digits.reserve(encoded.size() * 3);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const bool last = i + 1 == encoded.size();
        const int piece = codeOf(encoded[i]) - kPairOffset;
        // A negative piece is refused, or (the last one) leaves a minus sign
        // that no group below accepts.
        if (piece < 0)
            return {};
        // The last piece may be a lone digit of an odd digit count, so it
        // never gets its zero back here; the grouping below restores it.
        if (piece >= 100)
            digits.push_back(static_cast<char>('0' + piece / 100));
        if (piece >= 10 || !last)
            digits.push_back(static_cast<char>('0' + piece / 10 % 10));
        digits.push_back(static_cast<char>('0' + piece % 10));
    }
    if (digits.size() < 3)
        return {};

    std::string plain;
    plain.reserve(digits.size() / 3 + 1);
    const std::string_view all(digits);
    for (std::size_t pos = 0; pos < all.size(); pos += 3) {
        std::string_view group = all.substr(pos, 3);
        std::optional<std::int64_t> value = groupValue(group);
        if (!value)
            return {};
        // A short last group gets a zero before its last digit.
        if (group.size() == 2)
            *value = (group[0] - '0') * 100 + (group[1] - '0');
        const std::int64_t code = *value - keyNumber;
        if (code < 0 || code > 255)
            return {};
        plain.push_back(static_cast<char>(static_cast<unsigned char>(code)));
    }
    return plain;
}

std::string EncodeText(std::string_view plain, std::string& key) {
    applyDefaultKey(key);
    const std::int64_t keyNumber = KeyNumber(key);

    std::string digits;
    digits.reserve(plain.size() * 3);
    for (char c : plain) {
        const std::int64_t value = codeOf(c) + keyNumber;
        if (value > 999)
            throw OverflowError();
        const auto number = static_cast<int>(value);
        digits.push_back(static_cast<char>('0' + number / 100));
        digits.push_back(static_cast<char>('0' + number / 10 % 10));
        digits.push_back(static_cast<char>('0' + number % 10));
    }

    std::string encoded;
    encoded.reserve(digits.size() / 2 + 1);
    for (std::size_t pos = 0; pos < digits.size(); pos += 2) {
        int pair = digits[pos] - '0';
        if (pos + 1 < digits.size())
            pair = pair * 10 + (digits[pos + 1] - '0');
        encoded.push_back(static_cast<char>(static_cast<unsigned char>(pair + kPairOffset)));
    }
    return encoded;
}

std::string StripBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

} // namespace tinqua::ModEncDec
