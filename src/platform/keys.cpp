#include "platform/keys.h"

#include <opencv2/highgui.hpp>

namespace platform {
namespace {
std::deque<int>& script() {
    static std::deque<int> keys;
    return keys;
}
}  // namespace

int waitKey(int delayMs) {
    const int real = cv::waitKey(delayMs);
    if (script().empty()) return real;
    const int key = script().front();
    script().pop_front();
    return key;
}

void scriptKeys(std::deque<int> keys) { script() = std::move(keys); }

}  // namespace platform
