#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "support/fake_camera.h"

// Plays its frames in order, then fails every read. Before each read it calls
// watch with the number of frames handed out so far, so a test sees what the
// program made of the previous frame before the next one comes. Every camera
// opened while it is installed plays the same frames; restoreCamera takes it
// out.
std::shared_ptr<CameraLog> useWatchedCamera(std::vector<cv::Mat> frames,
                                            std::function<void(int served)> watch);
