// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include <QWidget>

#include "gui/palette.h"
#include "platform/devices.h"
#include "store/settings.h"
#include "vision_interface/vision.h"

class QCloseEvent;
class QPushButton;
class QStackedWidget;

namespace shell {
class Tray;
}

namespace gui {

class HomePage;
class MoreInfoPage;
class SettingsPage;

// The program's one window: the sidebar, and the main panel that shows one
// page at a time. Each page is built the first time it is opened and kept.
// The vision module works for it as its host.
class MainWindow : public QWidget, public vision::Host {
public:
    MainWindow(const store::StartupFiles& files, platform::Devices devices);

    // Where a close request goes; start-up wires it to the tray or to exit.
    std::function<void()> onClose;

    void showHome();
    void showSettings();
    void showMoreInfo();
    void showCalibrationNotice();

    // The page the main panel shows now.
    QWidget* currentPage() const;

    // The tray icon: where the window goes when closed in tray mode, and
    // where "Stop tracking" is offered during a run.
    shell::Tray& tray();

    // The settings as last saved, for tracking to use.
    const store::Settings& settings() const override;

    // What runs started from this window work with.
    platform::Devices& devices() { return devices_; }
    const platform::Devices& devices() const override { return devices_; }

    QWidget* widget() override { return this; }
    // The notice in the main panel while calibrating, the home page after.
    void calibrationChanged(bool going) override;
    // The tray offers "Stop tracking" during a run.
    void trackingChanged(bool going) override;
    // The settings page keeps what the camera view saved.
    void settingsKept(const store::Settings& saved) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSidebar();
    QWidget* buildBottomLeft();
    void buildMainPanel();
    void fitToScreen();
    // A command of the sidebar or a close request: refused while the window
    // is busy, else run as leaveSettings says.
    void command(std::function<void()> then);
    // Runs `then` unless the user chose to stay on the settings page with
    // unsaved changes; at once when another page is shown.
    void leaveSettings(std::function<void()> then);

    store::StartupFiles files_;
    platform::Devices devices_;
    Palette color_;
    QWidget* content_ = nullptr;  // everything, at the designed size and scale
    QStackedWidget* pages_ = nullptr;
    HomePage* home_ = nullptr;
    QPushButton* logo_ = nullptr;  // the sidebar's logo, which leads home
    QWidget* calibrationNotice_ = nullptr;
    SettingsPage* settings_ = nullptr;
    MoreInfoPage* moreInfo_ = nullptr;
    shell::Tray* tray_ = nullptr;
};

// "Corvana", followed by the configuration folder when it is not the
// per-user one, so that copies run with different folders can be told apart.
QString windowTitleFor(const QString& configDir, const QString& defaultDir);

// Builds the themed main window from the start-up pass's results, with its
// close request wired to the tray or to exit, working with `devices`. Nothing
// is shown yet.
MainWindow* buildMainWindow(const store::StartupFiles& files, platform::Devices devices);

}  // namespace gui
