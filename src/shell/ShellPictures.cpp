// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ShellPictures.h"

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
    // Adding a file decodes it, and the window, its scheme button and the
    // tray show the icon: the files are read once, not for each of them.
    static const QIcon icon = [] {
        registerShellResources();
        QIcon files;
        for (int side : kProgramIconSizes)
            files.addFile(QStringLiteral(":/shell/icons/tinqua-%1.png").arg(side),
                          QSize(side, side));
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
