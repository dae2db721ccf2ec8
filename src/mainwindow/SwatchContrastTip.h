// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The selected-colour swatch tells, as its tool tip, how well text of its
// colour reads on white and on black (WCAG contrast and level), and keeps
// the tip up to date whoever changes the swatch's colour. A colour the named
// colours do not hold exactly is also "close to" the nearest of them, in the
// tip and the swatch's accessible description.

#include "color/ColorRef.h"

#include <QObject>

class QWidget;

namespace tinqua {

class SwatchContrastTip : public QObject {
    Q_OBJECT
public:
    // Sets the tip for the swatch's colour now and after each change of it.
    explicit SwatchContrastTip(QWidget* swatch);

    // "close to Navy", or empty for a colour with a name of its own.
    static QString closeToText(ColorRef color);

    // Called again once the named colours are read.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* swatch_;
};

} // namespace tinqua
