// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Shows an image as people with a colour-vision deficiency see it, and the
// key that steps through the simulations while a screen pick runs.

#include "color/ColorVision.h"

#include <QObject>

#include <functional>

class QImage;

namespace tinqua::sampling {

// Every pixel of an RGB32 image through the simulation at full severity;
// None leaves it untouched.
void filterVision(QImage& image, ColorVision::Deficiency vision);

// V steps the magnifier's simulation: normal, protanopia, deuteranopia,
// tritanopia, achromatopsia, normal again. Only while active() holds, so the
// letter still types into the boxes otherwise.
class VisionKey : public QObject {
    Q_OBJECT
public:
    static constexpr int kKey = Qt::Key_V;

    explicit VisionKey(std::function<bool()> active, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> active_;
};

} // namespace tinqua::sampling
