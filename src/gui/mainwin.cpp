// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwin.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStackedWidget>

#include "base/failure.h"
#include "gui/accessible_names.h"
#include "shell/busy_window.h"
#include "gui/focus_mark.h"
#include "gui/grid.h"
#include "gui/home_page.h"
#include "gui/links.h"
#include "gui/more_info_page.h"
#include "gui/pictures.h"
#include "gui/scale.h"
#include "gui/settings_page.h"
#include "gui/window_fit.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "shell/exit.h"
#include "shell/messagebox.h"
#include "shell/tray.h"
#include "shell/vision_loader.h"
#include "store/folder.h"

namespace gui {
namespace {

// Builds the main window and decides what its commands do. The contents are a grid of four parts:
// sidebar, main panel and two bottom strips, with the main panel a stack of pages of which one
// shows. The sidebar's clicks and the close request go through command(), which drops them while
// the window is busy and lets an open settings page have its say before the page changes. The
// settings and more-info pages are built when first asked for and then kept. files_.settings is
// the window's current copy of the settings, and saving updates it.
const char* const versionText = "v1.0";
const QSize logoSize(360, 72);

// A picture that cannot be loaded is reported, and the window goes on without it.
QPixmap pictureOrWarning(PictureLoad& picture) {
    try {
        return picture.take();
    } catch (const base::Failure& failure) {
        shell::warning(shell::errorTitle(), failure.what());
        return QPixmap();
    }
}

// The style is bound to the object's name, so the background does not spread to the children.
// Callers cast the layout back to QGridLayout without a check, so it has to stay one.
QWidget* frame(QWidget* parent, const char* name, const QString& background) {
    auto* f = new QWidget(parent);
    f->setObjectName(name);
    f->setAttribute(Qt::WA_StyledBackground, true);
    f->setStyleSheet(QString("#%1 { background: %2; }").arg(name, background));
    auto* grid = new QGridLayout(f);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return f;
}

// The style sheet sets the spacing through boxStyle and the font comes from uiFont, so the scale
// must be set before a button is made.
QPushButton* sidebarButton(QWidget* parent, const char* name, const QString& text, Pad pad, IPad ipad,
                           const Palette& color) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The arrows are the look of a command, not words to be read out.
    button->setAccessibleName(QString(text).remove(QRegularExpression("^>> ")));
    button->setFont(uiFont(15, true));
    plainClickable(button);
    button->setStyleSheet(QString("QPushButton { background: %1; color: %2; border: none; %3 }")
                              .arg(color.p, color.t, boxStyle(pad, ipad)));
    return button;
}

}  // namespace

// Each button only wraps its action in command(); what the action does is looked up at the click.
QWidget* MainWindow::buildSidebar() {
    const Palette& color = color_;
    QWidget* sidebar = frame(content_, "sidebar", color.p);
    auto* grid = static_cast<QGridLayout*>(sidebar->layout());

    auto* span = new QPushButton(sidebar);
    span->setObjectName("span");
    logo_ = span;
    span->setIconSize(px(logoSize));
    plainClickable(span);
    span->setStyleSheet(QString("QPushButton { background: transparent; border: none; %1 }"
                                "QPushButton:hover, QPushButton:pressed { background: %2; }")
                            .arg(boxStyle({20, 20, 20, 20}), color.p));
    QObject::connect(span, &QPushButton::clicked, this, [this] { command([this] { showHome(); }); });
    place(grid, span, 0, 0, centred);

    QPushButton* start = sidebarButton(sidebar, "start", QCoreApplication::translate("MainWindow", ">> START"), {0, 0, 30, 30}, {}, color);
    QObject::connect(start, &QPushButton::clicked, this, [this] {
        command([this] {
            // Without a vision module the click does nothing more here.
            if (vision::Module* seeing = shell::vision()) seeing->startTracking(*this);
        });
    });
    place(grid, start, 1, 0, fill);

    QPushButton* calibration =
        sidebarButton(sidebar, "calibration", QCoreApplication::translate("MainWindow", ">> CALIBRATION"), {0, 0, 10, 10}, {50, 0}, color);
    QObject::connect(calibration, &QPushButton::clicked, this, [this] {
        command([this] {
            if (vision::Module* seeing = shell::vision()) seeing->startCalibration(*this);
        });
    });
    place(grid, calibration, 2, 0, fill);

    QPushButton* settings = sidebarButton(sidebar, "settings", QCoreApplication::translate("MainWindow", ">> SETTINGS"), {0, 0, 30, 30}, {}, color);
    QObject::connect(settings, &QPushButton::clicked, this, [this] { command([this] { showSettings(); }); });
    place(grid, settings, 3, 0, fill);

    QPushButton* howtouse = sidebarButton(sidebar, "howtouse", QCoreApplication::translate("MainWindow", ">> MORE INFO"), {0, 0, 10, 10}, {50, 0}, color);
    QObject::connect(howtouse, &QPushButton::clicked, this, [this] { command([this] { showMoreInfo(); }); });
    place(grid, howtouse, 4, 0, fill);

    // The empty row below the last button takes the spare height, which keeps the buttons together
    // at the top.
    grid->setRowStretch(5, 1);
    return sidebar;
}

