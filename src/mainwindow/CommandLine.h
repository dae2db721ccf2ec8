// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's command line: a few options, and otherwise the whole command
// line, every double quote removed, names a history file to import.

#include "color/ColorFormats.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace tinqua {

struct CommandLineResult {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    QString historyFile; // for Run: the command-line file, possibly empty
    QString output;      // text for standard output (help, version)
    QString error;       // text for standard error (Fail)
    // --pick: one colour picked from the screen and printed, no main window.
    bool pick = false;
    ColorFormats::Format format = ColorFormats::Format::Hex;
    // --format template:TEXT: the user's template, printed in place of a format.
    std::optional<std::string> formatTemplate;
    // Text for standard error that does not stop the program (a template's
    // fields that are not known), empty when there is none.
    QString warning;
    // --copy: the picked colour also goes on the clipboard, with a notification.
    bool copy = false;
    // --serve-clipboard TEXT (not in the help): the detached copy of the
    // program that keeps a picked colour on the clipboard.
    bool serveClipboard = false;
    QString clipboardText;
    // A Fail the command line alone decides (no option of Qt's can mend
    // it), so it is answered before the window system starts.
    bool failsAlone = false;

    // 0 for help and version, 2 for a command line that is not understood.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }

    // What --pick prints.
    ColorFormats::Output pickOutput() const { return {format, formatTemplate}; }
};

// The arguments less those Qt takes for itself (-platform NAME, -style NAME,
// -reverse, ...; also with two dashes), as QApplication will leave them: so
// that the command line can be judged before any window-system connection.
QStringList withoutToolkitOptions(const QStringList& arguments);

// The X display named by Qt's -display option (also --display), empty when
// none is: QApplication takes the option out of the arguments.
QString displayOption(const QStringList& arguments);

// Parses the arguments after the program name. programName is used in the
// usage line and in error messages.
CommandLineResult parseCommandLine(const QStringList& arguments,
                                   const QString& programName = QStringLiteral("tinqua"));

} // namespace tinqua
