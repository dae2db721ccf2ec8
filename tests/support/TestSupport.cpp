// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

namespace tinqua::test {

// Installs itself as the message service for its lifetime. The destructor resets the service to
// null rather than to any earlier service.
MessageRecorder::MessageRecorder() {
    widgets::MessageService::setInstance(this);
}

MessageRecorder::~MessageRecorder() {
    widgets::MessageService::setInstance(nullptr);
}

// The parent is ignored. titles and texts grow in step, so index i of each belongs to the same
// message.
void MessageRecorder::information(QWidget*, const QString& title, const QString& text) {
    titles << title;
    texts << text;
}

} // namespace tinqua::test
