#include "PixelBuffer.h"

#include <algorithm>

namespace tinqua::picker {

PixelBuffer::PixelBuffer(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_stride(strideFor(m_width)),
      m_bytes(static_cast<std::size_t>(m_stride) * m_height, 0) {}

int PixelBuffer::strideFor(int width) {
    return (std::max(width, 0) * 3 + 3) / 4 * 4;
}

} // namespace tinqua::picker
