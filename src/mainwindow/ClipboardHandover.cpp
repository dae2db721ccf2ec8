// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ClipboardHandover.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

namespace tinqua {

namespace {

Q_LOGGING_CATEGORY(lcClipboard, "tinqua.clipboard", QtWarningMsg)

// A copy that has not taken the clipboard by then will not.
constexpr int kHandoverTimeoutMs = 5000;

// The Windows clipboard keeps its text once the owner has gone (Qt renders
// it onto the clipboard when the application ends); an X selection ends with
// its owner and needs a process that stays.
bool clipboardOutlivesProgram() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

ClipboardHandover::ClipboardHandover(QObject* parent)
    : QObject(parent), patience_(new QTimer(this)) {
    patience_->setSingleShot(true);
    patience_->setInterval(kHandoverTimeoutMs);
    connect(patience_, &QTimer::timeout, this, [this] {
        qCWarning(lcClipboard) << "the clipboard was not taken over; it empties when the pick ends";
        finish(false);
    });
}

void ClipboardHandover::start(const QString& text, const QString& display) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Own first: the copy's taking it away is the sign that it serves.
    clipboard->setText(text, QClipboard::Clipboard);
    const bool owned = clipboard->ownsClipboard();
    if (!owned)
        qCWarning(lcClipboard) << "the clipboard could not be taken";
    if (clipboardOutlivesProgram()) {
        QMetaObject::invokeMethod(
            this, [this, owned] { finish(owned); }, Qt::QueuedConnection);
        return;
    }
    connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            finish(true);
    });

    QProcess copy;
    copy.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments{QStringLiteral("-platform"), QGuiApplication::platformName()};
    // The display Qt was told of is not in the environment the copy inherits.
    if (!display.isEmpty())
        arguments << QStringLiteral("-display") << display;
    copy.setArguments(arguments << QStringLiteral("--serve-clipboard") << text);
    // It may outlive the user's interest in the folder the pick ran in.
    copy.setWorkingDirectory(QDir::rootPath());
    // It must hold no pipe of ours open: a shell waits for a pipe's end.
    copy.setStandardInputFile(QProcess::nullDevice());
    copy.setStandardOutputFile(QProcess::nullDevice());
    copy.setStandardErrorFile(QProcess::nullDevice());
    if (!copy.startDetached()) {
        qCWarning(lcClipboard) << "cannot start the copy that keeps the clipboard";
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    patience_->start();
}

void ClipboardHandover::finish(bool handedOver) {
    if (finished_)
        return;
    finished_ = true;
    patience_->stop();
    emit finished(handedOver);
}

int serveClipboard(const QString& text) {
    // Holding no folder, so that the user can unmount or delete it meanwhile.
    QDir::setCurrent(QDir::rootPath());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard())
        return 1;
    if (clipboardOutlivesProgram())
        return 0;
    QObject::connect(clipboard, &QClipboard::changed, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

} // namespace tinqua
