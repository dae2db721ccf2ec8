/*
 * Reads and writes startup settings as text in modRegistry's program section. Flags are stored as
 * the words True and False.
 */
#include "StartupSettings.h"

#include "color/NumberText.h"
#include "shell/modRegistry.h"

#include <limits>

namespace tinqua::StartupSettings {

QString read(const QString& key, const QString& defaultValue) {
    return modRegistry::GetRegValue(modRegistry::kProgramSection, key, defaultValue);
}

// Only the exact text "True" reads as on; a missing key reads "False".
bool readFlag(const QString& key) {
    return read(key, flagText(false)) == QLatin1String("True");
}

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

void write(const QString& key, const QString& value) {
    modRegistry::SetRegValue(modRegistry::kProgramSection, key, value);
}

// Gives 1 for text that isn't numeric, has a fraction or lies outside int. For example, "2" gives
// 2 and "1.5" gives 1.
int pickerTypeFromText(const QString& text) {
    const std::string number = text.toStdString();
    if (!isNumeric(number))
        return 1;
    const double value = leadingNumber(number);
    if (!isWholeNumber(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return 1;
    return static_cast<int>(value);
}

} // namespace tinqua::StartupSettings
