// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/palette.h"
#include "platform/devices.h"
#include "store/setting_table.h"
#include "store/settings.h"

class QFrame;
class QGridLayout;
class QPushButton;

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
    // default button writes (this start's screen size). The page shows one
    // widget for each of `entries`, which outlive it.
    SettingsPage(const Palette& color, const Pictures& pictures, const store::Settings& saved,
                 const store::Settings& defaults, QWidget* parent,
                 const std::vector<store::SettingEntry>& entries = store::settingEntries());

    // The boxes and fields from the saved values, the resolution fields and
    // the save button hidden again.
    void refresh();

    // Runs `leave` when the page may be left: nothing unsaved, or the user
    // saved (and the save worked) or discarded the changes at "Save
    // changes?"; at once when nothing is unsaved, else once answered.
    void mayLeave(std::function<void()> leave);

    // Runs after every save with what is saved now.
    std::function<void(const store::Settings&)> onSaved;

    // What was saved elsewhere (the camera view's exposure) becomes what a
    // later save of this page starts from.
    void keepSaved(const store::Settings& saved) { saved_ = saved; }

    // Runs when "Camera view" is clicked.
    std::function<void()> onCameraView;

    // Where the cameras are looked for: "/" unless a test gives a fake tree.
    void setDeviceRoot(const std::string& root);

    // What this start was told to use; the camera list shows a camera given
    // here instead of the saved choice. Read at the next refresh.
    void setStartChoices(const platform::StartChoices& chosen);

private:
    // One setting as the page shows it: how a word goes into its widget (no
    // user action runs), how the widget's value comes out, and for a list,
    // how it is filled afresh.
    struct Field {
        const store::SettingEntry* entry;
        std::function<void(const std::string& word)> show;
        std::function<std::string()> value;
        std::function<void()> refill;
    };

    void build(const Palette& color, const Pictures& pictures, const std::vector<store::SettingEntry>& entries);
    void buildResolutionRow(const Palette& color);
    // The widget of an entry, in its place on the page, bound to the entry.
    void addField(const store::SettingEntry& entry, const Palette& color);
    Field checkBoxField(const store::SettingEntry& entry, const Palette& color);
    Field numberField(const store::SettingEntry& entry, const Palette& color);
    Field screenField(const store::SettingEntry& entry, const Palette& color);
    Field cameraField(const store::SettingEntry& entry, const Palette& color);
    Field sliderField(const store::SettingEntry& entry, const Palette& color);
    Field edgeField(const store::SettingEntry& entry, const Palette& color);
    QGridLayout* rowOfItsOwn(const store::SettingEntry& entry, const Palette& color);
    const Field& fieldOf(const char* key) const;
    void connectActions();
    void fillLists();
    void setValues(const store::Settings& settings);
    store::Settings valuesShown() const;
    void onScreenChosen(const std::string& name);
    void enableSave();
    void hideSave();
    void showRes();
    void hideRes();
    // `saved` runs once the save worked and its box is answered.
    void onSave(std::function<void()> saved = {});
    void onDefault();

    // The monitor and camera lists are at least this wide at the designed size.
    static constexpr int listWidth = 320;

    store::Settings saved_;
    store::Settings defaults_;
    std::string deviceRoot_ = "/";
    platform::StartChoices chosen_;
    std::vector<Field> fields_;

    QFrame* frame_ = nullptr;
    QGridLayout* grid_ = nullptr;
    // The page's rows are taken in turn from the top, below the title's.
    int nextRow_ = 1;
    int buttonRow_ = 0;
    QGridLayout* resGrid_ = nullptr;
    QPushButton* resBtn_ = nullptr;
    // The labels and fields of the resolution row, in their order across it.
    std::vector<QWidget*> resFields_;
    // The block of the edge lists, made with the first of them.
    QGridLayout* edgeGrid_ = nullptr;
    int edgeLists_ = 0;
    QPushButton* save_ = nullptr;
    QPushButton* setDefault_ = nullptr;
};

}  // namespace gui
