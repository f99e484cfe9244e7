// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/palette.h"
#include "store/setting_table.h"
#include "store/settings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace gui {

// Every setting of store/setting_table, each by its widget (theme, start-up
// and tray options, the resolution, the monitor, the camera, the pointer's
// steadiness), with save and restore-defaults, and the camera view. Built
// once; every opening shows it as fresh, with the values last saved and the
// monitors and cameras there are now.
class SettingsPage : public QWidget {
public:
    struct Pictures {
        QPixmap save, setDefault;
    };

    // Nothing, after an "Error" box naming the file, when a picture cannot
    // be loaded.
    static std::optional<Pictures> loadPictures();

    // `saved` is what the settings file holds now; `defaults` is what the
    // default button writes (this start's screen size).
    SettingsPage(const Palette& color, const Pictures& pictures, const store::Settings& saved,
                 const store::Settings& defaults, QWidget* parent);

    // The boxes and fields from the saved values, the resolution fields and
    // the save button hidden again.
    void refresh();

    // True when the page may be left: nothing unsaved, or the user saved
    // (and the save worked) or discarded the changes at "Save changes?".
    bool mayLeave();

    // Runs after every save with what is saved now.
    std::function<void(const store::Settings&)> onSaved;

    // Where the cameras are looked for: "/" unless a test gives a fake tree.
    void setDeviceRoot(const std::string& root);

private:
    void build(const Palette& color, const Pictures& pictures);
    void buildResolutionRow(const Palette& color);
    void buildChoiceRows(const Palette& color);
    void connectActions();
    void fillLists();
    void setValues(const store::Settings& settings);
    store::Settings valuesShown() const;
    void showValue(const store::SettingEntry& entry, QWidget* widget, const std::string& word);
    std::string valueOf(const store::SettingEntry& entry, QWidget* widget) const;
    void onScreenChosen();
    void enableSave();
    void hideSave();
    void showRes();
    void hideRes();
    bool onSave();
    void onDefault();

    // The three check boxes take rows 1 to 3; the monitor, camera and
    // steadiness rows follow the resolution's, and the buttons come last.
    static constexpr int resolutionRow = 4;
    static constexpr int buttonRow = resolutionRow + 4;
    // The monitor and camera lists are at least this wide at the designed size.
    static constexpr int listWidth = 320;

    store::Settings saved_;
    store::Settings defaults_;
    std::string deviceRoot_ = "/";
    // Each setting of the table with the widget that shows it.
    std::vector<std::pair<const store::SettingEntry*, QWidget*>> fields_;

    QFrame* frame_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QGridLayout* resGrid_ = nullptr;
    QPushButton* resBtn_ = nullptr;
    QLabel* wlbl_ = nullptr;
    QLineEdit* wtxt_ = nullptr;
    QLabel* hlbl_ = nullptr;
    QLineEdit* htxt_ = nullptr;
    QComboBox* screenList_ = nullptr;
    QComboBox* cameraList_ = nullptr;
    QSlider* steadiness_ = nullptr;
    QLabel* steadinessValue_ = nullptr;
    QPushButton* cameraView_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* setDefault_ = nullptr;
};

}  // namespace gui
