#include "ShellPictures.h"

#include "ProgramIcon.h"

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
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIcon::image(size)));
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
