#include "platform/ScreenReader.h"

#include "GdiScreenReader.h"

namespace tinqua::platform {

namespace {
ScreenReader* replacement = nullptr;
}

ScreenReader& ScreenReader::instance() {
    if (replacement)
        return *replacement;
    static windows::GdiScreenReader native;
    return native;
}

void ScreenReader::setInstance(ScreenReader* reader) {
    replacement = reader;
}

ColorRef GetPixelAtCursor() {
    ScreenReader& reader = ScreenReader::instance();
    return reader.pixelAt(reader.cursorPos());
}

} // namespace tinqua::platform
