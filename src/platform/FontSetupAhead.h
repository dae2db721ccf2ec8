#pragma once
// The desktop's font configuration, read on a second core while the window
// system starts. Qt reads it when the first text is measured, on the main
// thread; reading it takes about as long as connecting to the window system,
// so the two can overlap instead of following each other.

#include <array>
#include <string>
#include <thread>

namespace tinqua::platform {

class FontSetupAhead {
public:
    // The variables moved to the end of the environment before the thread starts.
    static constexpr std::array<const char*, 3> kTakenAtStart{
        "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DESKTOP_AUTOSTART_ID"};

    // familyToResolve, when given, is a family the window asks for by a name the
    // desktop may only know as an alias (such as "Arial"); the thread also finds
    // the installed family drawn for it.
    explicit FontSetupAhead(std::string familyToResolve = {});
    ~FontSetupAhead();
    FontSetupAhead(const FontSetupAhead&) = delete;
    FontSetupAhead& operator=(const FontSetupAhead&) = delete;

    // Returns once the configuration is read; call it before any text is
    // measured, so that Qt does not read it a second time alongside.
    void wait();

    // After wait(): the installed family the desktop draws for familyToResolve,
    // as Qt would find it through fontconfig; empty when none was asked or found.
    const std::string& resolvedFamily() const { return resolvedFamily_; }

private:
    std::string familyToResolve_;
    std::string resolvedFamily_;
    std::thread reader_;
};

} // namespace tinqua::platform
