#pragma once
// The main window's keys, seen before the focused control: CTRL tracking,
// the history and scheme shortcuts, the F1 tips, and the "copy" label.

#include <QObject>

class QKeyEvent;

namespace tinqua {

class frmTinqua;

class KeyboardCommands : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCommands(frmTinqua& window);

    // Called for every key press and release in the window.
    void previewKey(QKeyEvent* event);

    static QString tipsText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyReleased(int key);

    frmTinqua& window_;
};

} // namespace tinqua
