// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ProgramSettings.h"

#include "color/NumberText.h"
#include "modRegistry.h"
#include "platform/IgnoredFailure.h"

#include <limits>

namespace tinqua::ProgramSettings {

namespace {

// The only text readFlag takes as on. The comparison is exact and case-sensitive, so a stored
// "true" or "TRUE" reads as off.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

} // namespace

QString read(const QString& key, const QString& defaultValue) {
    return modRegistry::GetRegValue(modRegistry::kProgramSection, key, defaultValue);
}

bool readFlag(const QString& key) {
    // A missing setting falls back to "False", so a flag that was never stored is off.
    return read(key, flagText(false)) == kTrue;
}

QString flagText(bool on) {
    return on ? kTrue : kFalse;
}

void write(const QString& key, const QString& value) {
    modRegistry::SetRegValue(modRegistry::kProgramSection, key, value);
}

void writeIgnoringFailure(const QString& key, const QString& value) {
    // The logged action names the key, for example "storing the setting active_sync".
    const QByteArray what = "storing the setting " + key.toUtf8();
    platform::ignoreFailure(platform::settingsLog(), what.constData(), [&] { write(key, value); });
}

int pickerTypeFromText(const QString& text) {
    const std::string number = text.toStdString();
    // Texts that isNumeric rejects give 1, the same number kDefaultPickerType stores.
    if (!isNumeric(number))
        return 1;
    // A fractional or out-of-range number also gives 1. For example, "3" gives 3, while "2.5" and
    // "3000000000" both give 1.
    const double value = leadingNumber(number);
    if (!isWholeNumber(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return 1;
    // The range check above keeps the cast within int.
    return static_cast<int>(value);
}

} // namespace tinqua::ProgramSettings
