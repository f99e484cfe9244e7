// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "base/failure.h"
#include "shell/busy_window.h"
#include "gui/grid.h"
#include "gui/scale.h"
#include "gui/settings_page.h"
#include "gui/settings_widgets.h"
#include "platform/camera_list.h"
#include "platform/screens.h"

namespace gui {
namespace {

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

// A list's item carries the word saved for it; the shown text may differ.
void showInList(QComboBox* list, const std::string& word) {
    list->setCurrentIndex(list->findData(QString::fromStdString(word)));
}

std::string listWord(const QComboBox* list) { return list->currentData().toString().toStdString(); }

// A saved choice that is not connected stays in the list, so that looking at
// the page does not lose it.
void keepSavedChoice(QComboBox* list, const std::string& saved, bool present) {
    if (!saved.empty() && !present)
        list->addItem(QCoreApplication::translate("Settings", "%1 \u2014 not connected").arg(QString::fromStdString(saved)),
                      QString::fromStdString(saved));
}

QString sliderText(int value) { return value == 0 ? QCoreApplication::translate("Settings", "off") : QString::number(value); }

}  // namespace

void SettingsPage::addField(const store::SettingEntry& entry, const Palette& color) {
    switch (entry.widget) {
        case store::SettingWidget::checkBox:
            fields_.push_back(checkBoxField(entry, color));
            return;
        case store::SettingWidget::numberField:
            fields_.push_back(numberField(entry, color));
            return;
        case store::SettingWidget::screenList:
            fields_.push_back(screenField(entry, color));
            return;
        case store::SettingWidget::cameraList:
            fields_.push_back(cameraField(entry, color));
            return;
        case store::SettingWidget::slider:
            fields_.push_back(sliderField(entry, color));
            return;
        case store::SettingWidget::edgeList:
            fields_.push_back(edgeField(entry, color));
            return;
        case store::SettingWidget::cameraView:
            return;
    }
}

SettingsPage::Field SettingsPage::checkBoxField(const store::SettingEntry& entry, const Palette& color) {
    // The first box's wide right pad sets the column's width. The rows are
    // close enough together for the edge lists to fit under them.
    const Pad pad = nextRow_ == 1 ? Pad{50, 0, 120, 14} : Pad{50, 0, 14, 14};
    QCheckBox* box = checkBox(frame_, entry.widgetName, QCoreApplication::translate("Settings", entry.label), color, pad);
    place(grid_, box, nextRow_++, 0, west);
    QObject::connect(box, &QCheckBox::clicked, this, [this] { enableSave(); });
    const std::string ticked = entry.words[0], unticked = entry.words[1];
    return {&entry,
            [box, ticked](const std::string& word) { box->setChecked(store::lower(word) == store::lower(ticked)); },
            [box, ticked, unticked] { return box->isChecked() ? ticked : unticked; }, nullptr};
}

SettingsPage::Field SettingsPage::numberField(const store::SettingEntry& entry, const Palette& color) {
    QWidget* row = resGrid_->parentWidget();
    // The first field keeps the room before the second's label.
    const Pad pad = resFields_.empty() ? Pad{0, 20, 0, 0} : Pad{0, 0, 0, 0};
    QLabel* label = fieldLabel(row, entry.labelName, QCoreApplication::translate("Settings", entry.label), color);
    QLineEdit* field = numberEntry(row, entry.widgetName, color, pad);
    resFields_.push_back(label);
    resFields_.push_back(field);
    return {&entry, [field](const std::string& word) { field->setText(QString::fromStdString(word)); },
            [field] { return field->text().toStdString(); }, nullptr};
}

QGridLayout* SettingsPage::rowOfItsOwn(const store::SettingEntry& entry, const Palette& color) {
    QGridLayout* row = choiceRow(frame_, entry.rowName, QCoreApplication::translate("Settings", entry.label), color);
    place(grid_, row->parentWidget(), nextRow_++, 0, west);
    return row;
}

// A chosen monitor's size goes into the resolution fields.
SettingsPage::Field SettingsPage::screenField(const store::SettingEntry& entry, const Palette& color) {
    QGridLayout* row = rowOfItsOwn(entry, color);
    QComboBox* list = choiceList(row->parentWidget(), entry.widgetName, color);
    if (entry.accessibleName) list->setAccessibleName(QCoreApplication::translate("Settings", entry.accessibleName));
    place(row, list, 0, 1, west);
    QObject::connect(list, QOverload<int>::of(&QComboBox::activated), this,
                     [this, list] { onScreenChosen(listWord(list)); });
    const auto refill = [this, list, &entry] {
        list->clear();
        list->addItem(QCoreApplication::translate("Settings", "Whole desktop, from its top-left corner"), QString());
        const std::vector<platform::ScreenInfo> screens = platform::listScreens();
        for (const platform::ScreenInfo& screen : screens)
            list->addItem(QString::fromStdString(platform::describeScreen(screen, screens)),
                          QString::fromStdString(screen.name));
        const std::string saved = entry.get(saved_);
        keepSavedChoice(list, saved, platform::findScreen(screens, saved).has_value());
        wideEnoughForItems(list, px(listWidth));
    };
    return {&entry, [list](const std::string& word) { showInList(list, word); }, [list] { return listWord(list); },
            refill};
}

SettingsPage::Field SettingsPage::cameraField(const store::SettingEntry& entry, const Palette& color) {
    QGridLayout* row = rowOfItsOwn(entry, color);
    QComboBox* list = choiceList(row->parentWidget(), entry.widgetName, color);
    if (entry.accessibleName) list->setAccessibleName(QCoreApplication::translate("Settings", entry.accessibleName));
    list->setPlaceholderText(QCoreApplication::translate("Settings", "camera device 0"));
    place(row, list, 0, 1, west);
    QPushButton* view = textButton(row->parentWidget(), "cameraView", QCoreApplication::translate("Settings", "Camera view"), color, {0, 0, 0, 0});
    place(row, view, 0, 2, west);
    QObject::connect(list, QOverload<int>::of(&QComboBox::activated), this, [this] { enableSave(); });
    QObject::connect(view, &QPushButton::clicked, this, [this] {
        if (shell::busy(window())) return;
        if (onCameraView) onCameraView();
    });
    const auto refill = [this, list, &entry] {
        list->clear();
        const std::vector<platform::CameraInfo> cameras = platform::listCameras(deviceRoot_);
        const std::string saved = entry.get(saved_);
        // A camera given for this start is the one it uses, whatever the
        // page says; the saved choice stays for the starts without one.
        list->setEnabled(chosen_.camera.empty());
        if (!chosen_.camera.empty()) {
            list->addItem(QCoreApplication::translate("Settings", "%1 (from %2)").arg(QString::fromStdString(platform::cameraName(cameras, chosen_.camera)),
                                                  QString::fromStdString(chosen_.cameraFrom)),
                          QString::fromStdString(saved));
        } else {
            for (const platform::CameraInfo& camera : cameras)
                list->addItem(QString::fromStdString(camera.name), QString::fromStdString(camera.path));
            keepSavedChoice(list, saved, platform::cameraPresent(cameras, saved));
            if (list->count() == 0) list->addItem(QCoreApplication::translate("Settings", platform::noCameraFound), QString());
        }
        wideEnoughForItems(list, px(listWidth));
    };
    return {&entry, [list](const std::string& word) { showInList(list, word); }, [list] { return listWord(list); },
            refill};
}

// The number beside the slider is its own: each slider writes only its label.
SettingsPage::Field SettingsPage::sliderField(const store::SettingEntry& entry, const Palette& color) {
    QGridLayout* row = rowOfItsOwn(entry, color);
    auto* slider = named(new QSlider(Qt::Horizontal, row->parentWidget()), entry.widgetName);
    slider->setRange(0, entry.maximum);
    slider->setMinimumWidth(px(300));
    if (entry.accessibleName) slider->setAccessibleName(QCoreApplication::translate("Settings", entry.accessibleName));
    place(row, slider, 0, 1, west);
    QLabel* shown = valueLabel(row->parentWidget(), (std::string(entry.widgetName) + "Value").c_str(), color);
    place(row, shown, 0, 2, west);
    QObject::connect(slider, &QSlider::valueChanged, this, [shown](int value) { shown->setText(sliderText(value)); });
    QObject::connect(slider, &QSlider::sliderReleased, this, [this] { enableSave(); });
    QObject::connect(slider, &QSlider::actionTriggered, this, [this] { enableSave(); });
    return {&entry,
            [slider, shown](const std::string& word) {
                const int value = QString::fromStdString(word).toInt();
                slider->setValue(value);
                shown->setText(sliderText(value));
            },
            [slider] { return std::to_string(slider->value()); }, nullptr};
}

// The edge lists share one row of the page's, two to a line beside its
// label: four rows of their own would not fit the page.
SettingsPage::Field SettingsPage::edgeField(const store::SettingEntry& entry, const Palette& color) {
    if (!edgeGrid_) {
        edgeGrid_ = choiceRow(frame_, "edgesFrm", QCoreApplication::translate("Settings", "From an edge:"), color);
        place(grid_, edgeGrid_->parentWidget(), nextRow_++, 0, west);
    }
    QWidget* block = edgeGrid_->parentWidget();
    const int row = edgeLists_ / 2, column = 1 + 2 * (edgeLists_ % 2);
    ++edgeLists_;
    QLabel* label = fieldLabel(block, entry.labelName, QCoreApplication::translate("Settings", entry.label), color);
    label->show();
    place(edgeGrid_, label, row, column, west);
    QComboBox* list = choiceList(block, entry.widgetName, color);
    if (entry.accessibleName) list->setAccessibleName(QCoreApplication::translate("Settings", entry.accessibleName));
    // Their short words in the thin letters came out paler than the
    // longer lists' text: bold keeps them as readable.
    list->setFont(uiFont(11, true));
    for (const std::string& word : entry.words)
        list->addItem(QCoreApplication::translate("Settings", store::choiceText(word).c_str()), QString::fromStdString(word));
    wideEnoughForItems(list, 0);
    place(edgeGrid_, list, row, column + 1, west);
    QObject::connect(list, QOverload<int>::of(&QComboBox::activated), this, [this] { enableSave(); });
    return {&entry, [list, &entry](const std::string& word) { showInList(list, store::spelled(entry, word)); },
            [list] { return listWord(list); }, nullptr};
}

const SettingsPage::Field& SettingsPage::fieldOf(const char* key) const {
    for (const Field& field : fields_)
        if (std::string(field.entry->key) == key) return field;
    throw base::Failure(std::string("The settings page shows no setting ") + key + ".");
}

// The monitors and cameras there are now.
void SettingsPage::fillLists() {
    for (const Field& field : fields_)
        if (field.refill) field.refill();
}

}  // namespace gui
