// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A small pair of arrow buttons holding a whole number, the stand-in for the
// up-down control that chooses the drag tool.

#include <QWidget>

class QToolButton;

namespace tinqua::sampling {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    int Value() const { return value_; }
    // Clamped to Min..Max; emits Change when the value differs.
    void setValue(int value);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setRange(int min, int max);

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int min_ = 0;
    int max_ = 10;
};

} // namespace tinqua::sampling
