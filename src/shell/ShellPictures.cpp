#include "ShellPictures.h"

#include "ProgramIcon.h"
#include "ProgramIconBaked.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

// Resources of a static library are only linked in when something registers them.
static void registerShellResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(tinqua_shell);
        return true;
    }();
    (void)registered;
}

namespace tinqua::ShellPictures {

namespace {

// The window icon's sizes are the pixels the build drew, shown from the
// program's own data without a copy; any other size is drawn now.
QImage bakedOrDrawn(int side) {
    const auto& sizes = ProgramIcon::kWindowSizes;
    const auto baked = std::find(sizes.begin(), sizes.end(), side);
    if (baked == sizes.end())
        return ProgramIcon::image(side);
    const std::uint32_t* pixels = ProgramIcon::kBakedPixels[std::size_t(baked - sizes.begin())];
    return QImage(reinterpret_cast<const uchar*>(pixels), side, side, qsizetype(side) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// Makes the program icon at the size asked for, when it is asked for, and
// keeps each size made: drawing every size up front for each place that
// shows the icon was a third of the start-up's work.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        QPixmap& drawn = drawnSizes()[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(bakedOrDrawn(side));
        if (mode == QIcon::Normal || mode == QIcon::Active || !qobject_cast<QApplication*>(qApp))
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    // The sizes a window system is offered (the window icon's list); any
    // other size is drawn exactly when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : ProgramIcon::kWindowSizes)
            sizes.append({side, side});
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("tinqua-program-icon"); }

private:
    static QHash<int, QPixmap>& drawnSizes() {
        static QHash<int, QPixmap> sizes;
        return sizes;
    }
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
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
