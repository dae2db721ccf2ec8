// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "IgnoredFailure.h"

namespace tinqua::platform {

// Each macro defines a function that returns one static category; its name string is what
// QT_LOGGING_RULES patterns such as tinqua.* match.
Q_LOGGING_CATEGORY(settingsCategory, "tinqua.settings")
Q_LOGGING_CATEGORY(eventCategory, "tinqua.events")
Q_LOGGING_CATEGORY(historyCategory, "tinqua.history")
Q_LOGGING_CATEGORY(samplingCategory, "tinqua.sampling")

const QLoggingCategory& settingsLog() {
    return settingsCategory();
}

const QLoggingCategory& eventLog() {
    return eventCategory();
}

const QLoggingCategory& historyLog() {
    return historyCategory();
}

const QLoggingCategory& samplingLog() {
    return samplingCategory();
}

void logIgnoredFailure(const QLoggingCategory& category, const char* what, const char* reason) {
    // A null reason prints as "unknown error"; the message is logged at warning level, so it is
    // hidden only when a rule turns off warnings or the whole category.
    qCWarning(category, "%s failed (%s); going on", what, reason ? reason : "unknown error");
}

} // namespace tinqua::platform
