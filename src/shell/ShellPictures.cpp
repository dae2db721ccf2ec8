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
    registerShellResources();
    QIcon icon;
    // Read as PNG by name: guessing the format of each file asks every image
    // plugin, which cost more at start-up than the window's own widgets.
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/shell/tinqua-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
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
