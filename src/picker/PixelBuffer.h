// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A 24-bit bottom-up pixel buffer: blue, green, red per pixel, rows padded to
// a multiple of four bytes, the first row in memory being the bottom image row.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tinqua::picker {

class PixelBuffer {
public:
    PixelBuffer() = default;
    // A zero-filled buffer of width x height pixels (negative sizes count as 0).
    PixelBuffer(int width, int height);

    // Bytes in one row of a 24-bit image of the given width, padding included.
    static int strideFor(int width);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    std::size_t size() const { return bytes_.size(); }

    // Start of memory row `row` (0 = bottom image row).
    std::uint8_t* row(int row) { return bytes_.data() + static_cast<std::size_t>(row) * stride_; }
    const std::uint8_t* row(int row) const {
        return bytes_.data() + static_cast<std::size_t>(row) * stride_;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace tinqua::picker
