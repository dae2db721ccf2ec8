// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A live sample of a colour pair: a line of normal and a line of large text
// in the foreground on the background.

#include "color/ColorRef.h"

#include <QWidget>

namespace tinqua::contrast {

class ContrastSample : public QWidget {
    Q_OBJECT
public:
    explicit ContrastSample(QWidget* parent = nullptr);

    void setColors(ColorRef foreground, ColorRef background);
    ColorRef foreground() const { return foreground_; }
    ColorRef background() const { return background_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef foreground_ = 0;
    ColorRef background_ = 0xFFFFFF;
};

} // namespace tinqua::contrast
