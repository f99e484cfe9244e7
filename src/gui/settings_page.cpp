// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_page.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/pictures.h"
#include "gui/scale.h"
#include "gui/settings_widgets.h"
#include "platform/assets.h"
#include "shell/messagebox.h"

namespace gui {
namespace {

// Builds the settings page's widgets once and wires its buttons. The constructor runs build,
// connectActions and refresh in that order: connecting needs the buttons build makes, and refresh
// fills the lists, shows the saved values and takes the resolution fields and save button out
// again. Entries go through addField, which binds widgets to entries in fields_, while nextRow_
// hands out the grid rows from top to bottom.
const QSize buttonPicture(125, 50);

void buildTitle(QWidget* frame, const Palette& color) {
    auto* title = named(new QLabel(QCoreApplication::translate("Settings", "SETTINGS"), frame), "setTitle");
    title->setFont(uiFont(26, true));
    styleNamed(title, pageColours(color));
    // The title is put in no layout, so its size and place are set by hand.
    title->adjustSize();
    title->move(px(350), px(40));
}

}  // namespace

std::optional<SettingsPage::Pictures> SettingsPage::loadPictures() {
    try {
        // One failed picture gives up both, so a caller never gets half a set.
        return Pictures{loadPicture(platform::assets::saveButton, buttonPicture),
                        loadPicture(platform::assets::defaultButton, buttonPicture)};
    } catch (const base::Failure& failure) {
        shell::warning(shell::errorTitle(), failure.what());
        return std::nullopt;
    }
}

SettingsPage::SettingsPage(const Palette& color, const Pictures& pictures, const store::Settings& saved,
                           const store::Settings& defaults, QWidget* parent,
                           const std::vector<store::SettingEntry>& entries)
    : QWidget(parent), saved_(saved), defaults_(defaults) {
    setObjectName("settingsPage");
    build(color, pictures, entries);
    connectActions();
    refresh();
}

void SettingsPage::build(const Palette& color, const Pictures& pictures,
                         const std::vector<store::SettingEntry>& entries) {
    frame_ = named(new QFrame(this), "mainContent");
    styleNamed(frame_, QString("background: %1; ").arg(color.s));
    grid_ = bareGrid(frame_);

    buildTitle(frame_, color);
    const auto isBox = [](const store::SettingEntry& e) { return e.widget == store::SettingWidget::checkBox; };
    const auto isNumber = [](const store::SettingEntry& e) { return e.widget == store::SettingWidget::numberField; };
    // Three passes fix the order on the page whatever order the entries come in; within a pass
    // they keep their own.
    for (const store::SettingEntry& entry : entries)
        if (isBox(entry)) addField(entry, color);
    // Must come before the number fields: numberField puts them in the frame that holds resGrid_,
    // which is made here.
    buildResolutionRow(color);
    for (const store::SettingEntry& entry : entries)
        if (isNumber(entry)) addField(entry, color);
    for (const store::SettingEntry& entry : entries)
        if (!isBox(entry) && !isNumber(entry)) addField(entry, color);

    // One past the last row taken: three check boxes, the resolution row and two lists fill rows 1
    // to 6, so the buttons go in row 7.
    buttonRow_ = nextRow_;
    save_ = imageButton(frame_, "save", pictures.save, color, {50, 0, 60, 0});
    // Not placed in the grid yet: enableSave does that, and takes its absence from the grid as the
    // sign that it is hidden.
    save_->hide();
    setDefault_ = imageButton(frame_, "setDefault", pictures.setDefault, color, {70, 0, 60, 0});
    place(grid_, setDefault_, buttonRow_, 0, west);
    // The spare room goes below and to the right of everything, so the page
    // keeps its natural size from the frame's top-left corner.
    grid_->setRowStretch(buttonRow_ + 1, 1);
    grid_->setColumnStretch(2, 1);

    place(panelGrid(this), frame_, 0, 0, fill);
}

// The fields themselves come hidden: "Change resolution" lays them out.
void SettingsPage::buildResolutionRow(const Palette& color) {
    auto* resFrm = named(new QFrame(frame_), "resFrm");
    styleNamed(resFrm, QString("background: %1; ").arg(color.s) + boxStyle({50, 0, 0, 0}));
    resGrid_ = bareGrid(resFrm);
    resBtn_ = textButton(resFrm, "resBtn", QCoreApplication::translate("Settings", "Change resolution"), color, {0, 20, 25, 25});
    // Column 0 is the button's; showRes lays the fields out from column 1.
    place(resGrid_, resBtn_, 0, 0, west);
    place(grid_, resFrm, nextRow_++, 0, west);
}

void SettingsPage::connectActions() {
    QObject::connect(resBtn_, &QPushButton::clicked, this, [this] { showRes(); });
    // No follow-up is passed here; mayLeave calls onSave with one, to leave once the save is done.
    QObject::connect(save_, &QPushButton::clicked, this, [this] { onSave(); });
    QObject::connect(setDefault_, &QPushButton::clicked, this, [this] { onDefault(); });
}

}  // namespace gui
