// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ModEncDec.h"

#include "Rounding.h"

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

    // The digits are grouped in threes as they come, without being stored:
    // this runs for every line of the named colour file at start-up.
    std::string plain;
    plain.reserve(encoded.size() * 2 / 3 + 1);
    std::int64_t group = 0;
    int groupDigits = 0;
    const auto takeCode = [&](std::int64_t value) {
        const std::int64_t code = value - keyNumber;
        if (code < 0 || code > 255)
            return false;
        plain.push_back(static_cast<char>(static_cast<unsigned char>(code)));
        return true;
    };
    const auto takeDigit = [&](int digit) {
        group = group * 10 + digit;
        if (++groupDigits < 3)
            return true;
        const std::int64_t value = group;
        group = 0;
        groupDigits = 0;
        return takeCode(value);
    };
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const bool last = i + 1 == encoded.size();
        const int piece = codeOf(encoded[i]) - kPairOffset;
        // A character below the offset gives no digits: the line is refused,
        // wherever it stands.
        if (piece < 0)
            return {};
        // The last piece may be a lone digit of an odd digit count, so it
        // never gets its zero back here; the last group restores it.
        if (piece >= 100 && !takeDigit(piece / 100))
            return {};
        if ((piece >= 10 || !last) && !takeDigit(piece / 10 % 10))
            return {};
        if (!takeDigit(piece % 10))
            return {};
    }
    // Fewer than three digits in all make no whole group.
    if (plain.empty())
        return {};
    // A short last group of two digits gets a zero before its last digit;
    // one digit stands alone.
    if (groupDigits == 2 && !takeCode(group / 10 * 100 + group % 10))
        return {};
    if (groupDigits == 1 && !takeCode(group))
        return {};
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
