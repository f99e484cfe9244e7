// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/save_changes_box.h"
#include "gui/settings_page.h"
#include "platform/screens.h"
#include "shell/messagebox.h"
#include "store/settings.h"

namespace gui {
namespace {

const char* const savedTitle = QT_TRANSLATE_NOOP("Settings", "Changes Saved");

bool laidOut(QGridLayout* grid, QWidget* widget) { return grid->indexOf(widget) >= 0; }

// Writes the settings files and gives what the "saved" box is to say; a
// failure is told to the user instead, and the page stays as it was. A file
// whose old text had to be set aside is named, so that nothing the user
// wrote in it goes unnoticed.
std::optional<std::string> writtenSaying(const store::Settings& settings) {
    std::optional<store::Repair> setAside;
    try {
        setAside = store::writeSettings(settings);
    } catch (const base::Failure& failure) {
        shell::warning(shell::errorTitle(), failure.what());
        return std::nullopt;
    }
    QString text = QCoreApplication::translate("Settings", "Changes have been saved.\nPlease restart to apply changes.");
    if (setAside)
        text += QCoreApplication::translate("Settings", "\n\nThe old text of %1 could not be read (%2), so it was written afresh. "
                                            "Its old text is kept in %3.")
                    .arg(QString::fromStdString(setAside->file), QString::fromStdString(setAside->problem),
                         QString::fromStdString(setAside->backup));
    return text.toStdString();
}

void takeOut(QGridLayout* grid, QWidget* widget) {
    grid->removeWidget(widget);
    widget->hide();
}

}  // namespace

void SettingsPage::refresh() {
    fillLists();
    setValues(saved_);
    hideRes();
    hideSave();
}

void SettingsPage::setDeviceRoot(const std::string& root) {
    deviceRoot_ = root;
    refresh();
}

void SettingsPage::setStartChoices(const platform::StartChoices& chosen) { chosen_ = chosen; }

void SettingsPage::setValues(const store::Settings& settings) {
    // Setting a value runs no user action, so the save button stays as it is.
    for (const Field& field : fields_) field.show(field.entry->get(settings));
}

store::Settings SettingsPage::valuesShown() const {
    store::Settings settings = saved_;
    for (const Field& field : fields_) field.entry->set(settings, field.value());
    return settings;
}

// A chosen monitor's size goes into the resolution fields, shown so that
// the user sees it and may still change it.
void SettingsPage::onScreenChosen(const std::string& name) {
    const std::optional<platform::ScreenInfo> screen = platform::findScreen(platform::listScreens(), name);
    if (screen) {
        fieldOf("wsize").show(std::to_string(screen->width));
        fieldOf("hsize").show(std::to_string(screen->height));
        showRes();
    }
    enableSave();
}

void SettingsPage::mayLeave(std::function<void()> leave) {
    if (valuesShown() == saved_) {
        leave();
        return;
    }
    const QPointer<SettingsPage> page = this;
    askSaveChanges([page, leave](SaveChoice choice) {
        if (!page) return;
        switch (choice) {
            case SaveChoice::save:
                page->onSave(leave);
                break;
            case SaveChoice::discard:
                page->refresh();
                leave();
                break;
            case SaveChoice::cancel:
                break;
        }
    });
}

void SettingsPage::enableSave() {
    if (!laidOut(grid_, save_)) place(grid_, save_, buttonRow_, 1, east);
}

void SettingsPage::hideSave() { takeOut(grid_, save_); }

void SettingsPage::showRes() {
    if (!resFields_.empty() && !laidOut(resGrid_, resFields_[0])) {
        int column = 1;
        for (QWidget* widget : resFields_) place(resGrid_, widget, 0, column++, west);
    }
    enableSave();
}

void SettingsPage::hideRes() {
    for (QWidget* widget : resFields_) takeOut(resGrid_, widget);
}

void SettingsPage::onSave(std::function<void()> saved) {
    const store::Settings settings = valuesShown();
    // Tracking reads the resolution into an int, so a number that does not fit
    // would be saved only to break the next start of tracking.
    if (!store::toDimension(settings.width) || !store::toDimension(settings.height)) {
        shell::warning(
            QCoreApplication::translate("Settings", "Invalid Resolution").toStdString(),
            QCoreApplication::translate("Settings", "Resolution not valid.\n\nPlease re-enter the width and height of your monitor").toStdString());
        return;
    }
    const std::optional<std::string> said = writtenSaying(settings);
    if (!said) return;
    saved_ = settings;
    if (onSaved) onSaved(saved_);
    const QPointer<SettingsPage> page = this;
    shell::popUp(QCoreApplication::translate("Settings", savedTitle).toStdString(), *said,
                         shell::BoxKind::information, [page, saved](bool) {
        if (!page) return;
        page->hideSave();
        if (saved) saved();
    });
}

void SettingsPage::onDefault() {
    const std::optional<std::string> said = writtenSaying(defaults_);
    if (!said) return;
    saved_ = defaults_;
    if (onSaved) onSaved(saved_);
    setValues(saved_);
    hideSave();
    shell::popUp(QCoreApplication::translate("Settings", savedTitle).toStdString(), *said,
                 shell::BoxKind::information);
}

}  // namespace gui
