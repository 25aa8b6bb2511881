// SPDX-License-Identifier: MIT
#include "qt/ModeButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The radio button that assistive technology sees: name, checked state and the one action,
// a click, as Qt's own radio buttons offer it.
class ModeButtonAccessible final : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(ModeButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button().text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().isChecked();
        return state;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled()) return {};
        return {toggleAction()};
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) return;
        // A click selects the button, as a click on a radio button does; it does not untoggle.
        if (action == toggleAction() || action == pressAction()) {
            Button().click();
        }
    }

private:
    ModeButton& Button() const { return *static_cast<ModeButton*>(widget()); }
};

QAccessibleInterface* ModeButtonAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("ModeButton") || !object->isWidgetType()) return nullptr;
    return new ModeButtonAccessible(static_cast<ModeButton*>(object));
}

}  // namespace

// The caption and the parent are given only once the object is a ModeButton: each of them
// raises an accessibility event, and with a screen reader running the event makes Qt
// create the button's interface, for the class the object is at that moment, and keep it.
ModeButton::ModeButton(const QString& caption, QWidget* parent) : QPushButton() {
    // Installed once, before any ModeButton can be asked about.
    static const bool installed = [] {
        QAccessible::installFactory(ModeButtonAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
    setParent(parent);
    setText(caption);
    setCheckable(true);
}