QWidget* MainWindow::buildBottomLeft() {
    const Palette& color = color_;
    QWidget* bottomleft = frame(content_, "bottomleft", color.p);
    auto* grid = static_cast<QGridLayout*>(bottomleft->layout());

    auto* credit = new QPushButton(QCoreApplication::translate("MainWindow", "Made by the Corvana team"), bottomleft);
    credit->setObjectName("credit");
    credit->setFont(uiFont(7));
    plainClickable(credit);
    credit->setStyleSheet(QString("QPushButton { color: %1; background: %2; border: none; %3 }"
                                  "QPushButton:hover, QPushButton:pressed { color: %4; }")
                              .arg(color.c, color.p, boxStyle({3, 0, 0, 0}), color.t));
    // Does not go through command(): a page in the browser changes nothing in this window, so the
    // settings page need not be left.
    QObject::connect(credit, &QPushButton::clicked, [] { openLink(authorPageUrl); });
    place(grid, credit, 5, 0, Qt::AlignBottom | Qt::AlignLeft);

    auto* version = new QLabel(versionText, bottomleft);
    version->setObjectName("version");
    version->setFont(uiFont(7));
    // Its margin keeps it clear of the credit; the label sits at the right
    // edge, so the margin leaves room for its small letters drawn bold
    // within the sidebar's width.
    version->setStyleSheet(QString("QLabel { color: %1; background: %2; %3 }")
                               .arg(color.c, color.p, boxStyle({360, 0, 0, 0})));
    // Shares its cell with the credit; the alignment puts one at the left and the other at the
    // right.
    place(grid, version, 5, 0, Qt::AlignBottom | Qt::AlignRight);
    return bottomleft;
}

void MainWindow::buildMainPanel() {
    QWidget* main = frame(content_, "main", color_.s);
    pages_ = new QStackedWidget(main);
    pages_->setObjectName("pages");
    static_cast<QGridLayout*>(main->layout())->addWidget(pages_, 0, 0);
    // The first page added to a stack becomes its current one, so the panel starts with the home
    // page.
    home_ = new HomePage(pages_);
    pages_->addWidget(home_);

    // Made without a parent; adding it to the notice page's grid below gives it one.
    auto* notice = new QLabel(QCoreApplication::translate("MainWindow", "Calibration in progress..."));
    notice->setObjectName("calibrateLbl");
    notice->setFont(uiFont(22, true));
    notice->setStyleSheet(QString("QLabel { background: %1; color: %2; %3 }")
                              .arg(color_.s, color_.t, boxStyle({200, 0, 0, 0})));
    calibrationNotice_ = new QWidget(pages_);
    place(panelGrid(calibrationNotice_), notice, 0, 0, centred);
    pages_->addWidget(calibrationNotice_);
}

