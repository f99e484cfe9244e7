// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "gui/palette.h"
#include "store/settings.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

// Theme, start-up and tray options and the resolution, with save and
// restore-defaults. Built once; every opening shows it as fresh, with the
// values last saved.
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

private:
    void build(const Palette& color, const Pictures& pictures);
    void buildResolutionRow(const Palette& color);
    void connectActions();
    void setValues(const store::Settings& settings);
    void enableSave();
    void hideSave();
    void showRes();
    void hideRes();
    void onSave();
    void onDefault();

    store::Settings saved_;
    store::Settings defaults_;

    QFrame* frame_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QGridLayout* resGrid_ = nullptr;
    QCheckBox* themeChk_ = nullptr;
    QCheckBox* startupChk_ = nullptr;
    QCheckBox* minTrayChk_ = nullptr;
    QPushButton* resBtn_ = nullptr;
    QLabel* wlbl_ = nullptr;
    QLineEdit* wtxt_ = nullptr;
    QLabel* hlbl_ = nullptr;
    QLineEdit* htxt_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* setDefault_ = nullptr;
};

}  // namespace gui
