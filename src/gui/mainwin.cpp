#include "gui/mainwin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <sys/utsname.h>

#include "gui/calibration_launcher.h"
#include "gui/grid.h"
#include "gui/links.h"
#include "gui/more_info_page.h"
#include "gui/palette.h"
#include "gui/pictures.h"
#include "gui/settings_page.h"
#include "gui/tracking_launcher.h"
#include "platform/mouse.h"
#include "sharedmodules/exit.h"
#include "sharedmodules/messagebox.h"
#include "sharedmodules/tray.h"
#include "store/failure.h"

namespace gui {
namespace {

// The home picture lives for the whole run, as its label does.
QPixmap& mainimage() {
    static QPixmap picture;
    return picture;
}
QLabel* mainimglbl = nullptr;

const char* const versionText = "v1.0";
const char* const creditText = "Made by the Corvana team";

bool isLinux() {
    utsname name{};
    return uname(&name) == 0 && std::string(name.sysname) == "Linux";
}

std::string themeOf(const std::vector<std::string>& config) {
    for (const auto& line : config) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos && line.substr(0, colon) == "theme")
            return store::lineKeyValue(line).value;
    }
    return "";
}

// A picture that cannot be loaded is reported, and the window goes on without it.
QPixmap pictureOrWarning(const std::string& path, QSize size = QSize()) {
    try {
        return loadPicture(path, size);
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return QPixmap();
    }
}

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

QPushButton* sidebarButton(QWidget* parent, const char* name, const char* text, Pad pad, IPad ipad,
                           const Palette& color) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(uiFont(15, true));
    plainClickable(button);
    button->setStyleSheet(QString("QPushButton { background: %1; color: %2; border: none; %3 }")
                              .arg(color.p, color.t, boxStyle(pad, ipad)));
    return button;
}

QWidget* buildSidebar(QWidget* root, QWidget* main, const store::StartupFiles& files,
                      const Palette& color, const QPixmap& logo) {
    QWidget* sidebar = frame(root, "sidebar", color.p);
    auto* grid = static_cast<QGridLayout*>(sidebar->layout());

    auto* span = new QPushButton(sidebar);
    span->setObjectName("span");
    span->setIcon(QIcon(logo));
    span->setIconSize(QSize(360, 72));
    plainClickable(span);
    span->setStyleSheet(QString("QPushButton { background: transparent; border: none; %1 }"
                                "QPushButton:hover, QPushButton:pressed { background: %2; }")
                            .arg(boxStyle({20, 20, 20, 20}), color.p));
    QObject::connect(span, &QPushButton::clicked, [main] { homepage(main, mainimglbl); });
    place(grid, span, 0, 0, centred);

    QPushButton* start = sidebarButton(sidebar, "start", ">> START", {0, 0, 30, 30}, {}, color);
    QObject::connect(start, &QPushButton::clicked, [root] { startTracking(root); });
    place(grid, start, 1, 0, fill);

    QPushButton* calibration =
        sidebarButton(sidebar, "calibration", ">> CALIBRATION", {0, 0, 10, 10}, {50, 0}, color);
    QObject::connect(calibration, &QPushButton::clicked,
                     [main, color] { startCalibration(main, color, mainimglbl); });
    place(grid, calibration, 2, 0, fill);

    QPushButton* settings = sidebarButton(sidebar, "settings", ">> SETTINGS", {0, 0, 30, 30}, {}, color);
    QObject::connect(settings, &QPushButton::clicked, [main, color, files] {
        viewSettings(main, color, files.config, files.defaultText);
    });
    place(grid, settings, 3, 0, fill);

    QPushButton* howtouse = sidebarButton(sidebar, "howtouse", ">> MORE INFO", {0, 0, 10, 10}, {50, 0}, color);
    QObject::connect(howtouse, &QPushButton::clicked, [main, color] { howToUse(main, color); });
    place(grid, howtouse, 4, 0, fill);

    grid->setRowStretch(5, 1);
    return sidebar;
}

