// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ShellPictures.h"

#include <QImageReader>

// Resources of a static library are only linked in when something registers them.
static void registerShellResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(tinqua_shell);
        return true;
    }();
    (void)registered;
}

namespace tinqua::ShellPictures {

QIcon programIcon() {
    // Decoded once: the window, its scheme button and the tray show the icon.
    static const QIcon icon = [] {
        registerShellResources();
        QIcon files;
        for (int side : kProgramIconSizes) {
            // Read as the PNG files they are: left to guess, the reader loads
            // every image format plugin to ask it about the file first.
            QImageReader reader(QStringLiteral(":/shell/icons/tinqua-%1.png").arg(side), "png");
            reader.setAutoDetectImageFormat(false);
            files.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return files;
    }();
    return icon;
}

QPixmap banner() {
    registerShellResources();
    return QPixmap(QStringLiteral(":/shell/banner.png"));
}

QPixmap donation() {
    registerShellResources();
    return QPixmap(QStringLiteral(":/shell/donation.png"));
}

} // namespace tinqua::ShellPictures
