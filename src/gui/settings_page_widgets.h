#pragma once
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

// The widgets of one opening of the settings page, which its actions share.
// The page frame owns them all.
struct SettingsPage {
    QFrame* frame = nullptr;
    QGridLayout* grid = nullptr;
    QGridLayout* resGrid = nullptr;
    QCheckBox* themeChk = nullptr;
    QCheckBox* startupChk = nullptr;
    QCheckBox* minTrayChk = nullptr;
    QLabel* wlbl = nullptr;
    QLineEdit* wtxt = nullptr;
    QLabel* hlbl = nullptr;
    QLineEdit* htxt = nullptr;
    QPushButton* save = nullptr;
    QPushButton* setDefault = nullptr;
};

// Sets the boxes and entries from settings lines without running the boxes'
// actions; values it does not know leave a box as it was.
void setValues(const std::vector<std::string>& lines, const SettingsPage& page);

// Lays the save button out unless it already is.
void enableSave(const SettingsPage& page);

// Lays out the resolution fields once, then shows the save button.
void showRes(const SettingsPage& page);

void onSave(const SettingsPage& page);
void onDefault(const SettingsPage& page, const std::string& defaultText);

}  // namespace gui
