#include "FontSetupAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace tinqua::platform {

// Fontconfig keeps one configuration for the process and makes it safely from
// any thread; Qt then finds it made. A failure to read it, or to start the
// thread, is left for Qt to meet as it does without this.
FontSetupAhead::FontSetupAhead() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontSetupAhead::~FontSetupAhead() {
    wait();
}

void FontSetupAhead::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace tinqua::platform
