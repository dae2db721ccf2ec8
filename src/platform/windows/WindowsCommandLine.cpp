// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "WindowsCommandLine.h"

#include <windows.h>

#include <algorithm>

namespace tinqua::platform::windows {

namespace {
bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}
} // namespace

// For "\"C:\\Program Files\\tinqua.exe\"  \"D:\\my colors.tqc\" " the name ends after its closing
// quote, and the trimming leaves "\"D:\\my colors.tqc\"".
std::wstring_view argumentsOf(std::wstring_view commandLine) {
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        // A quoted program name ends at the next quote; there is no escape in it.
        const std::size_t close = commandLine.find(L'"', 1);
        // An unclosed quote makes the whole line the program name, so the arguments come back
        // empty.
        end = close == std::wstring_view::npos ? commandLine.size() : close + 1;
    }
    // After a closing quote the name still runs on to the first blank, so "\"a\"b c" has the name
    // "\"a\"b".
    while (end < commandLine.size() && !isBlank(commandLine[end]))
        ++end;
    std::wstring_view rest = commandLine.substr(end);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    return rest;
}

std::filesystem::path commandLineFile(std::wstring_view commandLine) {
    std::wstring file(argumentsOf(commandLine));
    // The arguments are never split at blanks, so an unquoted name with spaces also arrives whole.
    std::erase(file, L'"');
    return std::filesystem::path(file);
}

std::filesystem::path commandLineFile() {
    const wchar_t* line = GetCommandLineW();
    return line ? commandLineFile(std::wstring_view(line)) : std::filesystem::path();
}

} // namespace tinqua::platform::windows
