#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/grid.h"
#include "gui/settings_page_widgets.h"
#include "sharedmodules/messagebox.h"
#include "store/failure.h"
#include "store/settings.h"
#include "store/textfile.h"

namespace gui {
namespace {

const char* const savedTitle = "Changes Saved";
const char* const savedText = "Changes have been saved.\nPlease restart to apply changes.";

void tickFrom(QCheckBox* box, const std::string& value, const char* on, const char* off) {
    if (value == on) box->setChecked(true);
    if (value == off) box->setChecked(false);
}

bool laidOut(QGridLayout* grid, QWidget* widget) { return grid->indexOf(widget) >= 0; }

void hideSave(const SettingsPage& page) {
    page.grid->removeWidget(page.save);
    page.save->hide();
}

// Writes the settings file; a failure is told to the user and the page stays
// as it was.
bool writeSettings(const std::string& text) {
    try {
        store::writeWhole(store::settingsPath, text);
        return true;
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return false;
    }
}

std::string text(const QLineEdit* entry) { return entry->text().toStdString(); }

}  // namespace

void setValues(const std::vector<std::string>& lines, const SettingsPage& page) {
    for (const std::string& line : lines) {
        const store::KeyValue kv = store::lineKeyValue(line);
        if (kv.key == "theme") tickFrom(page.themeChk, kv.value, "dark", "light");
        if (kv.key == "startup") tickFrom(page.startupChk, kv.value, "True", "False");
        if (kv.key == "minimizeToTray") tickFrom(page.minTrayChk, kv.value, "True", "False");
        if (kv.key == "wsize") page.wtxt->setText(QString::fromStdString(kv.value));
        if (kv.key == "hsize") page.htxt->setText(QString::fromStdString(kv.value));
    }
}

void enableSave(const SettingsPage& page) {
    if (!laidOut(page.grid, page.save)) place(page.grid, page.save, 5, 1, east);
}

void showRes(const SettingsPage& page) {
    if (!laidOut(page.resGrid, page.wlbl)) {
        place(page.resGrid, page.wlbl, 0, 1, west);
        place(page.resGrid, page.wtxt, 0, 2, west);
        place(page.resGrid, page.hlbl, 0, 3, west);
        place(page.resGrid, page.htxt, 0, 4, west);
    }
    enableSave(page);
}

void onSave(const SettingsPage& page) {
    const std::string width = text(page.wtxt);
    const std::string height = text(page.htxt);
    // Tracking reads the resolution into an int, so a number that does not fit
    // would be saved only to break the next start of tracking.
    if (!store::toDimension(width) || !store::toDimension(height)) {
        sharedmodules::warning("Invalid Resolution",
                               "Resolution not valid.\n\nPlease re-enter the width and height of your monitor");
        return;
    }
    if (!writeSettings(store::settingsText(page.themeChk->isChecked(), width, height,
                                           page.startupChk->isChecked(), page.minTrayChk->isChecked())))
        return;
    sharedmodules::popUp(savedTitle, savedText, 1);
    hideSave(page);
}

void onDefault(const SettingsPage& page, const std::string& defaultText) {
    if (!writeSettings(defaultText)) return;
    std::vector<std::string> lines;
    try {
        lines = store::splitLines(store::readWhole(store::settingsPath));
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return;
    }
    setValues(lines, page);
    hideSave(page);
    sharedmodules::popUp(savedTitle, savedText, 1);
}

}  // namespace gui
