// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The notification-area icon with its pop-up menu. Owned by the main window
// from start-up to shutdown; the icon is removed when this object goes.
// The icon's mouse and balloon notifications come out as the signals below.

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tinqua {

class frmSysTray : public QObject {
    Q_OBJECT
public:
    // Mouse buttons as the events report them.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    // Balloon icons of ShowBalloonTip.
    static constexpr int kBalloonNone = 0;
    static constexpr int kBalloonInfo = 1;
    static constexpr int kBalloonWarning = 2;
    static constexpr int kBalloonError = 3;

    // Adds the icon at once, with the program icon and name as tool tip.
    explicit frmSysTray(QObject* parent = nullptr);
    ~frmSysTray() override;

    // Whether the desktop has a notification area to put the icon in.
    static bool isAvailable();

    QString Caption() const { return QStringLiteral("Sys Tray Interface"); }

    // The first call fills item 0, later calls add items after the last one;
    // "-" gives a separator line. Returns the item's index.
    int AddMenuItem(const QString& sCaption, const QString& sKey = QString(),
                    bool bDefault = false);

    QString ToolTip() const { return toolTip_; }
    void setToolTip(const QString& sTip);

    QIcon IconHandle() const { return icon_; }
    void setIconHandle(const QIcon& hIcon);

    // Opens the menu at the pointer with the default item marked (bold).
    void ShowMenu();

    int DefaultMenuIndex() const { return defaultMenuIndex_; }
    // An index outside the items gives 0.
    void setDefaultMenuIndex(int lIndex);

    void EnableMenuItem(int lIndex, bool bState);
    // Removes the item; later items move up one place. Always 0.
    int RemoveMenuItem(int iIndex);

    // Shows a message at the icon where the desktop can; eIcon is one of kBalloon*.
    void ShowBalloonTip(const QString& sMessage, const QString& sTitle = QString(),
                        int eIcon = kBalloonNone, int lTimeOutMs = 10000);

    // The menu and its items (mnuPopup, mnuSysTray), for the main window's tests.
    QMenu* mnuPopup() const { return menu_; }
    int MenuItemCount() const { return static_cast<int>(items_.size()); }
    QAction* mnuSysTray(int index) const;
    QString MenuItemCaption(int index) const;
    QString MenuItemKey(int index) const;
    QSystemTrayIcon* trayIcon() const { return tray_; }

signals:
    void SysTrayMouseDown(int eButton);
    void SysTrayMouseUp(int eButton);
    void SysTrayMouseMove();
    void SysTrayDoubleClick(int eButton);
    void MenuClick(int lIndex, const QString& sKey);
    void BalloonShow();
    void BalloonHide();
    void BalloonTimeOut();
    void BalloonClicked();

private:
    bool validIndex(int index) const { return index >= 0 && index < MenuItemCount(); }
    QAction* newItem();
    static void setItemCaption(QAction* item, const QString& caption);
    void onActivated(int reason);
    void onItemTriggered(QAction* item);

    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    QList<QAction*> items_;
    bool firstItemUsed_ = false;
    int defaultMenuIndex_ = 0;
    QString toolTip_;
    QIcon icon_;
};

} // namespace tinqua
