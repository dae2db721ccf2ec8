// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The picked colour stays on the clipboard after "tinqua --pick" has ended,
// as with command-line clipboard tools: a detached copy of the program (the
// hidden option --serve-clipboard TEXT) holds the X selection until another
// program takes it. The picking process holds it meanwhile, so that the
// clipboard is never empty, and lets it go once the copy has taken it.

#include <QObject>
#include <QString>

class QTimer;

namespace tinqua {

class ClipboardHandover : public QObject {
    Q_OBJECT
public:
    explicit ClipboardHandover(QObject* parent = nullptr);

    // Puts text on the clipboard and starts the serving copy; finished()
    // follows exactly once, never inside this call.
    void start(const QString& text);

signals:
    // handedOver: the copy (or a clipboard manager) has taken the clipboard.
    void finished(bool handedOver);

private:
    void finish(bool handedOver);

    QTimer* patience_ = nullptr;
    bool finished_ = false;
};

// The serving copy's work: holds text on the clipboard until another program
// takes it (or the display goes). Answers the exit status.
int serveClipboard(const QString& text);

} // namespace tinqua
