// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Answers file dialogs in tests and remembers what they asked.

#include "history/FileDialogService.h"

#include <QList>

class FakeFileDialogService : public tinqua::history::FileDialogService {
public:
    FakeFileDialogService() { setInstance(this); }
    ~FakeFileDialogService() override { setInstance(nullptr); }

    tinqua::history::FileDialogResult
    getFileName(const tinqua::history::FileDialogRequest& request) override {
        requests << request;
        return answer;
    }

    tinqua::history::FileDialogResult answer;
    QList<tinqua::history::FileDialogRequest> requests;
};
