// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "AccessibleWidgets.h"

#include "picker/PickerArea.h"
#include "sampling/UpDownControl.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tinqua::AccessibleWidgets {

namespace {

using picker::PickerArea;

// The dynamic property in which setPressable stores a role as an int and factory reads it back.
constexpr char kRoleProperty[] = "tinquaAccessibleRole";

// A role of its own and a press action that sends Space, which the widget's
// key handling answers as a click would be.
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        // The press action comes first in the list, ahead of those the base class offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A press and then a release of Space are sent straight to the widget, each handled before
        // the next, as a key typed there would be.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(widget(), &key);
        }
    }
};

// The field and the strip report as sliders whose name and value text come from the area itself.
class PickerAreaAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PickerAreaAccessible(picker::PickerArea* area)
        : QAccessibleWidget(area, QAccessible::Slider) {}

    picker::PickerArea* area() const { return static_cast<picker::PickerArea*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return area()->areaName();
        // Description and value give the same text.
        case QAccessible::Description:
        case QAccessible::Value:
            return area()->valueText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The strip holds one number; the field two, which only its text gives.
        if (type == QAccessible::ValueInterface && area()->kind() == PickerArea::Strip)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return area()->stripValue(); }
    // Input that does not convert to a number is ignored; the strip's range runs from 0 to
    // stripMaximum in steps of 1.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            area()->setStripValue(number);
    }
    QVariant maximumValue() const override { return area()->stripMaximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// The up-down control reports as a spin box whose value and range come from the control.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(sampling::UpDownControl* control)
        : QAccessibleWidget(control, QAccessible::SpinBox) {}

    sampling::UpDownControl* control() const {
        return static_cast<sampling::UpDownControl*>(widget());
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(control()->Value());
        return QAccessibleWidget::text(t);
    }
    // Its two arrow buttons are parts of the one control.
    int childCount() const override { return 0; }
    // Child lookups and hit tests find nothing, so the arrows never appear as children of their
    // own.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return control()->Value(); }
    // A value that does not convert to an int is ignored.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok)
            control()->setValue(number);
    }
    QVariant maximumValue() const override { return control()->Max(); }
    QVariant minimumValue() const override { return control()->Min(); }
    QVariant minimumStepSize() const override { return 1; }
};

// Picker areas and up-down controls are matched first, so neither takes a pressable role; any
// other object gets an interface only when it carries the role property, and nullptr leaves it to
// Qt's other factories.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* area = qobject_cast<PickerArea*>(object))
        return new PickerAreaAccessible(area);
    if (auto* upDown = qobject_cast<sampling::UpDownControl*>(object))
        return new UpDownAccessible(upDown);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new PressableAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void install() {
    // The local static's initializer runs only on the first call, so the factory is installed once
    // however often install is called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void setPressable(QWidget* widget, QAccessible::Role role) {
    // The role goes into the property first; an interface already made with the same role is kept,
    // any other is dropped.
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before the role was given is dropped; the next one
    // comes from the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace tinqua::AccessibleWidgets
