// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The entries of a colour history, kept compactly: all texts in one byte
// pool and a small fixed record per entry, so that a list of millions of
// entries costs little more than its file.

#include "HistoryEntry.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tinqua::history {

class HistoryEntries {
public:
    HistoryEntries() = default;
    HistoryEntries(std::initializer_list<HistoryEntry> entries);
    HistoryEntries(const std::vector<HistoryEntry>& entries);

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // The entry's text, byte for byte as it was added.
    std::string_view text(std::size_t index) const;
    ColorRef color(std::size_t index) const { return slots_[index].color; }
    HistoryEntry operator[](std::size_t index) const {
        return {std::string(text(index)), color(index)};
    }

    void reserve(std::size_t entries) { slots_.reserve(entries); }
    // Throws std::length_error when the texts would outgrow the pool's
    // 32-bit offsets (4 GiB; history files hold at most 16 MiB).
    void push_back(std::string_view text, ColorRef color);
    void erase(std::size_t index);
    void clear();

    friend bool operator==(const HistoryEntries& a, const HistoryEntries& b);

private:
    struct Slot {
        std::uint32_t offset;
        std::uint32_t length;
        ColorRef color;
    };
    // Drops the bytes of erased entries once they outweigh the live ones.
    void compactIfWasteful();
    void compact();

    std::string pool_;
    std::vector<Slot> slots_;
    std::size_t erasedBytes_ = 0;
};

} // namespace tinqua::history
