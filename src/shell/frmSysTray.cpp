// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmSysTray.h"

#include "ShellPictures.h"
#include "widgets/MessageService.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tinqua {

namespace {
const QString kSeparatorCaption = QStringLiteral("-");

QSystemTrayIcon::MessageIcon balloonIcon(int eIcon) {
    switch (eIcon) {
    case frmSysTray::kBalloonInfo:
        return QSystemTrayIcon::Information;
    case frmSysTray::kBalloonWarning:
        return QSystemTrayIcon::Warning;
    case frmSysTray::kBalloonError:
        return QSystemTrayIcon::Critical;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}
} // namespace

frmSysTray::frmSysTray(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("frmSysTray"));

    // No context menu on the icon itself: the owner opens it with ShowMenu on
    // a right-button press, so it must not also pop up by itself.
    menu_ = new QMenu(tr("&Popup"));
    menu_->setObjectName(QStringLiteral("mnuPopup"));
    // Item 0 exists from the start and stays hidden until the first AddMenuItem.
    newItem()->setVisible(false);

    icon_ = ShellPictures::programIcon();
    toolTip_ = widgets::programName();
    tray_ = new QSystemTrayIcon(icon_, this);
    tray_->setToolTip(toolTip_);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
    connect(tray_, &QSystemTrayIcon::messageClicked, this, &frmSysTray::BalloonClicked);
    // Qt's own tray on X11 waits for a notification area to appear later;
    // elsewhere (Wayland without one) there is nothing to show it in, and
    // showing it anyway only makes Qt warn.
    if (isAvailable() || QGuiApplication::platformName() == QLatin1String("xcb"))
        tray_->show();
}

frmSysTray::~frmSysTray() {
    tray_->hide();
    delete tray_;
    delete menu_;
}

bool frmSysTray::isAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QAction* frmSysTray::newItem() {
    auto* item = new QAction(menu_);
    menu_->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { onItemTriggered(item); });
    items_.append(item);
    return item;
}

void frmSysTray::setItemCaption(QAction* item, const QString& caption) {
    // A separator's "-" is not drawn as text.
    const bool separator = caption == kSeparatorCaption;
    item->setSeparator(separator);
    item->setText(separator ? QString() : caption);
}

int frmSysTray::AddMenuItem(const QString& sCaption, const QString& sKey, bool bDefault) {
    QAction* item = nullptr;
    if (!firstItemUsed_) {
        item = items_.front();
        firstItemUsed_ = true;
    } else {
        item = newItem();
    }
    const int index = static_cast<int>(items_.indexOf(item));
    item->setVisible(true);
    item->setData(sKey);
    setItemCaption(item, sCaption);
    if (bDefault)
        setDefaultMenuIndex(index);
    return index;
}

QAction* frmSysTray::mnuSysTray(int index) const {
    return validIndex(index) ? items_.at(index) : nullptr;
}

QString frmSysTray::MenuItemCaption(int index) const {
    if (!validIndex(index))
        return QString();
    const QAction* item = items_.at(index);
    return item->isSeparator() ? kSeparatorCaption : item->text();
}

QString frmSysTray::MenuItemKey(int index) const {
    return validIndex(index) ? items_.at(index)->data().toString() : QString();
}

void frmSysTray::setToolTip(const QString& sTip) {
    toolTip_ = sTip;
    tray_->setToolTip(sTip);
}

void frmSysTray::setIconHandle(const QIcon& hIcon) {
    if (hIcon.cacheKey() == icon_.cacheKey())
        return;
    icon_ = hIcon;
    tray_->setIcon(hIcon);
}

void frmSysTray::ShowMenu() {
    QAction* defaultItem = mnuSysTray(defaultMenuIndex_);
    for (QAction* item : std::as_const(items_)) {
        QFont font = item->font();
        font.setBold(item == defaultItem);
        item->setFont(font);
    }
    menu_->setDefaultAction(defaultItem);
    // A pop-up closes by itself when the user clicks elsewhere.
    menu_->popup(QCursor::pos());
}

void frmSysTray::setDefaultMenuIndex(int lIndex) {
    defaultMenuIndex_ = validIndex(lIndex) ? lIndex : 0;
}

void frmSysTray::EnableMenuItem(int lIndex, bool bState) {
    if (validIndex(lIndex))
        items_.at(lIndex)->setEnabled(bState);
}

int frmSysTray::RemoveMenuItem(int iIndex) {
    if (!validIndex(iIndex))
        return 0;
    if (items_.size() == 1) {
        // The last item stays as the hidden, empty item 0 the next AddMenuItem fills.
        QAction* item = items_.front();
        setItemCaption(item, QString());
        item->setData(QString());
        item->setEnabled(true);
        item->setVisible(false);
        firstItemUsed_ = false;
        return 0;
    }
    delete items_.takeAt(iIndex);
    // The default stays on the same item when an earlier one goes.
    if (iIndex < defaultMenuIndex_)
        --defaultMenuIndex_;
    setDefaultMenuIndex(defaultMenuIndex_);
    return 0;
}

void frmSysTray::ShowBalloonTip(const QString& sMessage, const QString& sTitle, int eIcon,
                                int lTimeOutMs) {
    if (!QSystemTrayIcon::supportsMessages())
        return;
    tray_->showMessage(sTitle.left(64), sMessage.left(256), balloonIcon(eIcon), lTimeOutMs);
    emit BalloonShow();
}

void frmSysTray::onActivated(int reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit SysTrayMouseDown(kLeftButton);
        break;
    case QSystemTrayIcon::DoubleClick:
        emit SysTrayDoubleClick(kLeftButton);
        break;
    case QSystemTrayIcon::Context:
        emit SysTrayMouseDown(kRightButton);
        break;
    default: // middle button and the rest: nothing
        break;
    }
}

void frmSysTray::onItemTriggered(QAction* item) {
    const int index = static_cast<int>(items_.indexOf(item));
    if (index >= 0)
        emit MenuClick(index, item->data().toString());
}

} // namespace tinqua
