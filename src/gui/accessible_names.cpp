// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/accessible_names.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <map>

#include "gui/accessible_list.h"

namespace gui {
namespace {

// The controls that show pictures or take numbers, by object name: what a
// screen reader says for each.
const std::map<QString, const char*>& spokenNames() {
    // The texts are only marked for translation here and stay English in the map; the lookup
    // translates them, so a new entry needs the same macro and the same "AccessibleNames" context.
    static const std::map<QString, const char*> names = {
        {"span", QT_TRANSLATE_NOOP("AccessibleNames", "Home")},
        {"credit", QT_TRANSLATE_NOOP("AccessibleNames", "Made by the Corvana team: open the authors' page")},
        {"save", QT_TRANSLATE_NOOP("AccessibleNames", "Save settings")},
        {"setDefault", QT_TRANSLATE_NOOP("AccessibleNames", "Set the default settings")},
        {"wtxt", QT_TRANSLATE_NOOP("AccessibleNames", "Width in pixels")},
        {"htxt", QT_TRANSLATE_NOOP("AccessibleNames", "Height in pixels")},
        {"githubbtn", QT_TRANSLATE_NOOP("AccessibleNames", "Open the authors' page")},
        {"websitebtn", QT_TRANSLATE_NOOP("AccessibleNames", "Open the project's page")},
    };
    return names;
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

}  // namespace

void makeKeyboardAndReaderFriendly(QWidget* area) {
    readListsByTheirNames();
    // The search goes through all depths but leaves out `area` itself, and widgets added later
    // need another call.
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!isControl(widget)) continue;
        // Tests the Tab bit alone: ClickFocus (2) & TabFocus (1) is 0, so such a control is raised
        // to StrongFocus, while one with WheelFocus has the bit and keeps its policy.
        if (!(widget->focusPolicy() & Qt::TabFocus)) widget->setFocusPolicy(Qt::StrongFocus);
        const auto spoken = spokenNames().find(widget->objectName());
        // A name given elsewhere wins, and a control missing from the table stays as it is.
        if (widget->accessibleName().isEmpty() && spoken != spokenNames().end())
            widget->setAccessibleName(QCoreApplication::translate("AccessibleNames", spoken->second));
    }
}

}  // namespace gui
