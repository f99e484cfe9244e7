// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "highgui/highgui.h"

#include <QApplication>
#include <QWidget>
#include <opencv2/highgui.hpp>

namespace platform {

// Wraps HighGUI's calls, which find windows by name, so that a query about a lost window gets a
// plain answer and closing one twice does no harm. Opening is the exception: its errors reach the
// caller.
void openWindow(const std::string& name) {
    cv::namedWindow(name, cv::WINDOW_AUTOSIZE | cv::WINDOW_GUI_NORMAL);
}

bool windowVisible(const std::string& name) {
    try {
        // A missing window can also show as a negative value without a throw, so a test for
        // non-zero would take it for visible.
        return cv::getWindowProperty(name, cv::WND_PROP_VISIBLE) >= 1;
    } catch (const cv::Exception&) {
        return false;
    }
}

void closeWindow(const std::string& name) {
    try {
        cv::destroyWindow(name);
    } catch (const cv::Exception&) {
    }
}

void closeAllWindows() {
    try {
        cv::destroyAllWindows();
    } catch (const cv::Exception&) {
    }
}

QWidget* windowWidget(const std::string& name) {
    // The main window may bear the same title; HighGUI's own class tells them apart.
    const QString title = QString::fromStdString(name);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("CvWindow") && widget->windowTitle() == title) return widget;
    return nullptr;
}

std::optional<int> trackbarPos(const std::string& trackbar, const std::string& window) {
    try {
        return cv::getTrackbarPos(trackbar, window);
    } catch (const cv::Exception&) {
        // Zero is a valid trackbar position, so it could not stand for a missing one.
        return std::nullopt;
    }
}

}  // namespace platform
