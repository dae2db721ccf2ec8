// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "widgets/ValidatedBoxes.h"

#include "color/NumberText.h"
#include "platform/IgnoredFailure.h"
#include "widgets/MessageService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace tinqua::widgets {

namespace {

// Keys without a printable character (arrows, Delete, shortcuts) keep their meaning.
bool rejectsTyped(const QString& text) {
    for (const QChar character : text)
        if (character.isPrint() && (character < u'0' || character > u'9'))
            return true;
    return false;
}

// Moving on inside the window; the window losing the focus (to a message
// box, a menu or another program) is not leaving the box.
bool leavesForAnotherControl(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

// A press takes the focus to the first control from the receiver up that
// takes it by a click, as QApplication gives it; none, and the focus stays.
QWidget* clickFocusTaker(QWidget* receiver) {
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return w->focusProxy() ? w->focusProxy() : w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool isTab(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// Presses anywhere in the program pass through here, before any control sees them.
class ValidatedBoxes::PressFilter : public QObject {
public:
    explicit PressFilter(ValidatedBoxes& owner) : QObject(&owner), owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return owner_.mouseEvent(watched, event);
    }

private:
    ValidatedBoxes& owner_;
};

ValidatedBoxes::ValidatedBoxes(QWidget* messageParent, QObject* parent)
    : QObject(parent), messageParent_(messageParent), pressFilter_(new PressFilter(*this)) {
    qApp->installEventFilter(pressFilter_);
}

ValidatedBoxes::~ValidatedBoxes() {
    qApp->removeEventFilter(pressFilter_);
}

void ValidatedBoxes::addBox(QLineEdit* box, Rule rule) {
    rules_.insert(box, std::move(rule));
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, [this, box] { rules_.remove(box); });
}

const ValidatedBoxes::Rule* ValidatedBoxes::ruleOf(const QObject* object) const {
    const auto it = rules_.constFind(object);
    return it == rules_.constEnd() ? nullptr : &it.value();
}

bool ValidatedBoxes::isValid(const QLineEdit* box) const {
    const Rule* rule = ruleOf(box);
    if (!rule)
        return true;
    const QString text = box->text();
    if (text.isEmpty())
        return false;
    const double value = leadingNumber(text.toStdString());
    return isWholeNumber(value) && value >= 0 && value <= rule->maximum;
}

bool ValidatedBoxes::validate(QLineEdit* box) {
    const Rule* rule = ruleOf(box);
    if (!rule)
        return true;
    if (!isValid(box)) {
        showMessage(box);
        return false;
    }
    if (rule->rewrite)
        box->setText(
            QString::number(static_cast<qint64>(leadingNumber(box->text().toStdString()))));
    return true;
}

void ValidatedBoxes::showMessage(QLineEdit* box) {
    showMessage(box, true);
}

void ValidatedBoxes::showMessage(QLineEdit* box, bool focusBack) {
    const Rule* rule = ruleOf(box);
    if (!rule)
        return;
    const QString message = rule->message;
    const QPointer<QLineEdit> target(box);
    busy_ = true;
    platform::ignoreFailure(platform::eventLog(), "showing a box's message",
                            [&] { showProgramMessage(messageParent_, message); });
    busy_ = false;
    messageClosedIn_ = target;
    if (focusBack)
        returnFocus(target);
}

void ValidatedBoxes::returnFocus(QLineEdit* box) {
    if (!box || box->hasFocus())
        return;
    busy_ = true;
    box->setFocus(Qt::OtherFocusReason);
    busy_ = false;
}

bool ValidatedBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && ruleOf(box))
        return boxEvent(box, event);
    return false;
}

bool ValidatedBoxes::mouseEvent(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return pressElsewhere(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // The rest of a press that was eaten.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(eatenButtons_ & (mouse->button() | mouse->buttons())))
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            eatenButtons_ &= ~mouse->button();
        return true;
    }
    default:
        return false;
    }
}

bool ValidatedBoxes::boxEvent(QLineEdit* box, QEvent* event) {
    const Rule& rule = *ruleOf(box);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        messageClosedIn_ = nullptr;
        if (isTab(key) && !busy_ && !isValid(box)) {
            showMessage(box);
            return true;
        }
        return rule.digitsOnly && rejectsTyped(key->text());
    }
    case QEvent::KeyRelease:
        // The key that closed the message went down in the message box.
        if (messageClosedIn_ == box && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            messageClosedIn_ = nullptr;
            return true;
        }
        return false;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (busy_ || !leavesForAnotherControl(reason))
            return false;
        messageClosedIn_ = nullptr;
        if (isValid(box)) {
            validate(box);
            return false;
        }
        // The message at once, so that nothing the new owner does comes
        // first; the focus comes back when the focus change has finished.
        showMessage(box, false);
        if (reason == Qt::MouseFocusReason)
            leftByPress_ = box; // the press that moved the focus is still to come
        QTimer::singleShot(0, this, [this, target = QPointer<QLineEdit>(box)] {
            leftByPress_ = nullptr;
            returnFocus(target);
        });
        return false;
    }
    default:
        return false;
    }
}

bool ValidatedBoxes::pressElsewhere(QWidget* receiver, QMouseEvent* event) {
    eatenButtons_ &= ~event->button(); // a release that never came
    if (QLineEdit* left = leftByPress_) {
        // Its message has been shown as the focus left.
        leftByPress_ = nullptr;
        eatenButtons_ |= event->button();
        returnFocus(left);
        return true;
    }
    auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!focus || !ruleOf(focus) || busy_ || receiver->window() != focus->window() ||
        receiver == focus || focus->isAncestorOf(receiver) || isValid(focus))
        return false;
    // Controls that never take the focus (the picker, the drag tools, the
    // "copy" label) act as usual: the focus does not leave the box.
    QWidget* taker = clickFocusTaker(receiver);
    if (!taker || taker == focus)
        return false;
    eatenButtons_ |= event->button();
    showMessage(focus);
    return true;
}

} // namespace tinqua::widgets