// The order matters: the scale is set before anything is measured with px(), the parts are built
// into content_, and fitToScreen then fixes the window to the finished size.
MainWindow::MainWindow(const store::StartupFiles& files, platform::Devices devices)
    : files_(files), devices_(std::move(devices)), color_(paletteFor(files.settings.theme)) {
    setWindowTitle(windowTitleFor(QString::fromStdString(store::configDir()),
                                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    scaleToPrimaryScreen();
    const bool light = files.settings.theme == store::Theme::light;
    PictureLoad homePicture(light ? platform::assets::homeLight : platform::assets::homeDark);
    PictureLoad logo(light ? platform::assets::logoLight : platform::assets::logoDark, logoSize);
    setWindowIcon(loadIcon(platform::assets::windowIcon));

    content_ = new QWidget(this);
    content_->setObjectName("content");
    content_->setFixedSize(px(designedSize));
    auto* grid = new QGridLayout(content_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The first row and second column take what the others leave, so the main panel gets the space
    // beside the sidebar and above the bottom strips.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
    buildMainPanel();
    place(grid, buildSidebar(), 0, 0, fill);
    // buildMainPanel returns nothing, so its frame is found by its object name. It must have run
    // before this line, and the name must match the one given there.
    place(grid, content_->findChild<QWidget*>("main"), 0, 1, fill);
    place(grid, buildBottomLeft(), 1, 0, fill);
    place(grid, frame(content_, "bottomright", color_.s), 1, 1, fill);
    makeKeyboardAndReaderFriendly(content_);
    // Owned by the window. It has to be a direct child of it, as the mark works out its place in
    // its parent's coordinates and marks only controls whose window is that parent.
    new FocusMark(this, QColor(color_.t));
    fitToScreen();
    // Taken last, when the window is otherwise complete: a picture that fails brings up a box and
    // leaves an empty pixmap in its place.
    home_->setPicture(pictureOrWarning(homePicture));
    logo_->setIcon(QIcon(pictureOrWarning(logo)));
}

// The contents were built at the scale of the screen, so the window is
// exactly their size; a shrunk window starts at the available area's corner,
// so that its title bar is on screen too.
void MainWindow::fitToScreen() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content_, 0, 0);
    setFixedSize(content_->size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && scale() < 1.0) move(screen->availableGeometry().topLeft());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window is never closed by Qt itself: the wired handler decides
    // between the tray and the end of the program.
    event->ignore();
    // A close request is a command like the others: it is dropped while the window is busy, and an
    // open settings page is asked first. With no handler set, nothing happens.
    command([this] {
        if (onClose) onClose();
    });
}

shell::Tray& MainWindow::tray() {
    // Made when first needed: the icon joins the desktop's tray over the
    // session bus, a wait the window's first appearance does without.
    if (!tray_) {
        tray_ = new shell::Tray(this);
        // "Stop tracking" reaches the run from anywhere, also where ESC
        // cannot be grabbed.
        QObject::connect(tray_, &shell::Tray::stopTrackingRequested, this, [this] {
            if (vision::Module* seeing = shell::loadedVision()) seeing->stopTracking(*this);
        });
    }
    return *tray_;
}

// Changes the page directly, not through command(), so neither the busy check nor the settings
// page can hold the change back.
void MainWindow::calibrationChanged(bool going) {
    if (going)
        showCalibrationNotice();
    else
        showHome();
}

// The first call also makes the tray icon, even where closing the window ends the program.
void MainWindow::trackingChanged(bool going) { tray().setTracking(going); }

// Settings saved outside the settings page have to reach two copies: the window's own, from which
// a settings page built later starts, and that of a page already built.
void MainWindow::settingsKept(const store::Settings& saved) {
    files_.settings = saved;
    if (settings_) settings_->keepSaved(saved);
}

QWidget* MainWindow::currentPage() const { return pages_->currentWidget(); }

const store::Settings& MainWindow::settings() const { return files_.settings; }

// A command given while the window is busy is dropped, not kept for later. Otherwise the action
// may wait for the settings page, so code after a call must not count on it having run.
void MainWindow::command(std::function<void()> then) {
    if (shell::busy(this)) return;
    leaveSettings(std::move(then));
}

void MainWindow::leaveSettings(std::function<void()> then) {
    // On any other page there is nothing to ask and the action runs at once; on the settings page
    // it is handed to mayLeave.
    if (!settings_ || currentPage() != settings_) {
        then();
        return;
    }
    settings_->mayLeave(std::move(then));
}

void MainWindow::showHome() { pages_->setCurrentWidget(home_); }

void MainWindow::showCalibrationNotice() { pages_->setCurrentWidget(calibrationNotice_); }

// Only the first call builds the page; each call hands it the start choices and refreshes it
// before it shows.
void MainWindow::showSettings() {
    if (!settings_) {
        // Loaded before the panel changes, so a missing picture leaves it
        // showing what it showed.
        const auto pictures = SettingsPage::loadPictures();
        // settings_ is still null here, so the next click tries to load the pictures again.
        if (!pictures) return;
        settings_ = new SettingsPage(color_, *pictures, files_.settings, files_.defaults, pages_);
        // Keeps settings() in step with what the page saved, for the commands that read it
        // afterwards.
        settings_->onSaved = [this](const store::Settings& saved) { files_.settings = saved; };
        settings_->onCameraView = [this] {
            if (vision::Module* seeing = shell::vision()) seeing->openCameraView(*this);
        };
        pages_->addWidget(settings_);
        // The constructor's pass over content_ came before this page existed, so the page needs
        // one of its own.
        makeKeyboardAndReaderFriendly(settings_);
    }
    settings_->setStartChoices(devices_.chosen);
    settings_->refresh();
    pages_->setCurrentWidget(settings_);
}

// Built once like the settings page, but shown again as it is, with no refresh.
void MainWindow::showMoreInfo() {
    if (!moreInfo_) {
        const auto pictures = MoreInfoPage::loadPictures();
        if (!pictures) return;
        moreInfo_ = new MoreInfoPage(color_, *pictures, pages_);
        pages_->addWidget(moreInfo_);
        makeKeyboardAndReaderFriendly(moreInfo_);
    }
    pages_->setCurrentWidget(moreInfo_);
}

// Names the folder in the title only when it is not the usual one, so that windows with different
// settings can be told apart: "Corvana (/tmp/test)". Comparing absolute paths makes a trailing
// slash irrelevant, but links are not resolved, so a link to the usual folder counts as another.
QString windowTitleFor(const QString& configDir, const QString& defaultDir) {
    if (QDir(configDir).absolutePath() == QDir(defaultDir).absolutePath()) return "Corvana";
    return "Corvana (" + QDir::toNativeSeparators(configDir) + ")";
}

// minimizeToTray is read once, here, and picks the close handler; the handler itself does not look
// at the setting again. It may hold the plain pointer because it is stored in the window it points
// to.
MainWindow* buildMainWindow(const store::StartupFiles& files, platform::Devices devices) {
    auto* root = new MainWindow(files, std::move(devices));
    if (files.settings.minimizeToTray)
        root->onClose = [root] { shell::minToTray(root, root->tray()); };
    else
        root->onClose = [root] { shell::quitProgram(root); };
    return root;
}

}  // namespace gui
