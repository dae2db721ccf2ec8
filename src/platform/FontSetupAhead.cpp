#include "FontSetupAhead.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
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

// Fontconfig objects, each freed with its own destroy function.
template <typename T, void (*destroy)(T*)> struct FcDeleter {
    void operator()(T* object) const { destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, FcDeleter<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, FcDeleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, FcDeleter<FcFontSet, FcFontSetDestroy>>;

// A pattern asking for family; empty when fontconfig has no memory for it.
Pattern familyPattern(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    if (pattern && !FcPatternAddString(pattern.get(), FC_FAMILY,
                                       reinterpret_cast<const FcChar8*>(family.c_str())))
        pattern.reset();
    return pattern;
}

// Qt draws a family that fontconfig lists as it is, whatever the desktop's
// rules would substitute for the name.
bool isListed(const std::string& family) {
    const Pattern pattern = familyPattern(family);
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects)
        return false;
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}

// Otherwise Qt takes the family of fontconfig's best font for the name,
// upright and in the default style, asked as here.
std::string bestInstalledFamily(const std::string& family) {
    if (isListed(family))
        return family;
    const Pattern pattern = familyPattern(family);
    if (!pattern)
        return {};
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch || !name)
        return {};
    return reinterpret_cast<const char*>(name);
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
