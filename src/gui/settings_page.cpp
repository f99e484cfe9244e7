// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_page.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "gui/vision.h"
#include "gui/grid.h"
#include "gui/pictures.h"
#include "gui/scale.h"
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
    return QString("border: %1px groove %2; ").arg(px(2)).arg(edge.name());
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
                               "#%1::indicator { width: %5px; height: %5px; padding: %6px; border: %7px solid %3; "
                               "background: %4; background-clip: content; } "
                               "#%1::indicator:checked { background: %3; }")
                           .arg(name, pageColours(color) + QString("spacing: %1px; ").arg(px(8)) + boxStyle(pad),
                                color.t, color.s)
                           .arg(px(10))
                           .arg(px(2))
                           .arg(px(1)));
    return box;
}

QLabel* fieldLabel(QWidget* parent, const char* name, const char* label, const Palette& color) {
    auto* lbl = named(new QLabel(label, parent), name);
    lbl->setFont(uiFont(12));
    styleNamed(lbl, pageColours(color) + boxStyle({0, 5, 0, 0}));
    lbl->hide();
    return lbl;
}

// A row of its own under the resolution: a label, then the row's controls.
QGridLayout* choiceRow(QWidget* frame, const char* name, const char* label, const Palette& color) {
    auto* row = named(new QFrame(frame), name);
    styleNamed(row, QString("background: %1; ").arg(color.s) + boxStyle({50, 0, 0, 12}));
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(px(10));
    auto* lbl = named(new QLabel(label, row), (std::string(name) + "Lbl").c_str());
    lbl->setFont(uiFont(12));
    lbl->setMinimumWidth(px(110));
    styleNamed(lbl, pageColours(color));
    place(grid, lbl, 0, 0, west);
    return grid;
}

QComboBox* choiceList(QWidget* parent, const char* name, const Palette& color) {
    auto* list = named(new QComboBox(parent), name);
    list->setFont(uiFont(11));
    list->setStyleSheet(QString("#%1 { %2 } #%1 QAbstractItemView { %3 selection-background-color: %4; "
                                "selection-color: %5; }")
                            .arg(name,
                                 pageColours(color) + groove(color) +
                                     QString("padding: %1px %2px; ").arg(px(2)).arg(px(6)),
                                 pageColours(color), color.t, color.s));
    return list;
}

QLineEdit* entry(QWidget* parent, const char* name, const Palette& color, Pad pad) {
    auto* field = named(new QLineEdit(parent), name);
    field->setFont(uiFont(12));
    const int border = 2, inner = 2;
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QString(10, '0')) +
                         2 * (px(border) + px(inner)) + px(pad.left) + px(pad.right));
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
    styleNamed(button, QString("border: none; background: %1; min-width: %2px; max-width: %2px; "
                          "min-height: %3px; max-height: %3px; ")
                          .arg(color.s)
                          .arg(px(90))
                          .arg(px(35)) +
                      boxStyle(pad, {20, 10}));
    return button;
}

