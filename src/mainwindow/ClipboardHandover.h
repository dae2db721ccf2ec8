// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The picked colour stays on the clipboard after "tinqua --pick --copy" has
// ended, as with command-line clipboard tools. On X11 a detached copy of the
// program (the hidden option --serve-clipboard TEXT), started in the root
// folder and on the same display, holds the selection until another program
// takes it. The picking process holds it meanwhile, so that the clipboard is
// never empty, and lets it go once the copy has taken it. The Windows
// clipboard keeps the text by itself: no copy is started there.

#include <QObject>
#include <QString>

class QTimer;

namespace tinqua {

class ClipboardHandover : public QObject {
    Q_OBJECT
public:
    explicit ClipboardHandover(QObject* parent = nullptr);

    // Puts text on the clipboard and starts the serving copy on display (Qt's
    // -display option; empty: the environment's); finished() follows exactly
    // once, never inside this call.
    void start(const QString& text, const QString& display = {});

signals:
    // handedOver: the copy (or a clipboard manager) has taken the clipboard,
    // or the system's clipboard keeps it.
    void finished(bool handedOver);

private:
    void finish(bool handedOver);

    QTimer* patience_ = nullptr;
    bool finished_ = false;
};

// The serving copy's work, in the root folder: holds text on the clipboard
// until another program takes it (or the display goes); where the clipboard
// keeps it by itself, puts it there and ends. Answers the exit status.
int serveClipboard(const QString& text);

} // namespace tinqua
