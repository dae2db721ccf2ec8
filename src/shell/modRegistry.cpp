// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "modRegistry.h"

#include "cRegistry.h"
#include "platform/IgnoredFailure.h"

namespace tinqua::modRegistry {

// The result starts as defaultValue and is replaced only at the very end of the lambda. Any
// failure inside is handed to ignoreFailure with the settings log, so a failure at any step leaves
// the default.
QString GetRegValue(const QString& section, const QString& key, const QString& defaultValue) {
    QString value = defaultValue;
    platform::ignoreFailure(platform::settingsLog(), "reading a setting", [&] {
        cRegistry registry;
        registry.setClassKey(platform::kHKeyCurrentUser);
        registry.setSectionKey(section.toStdString());
        // A missing section returns the default without choosing a value key or reading anything.
        if (!registry.KeyExists())
            return;
        registry.setValueKey(key.toStdString());
        const std::string text = cRegistry::toText(registry.Value());
        // An empty stored text counts as nothing stored, so the default wins. The caller cannot
        // tell an empty setting from a missing one.
        if (!text.empty())
            value = QString::fromStdString(text);
    });
    return value;
}

// Nothing here catches failures, so an error from cRegistry while writing reaches the caller.
void SetRegValue(const QString& section, const QString& key, const QString& value) {
    cRegistry registry;
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey(section.toStdString());
    if (!registry.KeyExists())
        registry.CreateKey();
    // The section is checked again after CreateKey. If it still does not exist, the write is
    // dropped silently.
    if (!registry.KeyExists())
        return;
    // The value is always written as a string type, whatever was stored under the key before.
    registry.setValueType(platform::kRegSz);
    registry.setValueKey(key.toStdString());
    registry.setValue(value.toStdString());
}

} // namespace tinqua::modRegistry
