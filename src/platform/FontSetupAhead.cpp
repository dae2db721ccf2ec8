#include "FontSetupAhead.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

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

// Qt draws a family that fontconfig lists as it is, whatever the desktop's
// rules would substitute for the name.
bool isListed(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = nullptr;
    if (pattern && objects &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())))
        fonts = FcFontList(nullptr, pattern, objects);
    const bool listed = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return listed;
}

// Otherwise Qt takes the family of fontconfig's best font for the name,
// upright and in the default style, asked as here.
std::string bestInstalledFamily(const std::string& family) {
    if (isListed(family))
        return family;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string found;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
        found = reinterpret_cast<const char*>(name);
    if (match)
        FcPatternDestroy(match);
    return found;
}

} // namespace

// Fontconfig keeps one configuration for the process and makes it safely from
// any thread; Qt then finds it made. A failure to read it, or to start the
// thread, is left for Qt to meet as it does without this.
FontSetupAhead::FontSetupAhead(std::string familyToResolve)
    : familyToResolve_(std::move(familyToResolve)) {
    for (const char* name : kTakenAtStart)
        moveToEnd(name);
    try {
        reader_ = std::thread([this] {
            if (FcInit() && !familyToResolve_.empty())
                resolvedFamily_ = bestInstalledFamily(familyToResolve_);
        });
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
