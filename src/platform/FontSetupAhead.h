#pragma once
// The desktop's font configuration, read on a second core while the window
// system starts. Qt reads it when the first text is measured, on the main
// thread; reading it takes about as long as connecting to the window system,
// so the two can overlap instead of following each other.

#include <array>
#include <thread>

namespace tinqua::platform {

class FontSetupAhead {
public:
    // The variables moved to the end of the environment before the thread starts.
    static constexpr std::array<const char*, 3> kTakenAtStart{
        "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DESKTOP_AUTOSTART_ID"};

    FontSetupAhead();
    ~FontSetupAhead();
    FontSetupAhead(const FontSetupAhead&) = delete;
    FontSetupAhead& operator=(const FontSetupAhead&) = delete;

    // Returns once the configuration is read; call it before any text is
    // measured, so that Qt does not read it a second time alongside.
    void wait();

private:
    std::thread reader_;
};

} // namespace tinqua::platform
