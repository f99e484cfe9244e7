#include "platform/sound.h"

#include <mutex>

#include "platform/mpg123_sound.h"

namespace platform {
namespace {

struct Player {
    std::mutex lock;
    std::shared_ptr<Sound> current;
};

// Never destroyed: a cue thread nobody waits for may still ask for the
// player while the program's statics are being torn down.
Player& player() {
    static Player* p = new Player;
    return *p;
}

}  // namespace

std::shared_ptr<Sound> sound() {
    Player& p = player();
    const std::lock_guard<std::mutex> guard(p.lock);
    if (!p.current) p.current = std::make_shared<Mpg123Sound>();
    return p.current;
}

void setSound(std::shared_ptr<Sound> replacement) {
    Player& p = player();
    const std::lock_guard<std::mutex> guard(p.lock);
    p.current = std::move(replacement);
}

}  // namespace platform
