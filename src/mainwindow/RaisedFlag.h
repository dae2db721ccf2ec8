// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Raises one of the main window's guard flags for a scope and lowers it when
// the scope ends, also by an exception: a flag left raised would switch its
// box's change handling off for good. Unlike QScopedValueRollback it always
// lowers the flag, as the guarded chains always have.

namespace tinqua {

class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

} // namespace tinqua
