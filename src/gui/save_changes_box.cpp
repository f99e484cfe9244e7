// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/save_changes_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>

#include "shell/messagebox.h"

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

void askSaveChanges(std::function<void(SaveChoice choice)> then) {
    const QString title = QCoreApplication::translate("SaveChangesBox", "Unsaved Changes");
    const QString text = QCoreApplication::translate("SaveChangesBox", "Save changes?");
    if (const shell::BoxAnswerer& answerer = shell::answerer()) {
        then(answerer(title.toStdString(), text.toStdString(), shell::BoxKind::question) ? SaveChoice::save
                                                                                                : SaveChoice::discard);
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    readInTheOrderShown(*box);
    shell::showBox(box, [then](int button) {
        switch (button) {
            case QMessageBox::Save:
                then(SaveChoice::save);
                break;
            case QMessageBox::Discard:
                then(SaveChoice::discard);
                break;
            default:
                then(SaveChoice::cancel);
                break;
        }
    });
}

}  // namespace gui
