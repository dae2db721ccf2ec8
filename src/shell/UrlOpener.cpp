// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tinqua {

namespace {
class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QString& encodedUrl) override {
        // Strict parsing makes a text with characters not allowed in an encoded URL invalid. Such
        // a text returns false without reaching the desktop.
        const QUrl url = QUrl::fromEncoded(encodedUrl.toLatin1(), QUrl::StrictMode);
        if (!url.isValid())
            return false;
        return QDesktopServices::openUrl(url);
    }
};

DesktopUrlOpener defaultOpener;
UrlOpener* currentOpener = nullptr;
} // namespace

UrlOpener& UrlOpener::instance() {
    // A null currentOpener selects the desktop opener. It is null at start and again after
    // setInstance(nullptr).
    return currentOpener ? *currentOpener : defaultOpener;
}

void UrlOpener::setInstance(UrlOpener* opener) {
    currentOpener = opener;
}

} // namespace tinqua
