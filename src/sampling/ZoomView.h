// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The magnifier's picture box: keeps the image drawn into it and shows it
// when refreshed.

#include <QImage>
#include <QWidget>

namespace tinqua::sampling {

class ZoomView : public QWidget {
    Q_OBJECT
public:
    explicit ZoomView(QWidget* parent = nullptr);

    // The persistent picture, one pixel per view pixel; drawing goes here
    // and update() shows it.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Makes the picture the widget's size, cleared, unless it is already.
    void fitImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
};

} // namespace tinqua::sampling
