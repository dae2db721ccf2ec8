// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Hands a link (mail address, web page) to the desktop's handler for it.
// Never through a shell. Tests replace the instance to record the links.

#include <QString>

namespace tinqua {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens the link given in its encoded form; false when nothing handled it.
    virtual bool open(const QString& encodedUrl) = 0;

    static UrlOpener& instance();
    // Replaces the opener (nullptr restores the default); the caller keeps ownership.
    static void setInstance(UrlOpener* opener);
};

} // namespace tinqua
