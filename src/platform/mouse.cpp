// PLACEHOLDER: replaced by the XTest mouse.
#include "platform/mouse.h"
#include "store/failure.h"
namespace platform {
Mouse& mouse() { throw store::Failure("not built"); }
void setMouse(std::unique_ptr<Mouse>) {}
void releaseLeftButtonIfHeld() {}
}  // namespace platform
