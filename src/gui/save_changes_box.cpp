// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/save_changes_box.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>

#include "sharedmodules/messagebox.h"

namespace gui {
namespace {

const char* const title = "Unsaved Changes";
const char* const text = "Save changes?";

// Tab follows the order in which the buttons were made, the standard
// buttons' own (Save, Cancel, Discard); the box shows them in the desktop's
// order, and Tab has to go the way the eye does.
void tabAsShown(QMessageBox& box) {
    QLayout* row = box.findChild<QDialogButtonBox*>()->layout();
    QWidget* previous = nullptr;
    for (int i = 0; i < row->count(); ++i) {
        auto* button = qobject_cast<QAbstractButton*>(row->itemAt(i)->widget());
        if (!button) continue;
        if (previous) QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

}  // namespace

SaveChoice askSaveChanges() {
    if (const sharedmodules::BoxAnswerer& answerer = sharedmodules::answerer())
        return answerer(title, text, sharedmodules::BoxKind::question) ? SaveChoice::save : SaveChoice::discard;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    tabAsShown(box);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::save;
        case QMessageBox::Discard:
            return SaveChoice::discard;
        default:
            return SaveChoice::cancel;
    }
}

}  // namespace gui
