#pragma once
#include <QString>
#include <Qt>

class QGridLayout;
class QWidget;

namespace gui {

// Space around a widget in its cell, through which the parent shows.
struct Pad {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Space added inside a widget on each side, in its own background.
struct IPad {
    int x = 0, y = 0;
};

// Style sheet lines for both kinds of padding; append to a widget's own.
QString boxStyle(Pad pad, IPad ipad = {});

// Where a widget stands in its cell. Fill stretches it over the whole cell; a
// widget that sticks to no side is centred.
constexpr Qt::Alignment fill = Qt::Alignment();
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment east = Qt::AlignRight | Qt::AlignVCenter;

void place(QGridLayout* grid, QWidget* widget, int row, int column, Qt::Alignment align);

// Takes every child widget of the frame out of its grid and hides it; nothing
// is destroyed.
void clearMain(QWidget* frame);

// Makes a widget look like a plain link: no border or focus ring, a hand cursor.
void plainClickable(QWidget* widget);

}  // namespace gui
