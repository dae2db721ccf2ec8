// Windows has no font configuration to read ahead: Qt asks GDI for the fonts
// when it needs them. The object does nothing, so the start-up reads the same.
#include "platform/FontSetupAhead.h"

namespace tinqua::platform {

FontSetupAhead::FontSetupAhead(std::string familyToResolve)
    : familyToResolve_(std::move(familyToResolve)) {}

FontSetupAhead::~FontSetupAhead() = default;

void FontSetupAhead::wait() {}

} // namespace tinqua::platform
