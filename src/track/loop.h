#pragma once
#include <string>

class QWidget;

namespace track {

// How a run ended, as far as the launcher must tell the user.
enum class RunEnd {
    stopped,    // ESC, the status window closed, or the camera stopped later on
    noPicture,  // the camera could not be opened or gave not even a first frame
};

// One tracking run on the GUI thread: root is hidden for its length and shown
// again at its end, except after noPicture, where the caller shows it once it
// has told the user. A profile that does not parse fails while root still
// shows. Any failure leaves at once, but only after the left button and the
// camera have been let go; closing the windows and showing root are then the
// caller's.
RunEnd start(QWidget* root, const std::string& pointsstr, const std::string& maskparamsmalformed,
             int width, int height);

}  // namespace track
