// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/save_changes_box.h"
#include "gui/scale.h"
#include "gui/settings_page.h"
#include "platform/camera_list.h"
#include "platform/screens.h"
#include "sharedmodules/messagebox.h"
#include "store/settings.h"

namespace gui {
namespace {

const char* const savedTitle = "Changes Saved";
const char* const savedText = "Changes have been saved.\nPlease restart to apply changes.";

bool laidOut(QGridLayout* grid, QWidget* widget) { return grid->indexOf(widget) >= 0; }

// The toolkit's own size for a list under a style sheet leaves its longest
// item a few pixels short once the fonts are scaled down; this asks the style
// how much of the width the text actually gets.
void wideEnoughForItems(QComboBox* list, int designedMinimum) {
    int longest = 0;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) longest = std::max(longest, metrics.horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(QPoint(), list->sizeHint());
    const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    list->setMinimumWidth(std::max(designedMinimum, longest + option.rect.width() - text.width()));
}

// Writes the settings files and gives what the "saved" box is to say; a
// failure is told to the user instead, and the page stays as it was. A file
// whose old text had to be set aside is named, so that nothing the user
// wrote in it goes unnoticed.
std::optional<std::string> writtenSaying(const store::Settings& settings) {
    std::optional<store::Repair> setAside;
    try {
        setAside = store::writeSettings(settings);
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return std::nullopt;
    }
    std::string text = savedText;
    if (setAside)
        text += "\n\nThe old text of " + setAside->file + " could not be read (" + setAside->problem +
                "), so it was written afresh. Its old text is kept in " + setAside->backup + ".";
    return text;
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

// The monitors and cameras there are now; a saved choice that is not
// connected stays in the list, so that looking at the page does not lose it.
void SettingsPage::fillLists() {
    screenList_->clear();
    screenList_->addItem("Whole desktop, from its top-left corner", QString());
    const std::vector<platform::ScreenInfo> screens = platform::listScreens();
    for (const platform::ScreenInfo& screen : screens)
        screenList_->addItem(QString::fromStdString(platform::describeScreen(screen, screens)),
                             QString::fromStdString(screen.name));
    if (!saved_.screen.empty() && !platform::findScreen(screens, saved_.screen))
        screenList_->addItem(QString::fromStdString(saved_.screen + " \u2014 not connected"),
                             QString::fromStdString(saved_.screen));

    cameraList_->clear();
    const std::vector<platform::CameraInfo> cameras = platform::listCameras(deviceRoot_);
    for (const platform::CameraInfo& camera : cameras)
        cameraList_->addItem(QString::fromStdString(camera.name), QString::fromStdString(camera.path));
    if (!saved_.camera.empty() && !platform::cameraPresent(cameras, saved_.camera))
        cameraList_->addItem(QString::fromStdString(saved_.camera + " \u2014 not connected"),
                             QString::fromStdString(saved_.camera));
    wideEnoughForItems(screenList_, px(listWidth));
    wideEnoughForItems(cameraList_, px(listWidth));
}

void SettingsPage::setValues(const store::Settings& settings) {
    // Setting a value runs no user action, so the save button stays as it is.
    for (const auto& field : fields_) showValue(*field.first, field.second, field.first->get(settings));
}

void SettingsPage::showValue(const store::SettingEntry& entry, QWidget* widget, const std::string& word) {
    const QString text = QString::fromStdString(word);
    switch (entry.widget) {
        case store::SettingWidget::checkBox:
            static_cast<QCheckBox*>(widget)->setChecked(store::lower(word) == store::lower(entry.words[0]));
            break;
        case store::SettingWidget::numberField:
            static_cast<QLineEdit*>(widget)->setText(text);
            break;
        case store::SettingWidget::screenList:
        case store::SettingWidget::cameraList: {
            auto* list = static_cast<QComboBox*>(widget);
            list->setCurrentIndex(list->findData(text));
            break;
        }
        case store::SettingWidget::slider:
            static_cast<QSlider*>(widget)->setValue(text.toInt());
            steadinessValue_->setText(text.toInt() == 0 ? "off" : text);
            break;
    }
}

std::string SettingsPage::valueOf(const store::SettingEntry& entry, QWidget* widget) const {
    switch (entry.widget) {
        case store::SettingWidget::checkBox:
            return entry.words[static_cast<QCheckBox*>(widget)->isChecked() ? 0 : 1];
        case store::SettingWidget::numberField:
            return static_cast<QLineEdit*>(widget)->text().toStdString();
        case store::SettingWidget::screenList:
        case store::SettingWidget::cameraList:
            return static_cast<QComboBox*>(widget)->currentData().toString().toStdString();
        case store::SettingWidget::slider:
            return std::to_string(static_cast<QSlider*>(widget)->value());
    }
    return {};
}

store::Settings SettingsPage::valuesShown() const {
    store::Settings settings = saved_;
    for (const auto& field : fields_) field.first->set(settings, valueOf(*field.first, field.second));
    return settings;
}

// A chosen monitor's size goes into the resolution fields, shown so that
// the user sees it and may still change it.
void SettingsPage::onScreenChosen() {
    const std::optional<platform::ScreenInfo> screen =
        platform::findScreen(platform::listScreens(), screenList_->currentData().toString().toStdString());
    if (screen) {
        wtxt_->setText(QString::number(screen->width));
        htxt_->setText(QString::number(screen->height));
        showRes();
    }
    enableSave();
}

bool SettingsPage::mayLeave() {
    if (valuesShown() == saved_) return true;
    switch (askSaveChanges()) {
        case SaveChoice::save:
            return onSave();
        case SaveChoice::discard:
            refresh();
            return true;
        case SaveChoice::cancel:
            break;
    }
    return false;
}

void SettingsPage::enableSave() {
    if (!laidOut(grid_, save_)) place(grid_, save_, buttonRow, 1, east);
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

bool SettingsPage::onSave() {
    const store::Settings settings = valuesShown();
    // Tracking reads the resolution into an int, so a number that does not fit
    // would be saved only to break the next start of tracking.
    if (!store::toDimension(settings.width) || !store::toDimension(settings.height)) {
        sharedmodules::warning("Invalid Resolution",
                               "Resolution not valid.\n\nPlease re-enter the width and height of your monitor");
        return false;
    }
    const std::optional<std::string> said = writtenSaying(settings);
    if (!said) return false;
    saved_ = settings;
    if (onSaved) onSaved(saved_);
    sharedmodules::popUp(savedTitle, *said, sharedmodules::BoxKind::information);
    hideSave();
    return true;
}

void SettingsPage::onDefault() {
    const std::optional<std::string> said = writtenSaying(defaults_);
    if (!said) return;
    saved_ = defaults_;
    if (onSaved) onSaved(saved_);
    setValues(saved_);
    hideSave();
    sharedmodules::popUp(savedTitle, *said, sharedmodules::BoxKind::information);
}

}  // namespace gui
