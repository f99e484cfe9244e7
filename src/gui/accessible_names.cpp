// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/accessible_names.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <map>

#include "gui/accessible_list.h"

namespace gui {
namespace {

// The controls that show pictures or take numbers, by object name: what a
// screen reader says for each.
const std::map<QString, QString>& spokenNames() {
    static const std::map<QString, QString> names = {
        {"span", "Home"},
        {"credit", "Made by the Corvana team: open the authors' page"},
        {"save", "Save settings"},
        {"setDefault", "Set the default settings"},
        {"wtxt", "Width in pixels"},
        {"htxt", "Height in pixels"},
        {"githubbtn", "Open the authors' page"},
        {"websitebtn", "Open the project's page"},
    };
    return names;
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

}  // namespace

void makeKeyboardAndReaderFriendly(QWidget* area) {
    readListsByTheirNames();
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!isControl(widget)) continue;
        if (!(widget->focusPolicy() & Qt::TabFocus)) widget->setFocusPolicy(Qt::StrongFocus);
        const auto spoken = spokenNames().find(widget->objectName());
        if (widget->accessibleName().isEmpty() && spoken != spokenNames().end())
            widget->setAccessibleName(spoken->second);
    }
}

}  // namespace gui
