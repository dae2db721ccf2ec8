// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's own settings: every key and the texts stored for them live here.

#include <QString>

namespace tinqua::ProgramSettings {

inline const QString kLastColor = QStringLiteral("last_color");
inline const QString kAutoSaveHistory = QStringLiteral("AutoSaveHistory");
inline const QString kWebSafeColors = QStringLiteral("websafe_colors");
inline const QString kActiveSync = QStringLiteral("active_sync");
inline const QString kPickerType = QStringLiteral("picker_type");

inline const QString kDefaultLastColor = QStringLiteral("0000ff");
inline const QString kDefaultPickerType = QStringLiteral("1");

// Reads a text setting of the program with its default.
QString read(const QString& key, const QString& defaultValue);
// A flag is on only when its text is exactly "True".
bool readFlag(const QString& key);
QString flagText(bool on);
// Writes a text setting; failures are raised.
void write(const QString& key, const QString& value);
// Writes a preference the user has already seen take effect: a failure only
// loses it for the next start, so it is logged and goes no further.
void writeIgnoringFailure(const QString& key, const QString& value);

// The stored drag tool number; a text that is not a whole 32-bit number gives 1.
int pickerTypeFromText(const QString& text);

} // namespace tinqua::ProgramSettings
