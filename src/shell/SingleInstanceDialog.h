// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Windows that exist at most once: created on first show, released when
// closed, raised when shown again while open.

#include <QDialog>
#include <QPointer>

namespace tinqua {

template <typename Dialog>
void showSingleInstance(QPointer<Dialog>& instance, bool modal, QWidget* parent) {
    if (instance) {
        instance->show();
        instance->raise();
        instance->activateWindow();
        return;
    }
    auto* window = new Dialog(parent);
    instance = window;
    if (modal) {
        window->setWindowModality(Qt::ApplicationModal);
        window->exec(); // the window deletes itself when it closes
    } else {
        window->show();
    }
}

} // namespace tinqua
