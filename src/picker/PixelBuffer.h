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

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }
    std::size_t size() const { return m_bytes.size(); }

    // Start of memory row `row` (0 = bottom image row).
    std::uint8_t* row(int row) { return m_bytes.data() + static_cast<std::size_t>(row) * m_stride; }
    const std::uint8_t* row(int row) const {
        return m_bytes.data() + static_cast<std::size_t>(row) * m_stride;
    }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace tinqua::picker
