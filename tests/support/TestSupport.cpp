// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

namespace tinqua::test {

MessageRecorder::MessageRecorder() {
    platform::MessageService::setInstance(this);
}

MessageRecorder::~MessageRecorder() {
    platform::MessageService::setInstance(nullptr);
}

void MessageRecorder::information(QWidget*, const QString& title, const QString& text) {
    titles << title;
    texts << text;
}

} // namespace tinqua::test
