// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace gui {

// A frame around the control of `window` that took the keyboard focus from
// the keyboard, in one colour that stands out from both backgrounds of the
// theme. The style's own mark is a faint tint of the desktop's highlight,
// which all but vanished on the dark theme, and every style draws it
// differently. It follows its control and lets every click through.
class FocusMark : public QWidget {
public:
    FocusMark(QWidget* window, const QColor& colour);

    // The width of the frame's line, at every scale.
    static int lineWidth();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QColor colour_;
    QPointer<QWidget> control_;
};

}  // namespace gui
