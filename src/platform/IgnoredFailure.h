// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Steps whose failure must not reach the user (a preference that cannot be
// stored, an event handler that cannot finish) still leave a trace: the
// failure is logged to a category, shown with e.g.
// QT_LOGGING_RULES="tinqua.events.debug=true" or hidden with "tinqua.*=false".

#include <QLoggingCategory>

#include <exception>

namespace tinqua::platform {

// The settings file and the program's settings.
const QLoggingCategory& settingsLog();
// Handlers run from Qt's event loop.
const QLoggingCategory& eventLog();
// Saving and loading history files.
const QLoggingCategory& historyLog();
// Reading the screen past the magnifier.
const QLoggingCategory& samplingLog();

// Logs that `what` failed for `reason` (null when unknown) and goes on.
void logIgnoredFailure(const QLoggingCategory& category, const char* what, const char* reason);

// Runs step; anything it throws is logged under category and goes no further.
// True when the step finished.
template <typename Step>
bool ignoreFailure(const QLoggingCategory& category, const char* what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logIgnoredFailure(category, what, error.what());
    } catch (...) {
        logIgnoredFailure(category, what, nullptr);
    }
    return false;
}

} // namespace tinqua::platform
