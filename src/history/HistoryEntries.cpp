// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryEntries.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tinqua::history {

namespace {
// Slot offsets and lengths are 32-bit, which caps the pool at this many bytes.
constexpr std::size_t kMaxPool = std::numeric_limits<std::uint32_t>::max();
}

HistoryEntries::HistoryEntries(std::initializer_list<HistoryEntry> entries) {
    reserve(entries.size());
    for (const HistoryEntry& entry : entries)
        push_back(entry.Text, entry.Color);
}

HistoryEntries::HistoryEntries(const std::vector<HistoryEntry>& entries) {
    reserve(entries.size());
    for (const HistoryEntry& entry : entries)
        push_back(entry.Text, entry.Color);
}

std::string_view HistoryEntries::text(std::size_t index) const {
    const Slot& slot = slots_[index];
    return std::string_view(pool_).substr(slot.offset, slot.length);
}

void HistoryEntries::push_back(std::string_view text, ColorRef color) {
    // Erased texts may still occupy the pool, so it is compacted first; the call throws only if
    // the live texts alone would still overflow.
    if (pool_.size() + text.size() > kMaxPool) {
        compact();
        if (pool_.size() + text.size() > kMaxPool)
            throw std::length_error("history texts too long");
    }
    slots_.push_back(
        {static_cast<std::uint32_t>(pool_.size()), static_cast<std::uint32_t>(text.size()), color});
    pool_.append(text);
}

void HistoryEntries::erase(std::size_t index) {
    if (index >= slots_.size())
        return;
    // The erased text's bytes stay in the pool and are only counted until a compaction.
    erasedBytes_ += slots_[index].length;
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    compactIfWasteful();
}

void HistoryEntries::clear() {
    pool_.clear();
    // shrink_to_fit gives the memory back, which clear alone would keep.
    pool_.shrink_to_fit();
    slots_.clear();
    slots_.shrink_to_fit();
    erasedBytes_ = 0;
}

void HistoryEntries::compactIfWasteful() {
    // With a pool of 100 bytes, 50 erased bytes trigger a compaction, while 49 do not.
    if (erasedBytes_ > 0 && erasedBytes_ * 2 >= pool_.size())
        compact();
}

void HistoryEntries::compact() {
    std::string pool;
    // std::min keeps the reserve size from underflowing.
    pool.reserve(pool_.size() - std::min(erasedBytes_, pool_.size()));
    for (Slot& slot : slots_) {
        const std::uint32_t offset = static_cast<std::uint32_t>(pool.size());
        // The live texts are copied in slot order and their offsets rewritten, leaving no gaps in
        // the new pool.
        pool.append(pool_, slot.offset, slot.length);
        slot.offset = offset;
    }
    pool_ = std::move(pool);
    erasedBytes_ = 0;
}

bool operator==(const HistoryEntries& a, const HistoryEntries& b) {
    // Only colours and texts are compared, never pool layout, so lists differing only in erased
    // bytes are equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a.color(i) != b.color(i) || a.text(i) != b.text(i))
            return false;
    return true;
}

} // namespace tinqua::history
