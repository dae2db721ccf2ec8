// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The real main window on the offscreen platform, loaded as at start-up with
// private settings, recorded messages and a program folder of its own that
// holds a copy of the built colors.dat (or nothing, when told so).

#include "TinquaVersion.h"
#include "color/ColorRef.h"
#include "color/modNamedColors.h"
#include "mainwindow/frmTinqua.h"
#include "support/TestSupport.h"
#include "widgets/SwatchColor.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace tinqua::test {

class MainWindowFixture {
public:
    explicit MainWindowFixture(bool withNamedColors = true) {
        // The table outlives a window; each test starts without one.
        modNamedColors::ResetNamedColors();
        if (withNamedColors)
            QFile::copy(qEnvironmentVariable("TINQUA_BINARY_DIR") + "/colors.dat",
                        programFolder.filePath("colors.dat"));
        window = std::make_unique<frmTinqua>(StartupOptions{programFolder.path(), {}});
        window->Form_Load();
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    ~MainWindowFixture() {
        // Scheme and about windows live on their own; none may reach the next test.
        // Closing one may delete others (another main window takes its tray
        // menu with it), so each is looked at only while it still exists.
        QList<QPointer<QWidget>> others;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window.get())
                others.append(widget);
        for (const QPointer<QWidget>& widget : others)
            if (widget && widget->isWindow() && widget->isVisible())
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmTinqua& w() { return *window; }
    MainWindowControls& ui() { return window->ui; }

    QStringList rgbTexts() const {
        const auto& c = window->ui;
        return {c.txtRed->text(), c.txtGreen->text(), c.txtBlue->text()};
    }
    ColorRef swatch() const { return widgets::swatchColor(window->ui.lblSelColor); }
    ColorRef pixel(int x, int y) const {
        const QRgb rgb = window->backBuffer().pixel(x, y);
        return makeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    static QStringList textsOf(ColorRef color) {
        return {QString::number(color & 0xFF), QString::number((color >> 8) & 0xFF),
                QString::number((color >> 16) & 0xFF)};
    }
    static QString hexOf(ColorRef color) {
        return QString::asprintf("%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                                 (color >> 16) & 0xFF);
    }

    // The caption the readable list data/named_colors.txt asks for: the name
    // of its first line holding "#" + hex, in any case.
    static QString captionFor(const QString& hex) {
        const QString version = QStringLiteral("Tinqua v" TINQUA_VERSION_TEXT);
        QFile list(qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/data/named_colors.txt");
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return version + " (named_colors.txt unreadable)";
        QTextStream in(&list);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.contains('#' + hex, Qt::CaseInsensitive))
                return version + " - " + line.section(',', 0, 0);
        }
        return version;
    }

    void focus(QLineEdit* box) {
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Replaces the box's text key by key, as a user typing over a selection.
    void typeOver(QLineEdit* box, const QString& text) {
        focus(box);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    SettingsSandbox sandbox;
    MessageRecorder messages;
    QTemporaryDir programFolder;
    std::unique_ptr<frmTinqua> window;
};

} // namespace tinqua::test
