// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/camera_controls.h"

#include <QCoreApplication>
#include <QString>

#include <opencv2/videoio.hpp>

namespace platform {
namespace {

// V4L2's own values for CAP_PROP_AUTO_EXPOSURE, which OpenCV passes through.
constexpr double manualExposure = 1;
constexpr double automaticExposure = 3;

QString nameOf(Control control) {
    switch (control) {
        case Control::exposure:
            return QCoreApplication::translate("CameraView", "exposure");
        case Control::whiteBalance:
            return QCoreApplication::translate("CameraView", "white balance");
        case Control::focus:
            return QCoreApplication::translate("CameraView", "focus");
    }
    return {};
}

// "exposure", "exposure and focus", "exposure, white balance and focus"; how
// a list joins is the language's own.
QString listed(const std::vector<Control>& controls) {
    QString text;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (i == 0)
            text = nameOf(controls[i]);
        else if (i + 1 == controls.size())
            text = QCoreApplication::translate("CameraView", "%1 and %2").arg(text, nameOf(controls[i]));
        else
            text = QCoreApplication::translate("CameraView", "%1, %2").arg(text, nameOf(controls[i]));
    }
    return text;
}

}  // namespace

std::vector<Control> writeControls(const ControlWrite& write, const CameraControls& controls) {
    std::vector<Control> refused;
    // Some cameras take an exposure value only once their automatic mode has
    // been on; one without that mode refuses this write, which is no loss.
    write(cv::CAP_PROP_AUTO_EXPOSURE, automaticExposure);
    // A value is taken only in manual mode: with that refused, so is it.
    if (!write(cv::CAP_PROP_AUTO_EXPOSURE, manualExposure) || !write(cv::CAP_PROP_EXPOSURE, controls.exposure))
        refused.push_back(Control::exposure);
    // The temperature counts only with the automatic balance off.
    if (!write(cv::CAP_PROP_AUTO_WB, 0) || !write(cv::CAP_PROP_WB_TEMPERATURE, controls.whiteBalance))
        refused.push_back(Control::whiteBalance);
    // A focus that hunts whenever the light moves blurs it; wherever the
    // camera has it now, it stays.
    if (!write(cv::CAP_PROP_AUTOFOCUS, 0)) refused.push_back(Control::focus);
    return refused;
}

std::vector<std::string> controlsLines(const ControlsAnswer& answer, const CameraControls& controls) {
    switch (answer.state) {
        case ControlsAnswer::State::waiting:
            return {};
        case ControlsAnswer::State::recorded:
            return {QCoreApplication::translate("CameraView", "A recording: shown with the exposure it was made with")
                        .toStdString()};
        case ControlsAnswer::State::answered:
            break;
    }
    std::vector<std::string> lines;
    bool exposureTaken = true;
    for (Control control : answer.refused) exposureTaken = exposureTaken && control != Control::exposure;
    if (exposureTaken) {
        lines.push_back(
            QCoreApplication::translate("CameraView", "Exposure %1 ms - yellow pixels are at full brightness")
                .arg(controls.exposure / 10.0, 0, 'f', 1)
                .toStdString());
    }
    if (!answer.refused.empty())
        lines.push_back(
            QCoreApplication::translate("CameraView", "This camera keeps its own %1").arg(listed(answer.refused)).toStdString());
    return lines;
}

}  // namespace platform
