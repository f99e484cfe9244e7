// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/settings_page.h"
#include "sharedmodules/messagebox.h"
#include "store/settings.h"

namespace gui {
namespace {

const char* const savedTitle = "Changes Saved";
const char* const savedText = "Changes have been saved.\nPlease restart to apply changes.";

bool laidOut(QGridLayout* grid, QWidget* widget) { return grid->indexOf(widget) >= 0; }

// Writes the settings file; a failure is told to the user and the page stays
// as it was.
bool written(const store::Settings& settings) {
    try {
        store::writeSettings(settings);
        return true;
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return false;
    }
}

void takeOut(QGridLayout* grid, QWidget* widget) {
    grid->removeWidget(widget);
    widget->hide();
}

}  // namespace

void SettingsPage::refresh() {
    setValues(saved_);
    hideRes();
    hideSave();
}

void SettingsPage::setValues(const store::Settings& settings) {
    // setChecked runs no clicked() action, so the save button stays as it is.
    themeChk_->setChecked(settings.theme == store::Theme::dark);
    startupChk_->setChecked(settings.startup);
    minTrayChk_->setChecked(settings.minimizeToTray);
    wtxt_->setText(QString::fromStdString(settings.width));
    htxt_->setText(QString::fromStdString(settings.height));
}

void SettingsPage::enableSave() {
    if (!laidOut(grid_, save_)) place(grid_, save_, 5, 1, east);
}

void SettingsPage::hideSave() { takeOut(grid_, save_); }

void SettingsPage::showRes() {
    if (!laidOut(resGrid_, wlbl_)) {
        place(resGrid_, wlbl_, 0, 1, west);
        place(resGrid_, wtxt_, 0, 2, west);
        place(resGrid_, hlbl_, 0, 3, west);
        place(resGrid_, htxt_, 0, 4, west);
    }
    enableSave();
}

void SettingsPage::hideRes() {
    for (QWidget* field : {static_cast<QWidget*>(wlbl_), static_cast<QWidget*>(wtxt_),
                           static_cast<QWidget*>(hlbl_), static_cast<QWidget*>(htxt_)})
        takeOut(resGrid_, field);
}

void SettingsPage::onSave() {
    store::Settings settings;
    settings.theme = themeChk_->isChecked() ? store::Theme::dark : store::Theme::light;
    settings.width = wtxt_->text().toStdString();
    settings.height = htxt_->text().toStdString();
    settings.startup = startupChk_->isChecked();
    settings.minimizeToTray = minTrayChk_->isChecked();
    // Tracking reads the resolution into an int, so a number that does not fit
    // would be saved only to break the next start of tracking.
    if (!store::toDimension(settings.width) || !store::toDimension(settings.height)) {
        sharedmodules::warning("Invalid Resolution",
                               "Resolution not valid.\n\nPlease re-enter the width and height of your monitor");
        return;
    }
    if (!written(settings)) return;
    saved_ = settings;
    sharedmodules::popUp(savedTitle, savedText, sharedmodules::BoxKind::information);
    hideSave();
}

void SettingsPage::onDefault() {
    if (!written(defaults_)) return;
    saved_ = defaults_;
    setValues(saved_);
    hideSave();
    sharedmodules::popUp(savedTitle, savedText, sharedmodules::BoxKind::information);
}

}  // namespace gui