QPushButton* textButton(QWidget* parent, const char* name, const char* text, const Palette& color, Pad pad) {
    auto* button = named(new QPushButton(text, parent), name);
    button->setFont(uiFont(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString("#%1 { %2 } #%1:pressed { background: %3; }")
                              .arg(name, pageColours(color) + groove(color) + boxStyle(pad, {20, 10}), color.p));
    return button;
}

const store::SettingEntry& entryFor(store::SettingWidget widget, int nth = 0) {
    for (const store::SettingEntry& entry : store::settingEntries())
        if (entry.widget == widget && nth-- == 0) return entry;
    throw base::Failure("The settings table has no entry for a widget the page shows.");
}

void buildTitle(QWidget* frame, const Palette& color) {
    auto* title = named(new QLabel("SETTINGS", frame), "setTitle");
    title->setFont(uiFont(26, true));
    styleNamed(title, pageColours(color));
    title->adjustSize();
    title->move(px(350), px(40));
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
    grid_->setRowStretch(buttonRow + 1, 1);
    grid_->setColumnStretch(2, 1);

    buildTitle(frame_, color);
    int row = 1;
    for (const store::SettingEntry& entry : store::settingEntries()) {
        if (entry.widget != store::SettingWidget::checkBox) continue;
        // The first box's wide right pad sets the column's width.
        const Pad pad = row == 1 ? Pad{50, 0, 147, 25} : Pad{50, 0, 25, 25};
        QCheckBox* box = checkBox(frame_, entry.widgetName, entry.label, color, pad);
        place(grid_, box, row++, 0, west);
        fields_.push_back({&entry, box});
    }
    buildResolutionRow(color);
    buildChoiceRows(color);

    save_ = imageButton(frame_, "save", pictures.save, color, {50, 0, 60, 0});
    save_->hide();
    setDefault_ = imageButton(frame_, "setDefault", pictures.setDefault, color, {70, 0, 60, 0});
    place(grid_, setDefault_, buttonRow, 0, west);

    place(panelGrid(this), frame_, 0, 0, fill);
}

void SettingsPage::buildResolutionRow(const Palette& color) {
    auto* resFrm = named(new QFrame(frame_), "resFrm");
    styleNamed(resFrm, QString("background: %1; ").arg(color.s) + boxStyle({50, 0, 0, 0}));
    resGrid_ = bareGrid(resFrm);
    resBtn_ = textButton(resFrm, "resBtn", "Change resolution", color, {0, 20, 25, 25});
    place(resGrid_, resBtn_, 0, 0, west);
    const store::SettingEntry& width = entryFor(store::SettingWidget::numberField, 0);
    const store::SettingEntry& height = entryFor(store::SettingWidget::numberField, 1);
    wlbl_ = fieldLabel(resFrm, "wlbl", width.label, color);
    wtxt_ = entry(resFrm, width.widgetName, color, {0, 20, 0, 0});
    hlbl_ = fieldLabel(resFrm, "hlbl", height.label, color);
    htxt_ = entry(resFrm, height.widgetName, color, {0, 0, 0, 0});
    fields_.push_back({&width, wtxt_});
    fields_.push_back({&height, htxt_});
    place(grid_, resFrm, resolutionRow, 0, west);
}

void SettingsPage::buildChoiceRows(const Palette& color) {
    const store::SettingEntry& screen = entryFor(store::SettingWidget::screenList);
    QGridLayout* screenRow = choiceRow(frame_, "screenFrm", screen.label, color);
    screenList_ = choiceList(screenRow->parentWidget(), screen.widgetName, color);
    place(screenRow, screenList_, 0, 1, west);
    fields_.push_back({&screen, screenList_});
    place(grid_, screenRow->parentWidget(), resolutionRow + 1, 0, west);

    const store::SettingEntry& camera = entryFor(store::SettingWidget::cameraList);
    QGridLayout* cameraRow = choiceRow(frame_, "cameraFrm", camera.label, color);
    cameraList_ = choiceList(cameraRow->parentWidget(), camera.widgetName, color);
    cameraList_->setPlaceholderText("camera device 0");
    place(cameraRow, cameraList_, 0, 1, west);
    cameraView_ = textButton(cameraRow->parentWidget(), "cameraView", "Camera view", color, {0, 0, 0, 0});
    place(cameraRow, cameraView_, 0, 2, west);
    fields_.push_back({&camera, cameraList_});
    place(grid_, cameraRow->parentWidget(), resolutionRow + 2, 0, west);

    const store::SettingEntry& steady = entryFor(store::SettingWidget::slider);
    QGridLayout* steadyRow = choiceRow(frame_, "steadyFrm", steady.label, color);
    steadiness_ = named(new QSlider(Qt::Horizontal, steadyRow->parentWidget()), steady.widgetName);
    steadiness_->setRange(0, store::maxSteadiness);
    steadiness_->setMinimumWidth(px(300));
    steadiness_->setAccessibleName("Pointer steadiness");
    place(steadyRow, steadiness_, 0, 1, west);
    steadinessValue_ = named(new QLabel(steadyRow->parentWidget()), "steadinessValue");
    steadinessValue_->setFont(uiFont(12));
    styleNamed(steadinessValue_, pageColours(color));
    place(steadyRow, steadinessValue_, 0, 2, west);
    fields_.push_back({&steady, steadiness_});
    place(grid_, steadyRow->parentWidget(), resolutionRow + 3, 0, west);
}

void SettingsPage::connectActions() {
    for (const auto& field : fields_)
        if (auto* box = qobject_cast<QCheckBox*>(field.second))
            QObject::connect(box, &QCheckBox::clicked, this, [this] { enableSave(); });
    QObject::connect(resBtn_, &QPushButton::clicked, this, [this] { showRes(); });
    QObject::connect(screenList_, QOverload<int>::of(&QComboBox::activated), this, [this] { onScreenChosen(); });
    QObject::connect(cameraList_, QOverload<int>::of(&QComboBox::activated), this, [this] { enableSave(); });
    QObject::connect(steadiness_, &QSlider::valueChanged, this, [this](int value) {
        steadinessValue_->setText(value == 0 ? "off" : QString::number(value));
    });
    QObject::connect(steadiness_, &QSlider::sliderReleased, this, [this] { enableSave(); });
    QObject::connect(steadiness_, &QSlider::actionTriggered, this, [this] { enableSave(); });
    QObject::connect(cameraView_, &QPushButton::clicked, this, [this] {
        if (Vision* seeing = vision()) seeing->openCameraView(window(), saved_);
    });
    QObject::connect(save_, &QPushButton::clicked, this, [this] { onSave(); });
    QObject::connect(setDefault_, &QPushButton::clicked, this, [this] { onDefault(); });
}

}  // namespace gui
