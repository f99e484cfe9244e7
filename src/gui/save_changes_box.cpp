// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/save_changes_box.h"

#include <QMessageBox>

#include "sharedmodules/messagebox.h"

namespace gui {
namespace {

const char* const title = "Unsaved Changes";
const char* const text = "Save changes?";

}  // namespace

SaveChoice askSaveChanges() {
    if (const sharedmodules::BoxAnswerer& answerer = sharedmodules::answerer())
        return answerer(title, text, sharedmodules::BoxKind::question) ? SaveChoice::save : SaveChoice::discard;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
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
