#include "FontSetupAhead.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace tinqua::platform {

namespace {

// Taken out of the environment by the window system libraries while they
// start (Qt's X11 connection and GTK take the launcher's startup id), that is
// while the configuration is being read, and fontconfig reads the environment.
// glibc removes a variable by moving the later ones down one place, and a read
// at that moment can step over one of them. Set again, such a variable comes
// last, and removing it moves nothing the reader looks for.
void moveToEnd(const char* name) {
    const char* value = std::getenv(name);
    if (!value)
        return;
    const std::string kept = value;
    ::unsetenv(name);
    ::setenv(name, kept.c_str(), 1);
}

} // namespace

// Fontconfig keeps one configuration for the process and makes it safely from
// any thread; Qt then finds it made. A failure to read it, or to start the
// thread, is left for Qt to meet as it does without this.
FontSetupAhead::FontSetupAhead() {
    for (const char* name : kTakenAtStart)
        moveToEnd(name);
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
