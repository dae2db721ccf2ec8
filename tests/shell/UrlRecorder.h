// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Records the links the windows open instead of starting a mail program or browser.

#include "shell/UrlOpener.h"

#include <QStringList>

namespace tinqua::test {

class UrlRecorder : public UrlOpener {
public:
    UrlRecorder() { UrlOpener::setInstance(this); }
    ~UrlRecorder() override { UrlOpener::setInstance(nullptr); }
    bool open(const QString& encodedUrl) override {
        urls.append(encodedUrl);
        return succeed;
    }

    QStringList urls;
    bool succeed = true; // false: behave like a desktop with no handler
};

} // namespace tinqua::test
