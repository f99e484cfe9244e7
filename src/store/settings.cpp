// PLACEHOLDER
#include "store/settings.h"
namespace store {
const char* const settingsPath = "data/src/settings.txt";
}
