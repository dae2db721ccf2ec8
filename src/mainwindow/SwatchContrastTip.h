// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The selected-colour swatch tells, as its tool tip, how well text of its
// colour reads on white and on black (WCAG contrast and level), and keeps
// the tip up to date whoever changes the swatch's colour.

#include <QObject>

class QWidget;

namespace tinqua {

class SwatchContrastTip : public QObject {
    Q_OBJECT
public:
    // Sets the tip for the swatch's colour now and after each change of it.
    explicit SwatchContrastTip(QWidget* swatch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QWidget* swatch_;
};

} // namespace tinqua
