// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The validate event of the number boxes: what may be typed into them, which
// focus changes count as leaving a box, the message shown when its text is no
// whole number in its range, and the focus kept in the box. While a box holds
// such a text, a press on a control of its window that would take the focus,
// or a Tab out of it, does not act; controls that never take the focus act.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QMouseEvent;
class QWidget;

namespace tinqua::widgets {

class ValidatedBoxes : public QObject {
    Q_OBJECT
public:
    struct Rule {
        int maximum = 0;
        QString message;
        bool digitsOnly = true; // typed characters other than digits are dropped
        bool rewrite = true;    // a valid text is written back plainly: 007 becomes 7
    };

    // Messages are shown over messageParent.
    explicit ValidatedBoxes(QWidget* messageParent, QObject* parent = nullptr);
    ~ValidatedBoxes() override;

    void addBox(QLineEdit* box, Rule rule);

    // The box's text is a whole number (leading digits) from 0 to its maximum.
    bool isValid(const QLineEdit* box) const;
    // As the focus leaves: false, with the message shown and the focus kept,
    // when the text is invalid; otherwise the text is rewritten.
    bool validate(QLineEdit* box);
    // The box's message, then the focus back in the box.
    void showMessage(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PressFilter;
    bool mouseEvent(QObject* watched, QEvent* event);
    bool boxEvent(QLineEdit* box, QEvent* event);
    bool pressElsewhere(QWidget* receiver, QMouseEvent* event);
    void showMessage(QLineEdit* box, bool focusBack);
    void returnFocus(QLineEdit* box);
    const Rule* ruleOf(const QObject* object) const;

    QWidget* messageParent_;
    PressFilter* pressFilter_;
    QHash<const QObject*, Rule> rules_;
    // An invalid box the mouse took the focus from: the press that follows is eaten.
    QPointer<QLineEdit> leftByPress_;
    Qt::MouseButtons eatenButtons_;
    // The box a message was shown over until a key goes down in it: the
    // release of the key that closed the message is not the user's.
    QPointer<QLineEdit> messageClosedIn_;
    // A message shown or the focus returned: not the user leaving a box.
    static inline bool busy_ = false;
};

} // namespace tinqua::widgets
