#include "gui/palette.h"

#include <QFontDatabase>

namespace gui {

const char* const fontPath = "data/src/RobotoMono-Light.ttf";
const char* const fontFamily = "Roboto Mono Light";

Palette paletteFor(const std::string& theme) {
    if (theme == "light") return {"#ffffff", "#f3f3ff", "#665ab5", "#857a87"};
    return {"#111111", "#232323", "#adadad", "#202020"};
}

bool registerFont() { return QFontDatabase::addApplicationFont(fontPath) >= 0; }

QFont uiFont(int pointSize, bool bold) {
    QFont font(fontFamily, pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace gui
