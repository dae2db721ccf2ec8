// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "widgets/MessageService.h"

#include <QMessageBox>

namespace tinqua::widgets {

namespace {
// QMessageBox::information with only an OK button blocks until the box is closed, which gives the
// interface its promise.
class QtMessageService : public MessageService {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }
};

// This default lives for the whole program. It is used whenever no other service has been set.
QtMessageService defaultService;
MessageService* currentService = nullptr;
} // namespace

MessageService& MessageService::instance() {
    // A service set by setInstance takes precedence. A null pointer means the default.
    return currentService ? *currentService : defaultService;
}

void MessageService::setInstance(MessageService* service) {
    // The pointer is stored without ownership. A caller must reset it before destroying its own
    // service, or instance() returns a dangling reference.
    currentService = service;
}

QString programName() {
    return QStringLiteral("Tinqua");
}

void showProgramMessage(QWidget* parent, const QString& text) {
    MessageService::instance().information(parent, programName(), text);
}

} // namespace tinqua::widgets
