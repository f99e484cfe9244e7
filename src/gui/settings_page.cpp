// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_page.h"

#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/grid.h"
#include "gui/pictures.h"
#include "platform/assets.h"
#include "sharedmodules/messagebox.h"
#include "base/failure.h"

namespace gui {
namespace {

const QSize buttonPicture(125, 50);

// Every rule names its widget, so that it does not spread to the children.
void styleNamed(QWidget* widget, const QString& body) {
    widget->setStyleSheet(QString("#%1 { %2 }").arg(widget->objectName(), body));
}

QString pageColours(const Palette& color) { return QString("background: %1; color: %2; ").arg(color.s, color.t); }

// Half way between the page and its text, so that both edges of the groove
// show without outshining the text.
QString groove(const Palette& color) {
    const QColor page(color.s), text(color.t);
    const QColor edge((page.red() + text.red()) / 2, (page.green() + text.green()) / 2,
                      (page.blue() + text.blue()) / 2);
    return QString("border: 2px groove %1; ").arg(edge.name());
}

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QGridLayout* bareGrid(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* label, const Palette& color, Pad pad) {
    auto* box = named(new QCheckBox(label, parent), name);
    box->setFont(uiFont(12));
    box->setFocusPolicy(Qt::NoFocus);
    // The toolkit's own indicator is drawn in the page colours, which leaves
    // an unticked box all but invisible on the dark page; a drawn square in
    // the text colour reads in both themes.
    box->setStyleSheet(QString("#%1 { %2 } "
                               "#%1::indicator { width: 10px; height: 10px; padding: 2px; border: 1px solid %3; "
                               "background: %4; background-clip: content; } "
                               "#%1::indicator:checked { background: %3; }")
                           .arg(name, pageColours(color) + "spacing: 8px; " + boxStyle(pad), color.t, color.s));
    return box;
}

QLabel* fieldLabel(QWidget* parent, const char* name, const char* label, const Palette& color) {
    auto* lbl = named(new QLabel(label, parent), name);
    lbl->setFont(uiFont(12));
    styleNamed(lbl, pageColours(color) + boxStyle({0, 5, 0, 0}));
    lbl->hide();
    return lbl;
}

QLineEdit* entry(QWidget* parent, const char* name, const Palette& color, Pad pad) {
    auto* field = named(new QLineEdit(parent), name);
    field->setFont(uiFont(12));
    const int border = 2, inner = 2;
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QString(10, '0')) +
                         2 * (border + inner) + pad.left + pad.right);
    styleNamed(field, pageColours(color) + groove(color) +
                     QString("selection-background-color: %1; selection-color: %2; ").arg(color.t, color.s) +
                     boxStyle(pad, {inner, 0}));
    field->hide();
    return field;
}

QPushButton* imageButton(QWidget* parent, const char* name, const QPixmap& picture, const Palette& color,
                         Pad pad) {
    auto* button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    plainClickable(button);
    // The picture overflows the 90 x 35 request into the inner padding, which
    // is exactly wide enough to show all of it.
    styleNamed(button, QString("border: none; background: %1; min-width: 90px; max-width: 90px; "
                          "min-height: 35px; max-height: 35px; ")
                          .arg(color.s) +
                      boxStyle(pad, {20, 10}));
    return button;
}

QPushButton* resolutionButton(QWidget* parent, const Palette& color) {
    auto* button = named(new QPushButton("Change resolution", parent), "resBtn");
    button->setFont(uiFont(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString("#resBtn { %1 } #resBtn:pressed { background: %2; }")
                              .arg(pageColours(color) + groove(color) + boxStyle({0, 20, 25, 25}, {20, 10}), color.p));
    return button;
}

void buildTitle(QWidget* frame, const Palette& color) {
    auto* title = named(new QLabel("SETTINGS", frame), "setTitle");
    title->setFont(uiFont(26, true));
    styleNamed(title, pageColours(color));
    title->adjustSize();
    title->move(350, 40);
}

}  // namespace

std::optional<SettingsPage::Pictures> SettingsPage::loadPictures() {
    try {
        return Pictures{loadPicture(platform::assets::saveButton, buttonPicture),
                        loadPicture(platform::assets::defaultButton, buttonPicture)};
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return std::nullopt;
    }
}

SettingsPage::SettingsPage(const Palette& color, const Pictures& pictures, const store::Settings& saved,
                           const store::Settings& defaults, QWidget* parent)
    : QWidget(parent), saved_(saved), defaults_(defaults) {
    setObjectName("settingsPage");
    build(color, pictures);
    connectActions();
    refresh();
}

void SettingsPage::build(const Palette& color, const Pictures& pictures) {
    frame_ = named(new QFrame(this), "mainContent");
    styleNamed(frame_, QString("background: %1; ").arg(color.s));
    grid_ = bareGrid(frame_);
    // The spare room goes below and to the right of everything, so the page
    // keeps its natural size from the frame's top-left corner.
    grid_->setRowStretch(6, 1);
    grid_->setColumnStretch(2, 1);

    buildTitle(frame_, color);
    themeChk_ = checkBox(frame_, "themeChk", "Enables dark mode - requires restart", color, {50, 0, 147, 25});
    startupChk_ = checkBox(frame_, "startupChk", "Run on startup using saved profile - requires restart", color,
                           {50, 0, 25, 25});
    minTrayChk_ = checkBox(frame_, "minTrayChk", "Minimize to system tray when closed - requires restart", color,
                           {50, 0, 25, 25});
    place(grid_, themeChk_, 1, 0, west);
    place(grid_, startupChk_, 2, 0, west);
    place(grid_, minTrayChk_, 3, 0, west);
    buildResolutionRow(color);

    save_ = imageButton(frame_, "save", pictures.save, color, {50, 0, 130, 0});
    save_->hide();
    setDefault_ = imageButton(frame_, "setDefault", pictures.setDefault, color, {70, 0, 150, 0});
    place(grid_, setDefault_, 5, 0, west);

    place(panelGrid(this), frame_, 0, 0, fill);
}

void SettingsPage::buildResolutionRow(const Palette& color) {
    auto* resFrm = named(new QFrame(frame_), "resFrm");
    styleNamed(resFrm, QString("background: %1; ").arg(color.s) + boxStyle({50, 0, 0, 0}));
    resGrid_ = bareGrid(resFrm);
    resBtn_ = resolutionButton(resFrm, color);
    place(resGrid_, resBtn_, 0, 0, west);
    wlbl_ = fieldLabel(resFrm, "wlbl", "Width:", color);
    wtxt_ = entry(resFrm, "wtxt", color, {0, 20, 0, 0});
    hlbl_ = fieldLabel(resFrm, "hlbl", "Height:", color);
    htxt_ = entry(resFrm, "htxt", color, {0, 0, 0, 0});
    place(grid_, resFrm, 4, 0, west);
}

void SettingsPage::connectActions() {
    for (QCheckBox* box : {themeChk_, startupChk_, minTrayChk_})
        QObject::connect(box, &QCheckBox::clicked, this, [this] { enableSave(); });
    QObject::connect(resBtn_, &QPushButton::clicked, this, [this] { showRes(); });
    QObject::connect(save_, &QPushButton::clicked, this, [this] { onSave(); });
    QObject::connect(setDefault_, &QPushButton::clicked, this, [this] { onDefault(); });
}

}  // namespace gui
