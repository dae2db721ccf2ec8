#include "modRegistry.h"

#include "cRegistry.h"

namespace tinqua::modRegistry {

QString GetRegValue(const QString& section, const QString& key, const QString& defaultValue) {
    try {
        cRegistry registry;
        registry.setClassKey(platform::kHKeyCurrentUser);
        registry.setSectionKey(section.toStdString());
        if (!registry.KeyExists())
            return defaultValue;
        registry.setValueKey(key.toStdString());
        const std::string text = cRegistry::toText(registry.Value());
        if (text.empty())
            return defaultValue;
        return QString::fromStdString(text);
    } catch (...) {
        return defaultValue;
    }
}

void SetRegValue(const QString& section, const QString& key, const QString& value) {
    cRegistry registry;
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey(section.toStdString());
    if (!registry.KeyExists())
        registry.CreateKey();
    if (!registry.KeyExists())
        return;
    registry.setValueType(platform::kRegSz);
    registry.setValueKey(key.toStdString());
    registry.setValue(value.toStdString());
}

} // namespace tinqua::modRegistry
