// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/accessible_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace gui {
namespace {

// Has a screen reader announce a named, non-editable drop-down list by its accessible name, with
// the current item as its value. readListsByTheirNames registers namedListOf with Qt, which calls
// it when an object needs an interface; it answers with a NamedList, or with null to leave the
// object to Qt's other handlers.
const QString openList = QAccessibleActionInterface::showMenuAction();

class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return list()->accessibleName();
        if (kind == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The items are read from the pop-up's view, as with Qt's own interface.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compared by the object behind the interface; a null child or a foreign one gives -1.
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return QStringList{openList} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        // A press opens the list too, so both actions end in the same pop-up.
        if (action == openList || action == pressAction()) list()->showPopup();
        else QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedListOf(const QString& className, QObject* object) {
    // Qt asks again with each base class's name, so a subclass of QComboBox can get here too.
    auto* list = className == "QComboBox" ? qobject_cast<QComboBox*>(object) : nullptr;
    if (!list || list->isEditable() || list->accessibleName().isEmpty()) return nullptr;
    return new NamedList(list);
}

}  // namespace

void readListsByTheirNames() {
    // A static's initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(namedListOf);
        return true;
    }();
    (void)installed;
}

}  // namespace gui
