// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The arrow keys move the pointer by one device pixel (with Shift by ten)
// while a screen pick runs. The pointer really moves, so whatever follows it
// (the sample, the magnifier) follows as for a move of the mouse.

#include <QObject>

#include <functional>

namespace tinqua::sampling {

class NudgeKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys of the whole program; acts only while active() holds.
    explicit NudgeKeys(std::function<bool()> active, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> active_;
};

} // namespace tinqua::sampling
