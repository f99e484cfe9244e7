#include "gui/more_info_page.h"

#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

#include "gui/grid.h"
#include "gui/links.h"
#include "gui/pictures.h"
#include "sharedmodules/messagebox.h"
#include "store/failure.h"

namespace gui {
namespace {

const QSize linkPicture(256, 256);

QPushButton* linkButton(QWidget* main, const char* name, const QPixmap& picture, const Palette& color,
                        const char* url) {
    auto* button = new QPushButton(main);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    plainClickable(button);
    // A push button asks a few pixels beside its icon for text; the fixed
    // content size keeps it to the picture.
    button->setStyleSheet(QString("#%1 { border: none; background: %2; min-width: 256px; max-width: 256px; "
                                  "min-height: 256px; max-height: 256px; %3 }")
                              .arg(name, color.s, boxStyle({120, 0, 0, 0}, {5, 5})));
    QObject::connect(button, &QPushButton::clicked, [url] { openLink(url); });
    return button;
}

}  // namespace

void howToUse(QWidget* main, const Palette& color) {
    // Both pictures are loaded before the panel is touched, so one that is
    // missing leaves the panel showing what it showed.
    QPixmap github, website;
    try {
        github = loadPicture("data/images/github.png", linkPicture);
        website = loadPicture("data/images/corvana.png", linkPicture);
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return;
    }
    clearMain(main);
    auto* grid = static_cast<QGridLayout*>(main->layout());
    place(grid, linkButton(main, "githubbtn", github, color, authorPageUrl), 0, 0, centred);
    place(grid, linkButton(main, "websitebtn", website, color, projectPageUrl), 0, 1, centred);
}

}  // namespace gui
