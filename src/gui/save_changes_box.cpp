// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/save_changes_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>

#include "sharedmodules/messagebox.h"

namespace gui {
namespace {


// A screen reader goes through the buttons in the order they were made, the
// standard buttons' own (Save, Cancel, Discard), while the box shows them
// in the desktop's order (Save, Discard, Cancel). Raising each in the order
// shown puts them in that order among their siblings, which is the order
// the reader takes; Tab follows the shown order already.
void readInTheOrderShown(QMessageBox& box) {
    QLayout* row = box.findChild<QDialogButtonBox*>()->layout();
    for (int i = 0; i < row->count(); ++i)
        if (auto* button = qobject_cast<QAbstractButton*>(row->itemAt(i)->widget())) button->raise();
}

}  // namespace

SaveChoice askSaveChanges() {
    const QString title = QCoreApplication::translate("SaveChangesBox", "Unsaved Changes");
    const QString text = QCoreApplication::translate("SaveChangesBox", "Save changes?");
    if (const sharedmodules::BoxAnswerer& answerer = sharedmodules::answerer())
        return answerer(title.toStdString(), text.toStdString(), sharedmodules::BoxKind::question) ? SaveChoice::save : SaveChoice::discard;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    readInTheOrderShown(box);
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
