// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmColorScheme.h"

#include "history/PaletteTransfer.h"
#include "widgets/ColorVisionNames.h"
#include "widgets/SwatchColor.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>
#include <utility>

namespace tinqua::scheme {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr ColorRef kBackColor = 0xE0E0E0;
constexpr ColorRef kCaptionBackColor = 0x808080;
constexpr int kSwatchTwips = 975;
constexpr std::array<int, 3> kColumnLeftTwips{120, 1200, 2280};
constexpr std::array<int, 3> kRowTopTwips{360, 1440, 2520};

constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// A small framed cross on the caption strip's grey.
QPixmap closePicture(QSize size) {
    QPixmap picture(size);
    picture.fill(widgets::toQColor(kCaptionBackColor));
    QPainter painter(&picture);
    const QRect box = picture.rect().adjusted(1, 1, -2, -2);
    painter.setPen(Qt::white);
    painter.drawRect(box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    const QRect cross = box.adjusted(4, 4, -3, -3);
    painter.drawLine(cross.topLeft(), cross.bottomRight() + QPoint(1, 1));
    painter.drawLine(cross.topRight() + QPoint(1, 0), cross.bottomLeft() + QPoint(0, 1));
    return picture;
}

} // namespace

frmColorScheme* frmColorScheme::LaunchColorScheme(ColorRef color) {
    auto* window = new frmColorScheme;
    window->SchemeColor = color;
    window->Form_Load();
    window->show();
    return window;
}

frmColorScheme::frmColorScheme()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmColorScheme"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window may be in the tray; a closing note never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips));
    widgets::setSwatchColor(this, kBackColor);

    lblCaption_ = new QLabel(tr("Color Scheme"), this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setGeometry(twipsRect(0, 0, 3975, 300));
    widgets::setSwatchColor(lblCaption_, kCaptionBackColor);
    QPalette captionPalette = lblCaption_->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    lblCaption_->setPalette(captionPalette);
    lblCaption_->setFont(QFont(QStringLiteral("Verdana"), 9));
    lblCaption_->installEventFilter(this);

    for (int i = 0; i < kWindowSwatchCount; ++i) {
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("picScheme_%1").arg(i));
        swatch->setGeometry(twipsRect(kColumnLeftTwips[static_cast<std::size_t>(i % 3)],
                                      kRowTopTwips[static_cast<std::size_t>(i / 3)], kSwatchTwips,
                                      kSwatchTwips));
        swatch->setFrameShape(QFrame::Panel);
        swatch->setFrameShadow(QFrame::Sunken);
        swatch->setAutoFillBackground(true);
        // A press on a swatch is not a press on the body: it does not drag the window.
        swatch->setAttribute(Qt::WA_NoMousePropagation);
        // ... but a right click on it opens the window's menu.
        swatch->installEventFilter(this);
        picScheme_[static_cast<std::size_t>(i)] = swatch;
    }
    picScheme_[0]->setToolTip(tr("Selected color"));
    picScheme_[4]->setToolTip(tr("Grey scale"));
    picScheme_[8]->setToolTip(tr("Complimentary color"));

    // Made after the caption strip, so it lies on top of it.
    imgClose_ = new QLabel(this);
    imgClose_->setObjectName(QStringLiteral("imgClose"));
    imgClose_->setGeometry(twipsRect(3120, 20, 255, 255));
    imgClose_->setPixmap(closePicture(imgClose_->size()));
    imgClose_->setToolTip(tr("Close note"));
    imgClose_->setCursor(Qt::PointingHandCursor);
    imgClose_->installEventFilter(this);
}

frmColorScheme::~frmColorScheme() = default;

void frmColorScheme::Form_Load() {
    widgets::setSwatchColor(picScheme_[0], ColorVision::simulate(SchemeColor, vision_, 1.0));
    FillColorScheme();
}

void frmColorScheme::FillColorScheme() {
    const auto colors = windowSchemeColors(SchemeColor);
    for (int i = 1; i < kWindowSwatchCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        widgets::setSwatchColor(picScheme_[index],
                                ColorVision::simulate(colors[index], vision_, 1.0));
    }
}

void frmColorScheme::setVision(ColorVision::Deficiency vision) {
    vision_ = vision;
    lblCaption_->setText(vision == ColorVision::Deficiency::None ? tr("Color Scheme")
                                                                 : widgets::visionName(vision));
    Form_Load();
}

void frmColorScheme::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // A right press may start a drag of the window: the mouse's menu waits
    // for a release in place (rightClickAt).
    if (event->reason() != QContextMenuEvent::Mouse)
        showMenu(event->globalPos());
}

void frmColorScheme::rightClickAt(QMouseEvent* event) {
    const QPoint at = event->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress)
        rightPressAt_ = at;
    else if (event->type() == QEvent::MouseButtonRelease && rightPressAt_ &&
             (at - *std::exchange(rightPressAt_, std::nullopt)).manhattanLength() <
                 QApplication::startDragDistance())
        showMenu(at);
}

void frmColorScheme::showMenu(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuSchemeWindow"));
    // How the colours look with each colour-vision deficiency, then the export.
    auto* group = new QActionGroup(&menu);
    for (const ColorVision::Deficiency choice : widgets::kVisionChoices) {
        QAction* item = menu.addAction(widgets::visionName(choice));
        item->setCheckable(true);
        item->setChecked(choice == vision_);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, choice] { setVision(choice); });
    }
    menu.addSeparator();
    QAction* exportColors = menu.addAction(tr("Export Colors..."));
    exportColors->setObjectName(QStringLiteral("mnuExportColors"));
    connect(exportColors, &QAction::triggered, this, [this] {
        const auto colors = windowSchemeColors(SchemeColor);
        history::PaletteTransfer::exportColors({colors.begin(), colors.end()}, this);
    });
    menu.exec(at);
}

void frmColorScheme::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::RightButton)
        rightClickAt(event);
    // The window system moves the window with the pointer as it would by a
    // title bar. Window managers do that for the left button only; for the
    // other buttons, and without a window manager, follow the pointer here.
    QWindow* window = windowHandle();
    if (event->button() == Qt::LeftButton && window && window->startSystemMove())
        return;
    moving_ = true;
    grabOffset_ = event->globalPosition().toPoint() - pos();
}

void frmColorScheme::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (moving_)
        move(event->globalPosition().toPoint() - grabOffset_);
}

void frmColorScheme::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    moving_ = false;
    if (event->button() == Qt::RightButton)
        rightClickAt(event);
}

bool frmColorScheme::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    // A swatch keeps its presses, but a right click on it opens the window's menu.
    if (watched != lblCaption_ && watched != imgClose_ &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        rightClickAt(static_cast<QMouseEvent*>(event));
    if (watched == lblCaption_) {
        // The caption strip is the title bar: it drags like the body.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        default:
            break;
        }
    } else if (watched == imgClose_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease: {
            // A click: released over the picture with the left button.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                imgClose_->rect().contains(mouse->position().toPoint()))
                close();
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tinqua::scheme
