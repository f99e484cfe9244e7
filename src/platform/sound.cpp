// PLACEHOLDER: replaced by the mpg123 player.
#include "platform/sound.h"
namespace platform {
std::shared_ptr<Sound> sound() { return nullptr; }
void setSound(std::shared_ptr<Sound>) {}
}  // namespace platform