QWidget* buildBottomLeft(QWidget* root, const Palette& color) {
    QWidget* bottomleft = frame(root, "bottomleft", color.p);
    auto* grid = static_cast<QGridLayout*>(bottomleft->layout());

    auto* credit = new QPushButton(creditText, bottomleft);
    credit->setObjectName("credit");
    credit->setFont(uiFont(7));
    plainClickable(credit);
    credit->setStyleSheet(QString("QPushButton { color: %1; background: %2; border: none; %3 }"
                                  "QPushButton:hover, QPushButton:pressed { color: %4; }")
                              .arg(color.c, color.p, boxStyle({3, 0, 0, 0}), color.t));
    QObject::connect(credit, &QPushButton::clicked, [] { openLink(authorPageUrl); });
    place(grid, credit, 5, 0, Qt::AlignBottom | Qt::AlignLeft);

    auto* version = new QLabel(versionText, bottomleft);
    version->setObjectName("version");
    version->setFont(uiFont(7));
    version->setStyleSheet(QString("QLabel { color: %1; background: %2; %3 }")
                               .arg(color.c, color.p, boxStyle({375, 0, 0, 0})));
    place(grid, version, 5, 0, Qt::AlignBottom | Qt::AlignRight);
    return bottomleft;
}

}  // namespace

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window is never closed by Qt itself: the wired handler decides
    // between the tray and the end of the program.
    event->ignore();
    if (onClose) onClose();
}

QLabel* homeLabel() { return mainimglbl; }

void homepage(QWidget* main, QLabel* lbl) {
    clearMain(main);
    place(static_cast<QGridLayout*>(main->layout()), lbl, 0, 0, centred);
}

MainWindow* buildMainWindow(const store::StartupFiles& files) {
    auto* root = new MainWindow;
    if (store::lower(files.minimizeToTray) == "true")
        root->onClose = [root] { sharedmodules::minToTray(root); };
    else
        root->onClose = [root] { sharedmodules::quitProgram(root); };

    root->setFixedSize(1280, 720);
    root->setWindowTitle("Corvana");
    root->setWindowIcon(isLinux() ? QIcon(QPixmap("data/images/linuxIcon.xbm"))
                                  : QIcon("data/images/winIcon.ico"));

    const std::string theme = themeOf(files.config);
    const Palette color = paletteFor(theme);
    const char* suffix = theme == "light" ? "light" : "dark";
    mainimage() = pictureOrWarning(std::string("data/images/main") + suffix + ".png");
    const QPixmap logo = pictureOrWarning(std::string("data/images/span") + suffix + ".png", QSize(360, 72));

    auto* grid = new QGridLayout(root);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    QWidget* main = frame(root, "main", color.s);
    auto* mainGrid = static_cast<QGridLayout*>(main->layout());
    mainGrid->setRowStretch(0, 1);
    // Columns of the panel stay as wide as their contents, against its left
    // edge: the spare width goes to a column nothing is ever put in.
    mainGrid->setColumnStretch(99, 1);
    mainimglbl = new QLabel(main);
    mainimglbl->setObjectName("mainimglbl");
    mainimglbl->setPixmap(mainimage());
    place(mainGrid, mainimglbl, 0, 0, centred);

    place(grid, buildSidebar(root, main, files, color, logo), 0, 0, fill);
    place(grid, main, 0, 1, fill);
    place(grid, buildBottomLeft(root, color), 1, 0, fill);
    place(grid, frame(root, "bottomright", color.s), 1, 1, fill);
    return root;
}

int mainWin() {
    registerFont();
    QApplication::setQuitOnLastWindowClosed(false);
    sharedmodules::installSignalHandlers();

    store::StartupFiles files;
    try {
        // Device pixels, as the mouse is driven, also where the desktop
        // scales its widgets.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
        files = store::validateFiles(size.width(), size.height());
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return 1;
    }

    QPointer<MainWindow> root = buildMainWindow(files);
    if (store::lower(files.startup) == "true") startTracking(root);
    int status = 0;
    if (!sharedmodules::quitRequested()) {
        root->show();
        status = QApplication::exec();
    }
    platform::releaseLeftButtonIfHeld();
    delete root.data();
    return status;
}

}  // namespace gui
