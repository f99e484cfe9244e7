#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include <opencv2/core/types.hpp>

namespace track {

// A light position in working-square pixels, or none for a frame without light.
using Light = std::optional<cv::Point>;

// The light positions of the most recent frames, oldest first.
using Hold = std::deque<Light>;

// Frames a light must stay still to switch the mode, and how still: the
// farthest two positions of the window lie strictly less than this apart.
constexpr std::size_t holdLength = 20;
constexpr double stillLimit = 5.0;

// The cues name the mode being entered.
extern const char* const drawingCue;
extern const char* const draggingCue;

bool setHold(int count, Hold& hold, Light pts);
bool getHold(Hold& hold);
bool changeMode(bool drawmode);
void sound(bool drawmode);

// Working-square position stretched onto a w x h screen, unrounded.
cv::Point2d screenPosition(cv::Point pos, int w, int h);

void drag(cv::Point pos, int w, int h);
// Moves to pos and joins the previous position with a left-button drag,
// unless there is none or the light has not moved.
cv::Point2d draw(cv::Point pos, int w, int h, std::optional<cv::Point2d> previous);

// What the pointer logic keeps over one tracking run.
struct PointerState {
    Hold hold;
    int count = 0;
    bool drawmode = false;
    std::optional<cv::Point2d> previous;
};

// One frame's turn: hold window, mode switch, then draw or drag, or the
// release of the left button when the frame has no light. Entering draw mode
// lets the button go and starts without a previous position.
void pointerStep(PointerState& state, Light pts, int width, int height);

}  // namespace track
