// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's texts in the user's language: its own translation, built into
// the program, and Qt's for the standard dialogs' buttons when the system has
// it. A language without a translation (C, English) shows the source texts.

#include <QLocale>
#include <QString>

namespace tinqua::ProgramTranslation {

// Reads the translations for locale's languages, in place of any read before,
// and installs them when an application object exists. Main calls it before
// the application starts so that --help and its mistakes are translated too.
void load(const QLocale& locale = QLocale());

// Installs what load() read in the application object that now exists.
void install();

// The locale the program's texts are shown for, whose conventions the numbers
// in them follow: the one load() was given when its language has a
// translation, else the C locale of the English source texts.
QLocale textLocale();

// One of the program's texts in the loaded language, also before install().
QString translate(const char* context, const char* source);

} // namespace tinqua::ProgramTranslation
