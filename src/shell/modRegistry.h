// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing one setting of the current user.

#include <QString>

namespace tinqua::modRegistry {

// The program's settings key below the current user.
inline const QString kProgramSection = QStringLiteral("SOFTWARE\\Kelvo\\Tinqua\\3.0");

// The stored text, or defaultValue when nothing non-empty is stored or anything fails.
QString GetRegValue(const QString& section, const QString& key, const QString& defaultValue);

// Writes the text; a failure is raised as RegistryError.
void SetRegValue(const QString& section, const QString& key, const QString& value);

} // namespace tinqua::modRegistry
