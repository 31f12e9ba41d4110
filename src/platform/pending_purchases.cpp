#include "platform/purchases.h"

namespace ostrel {

void PayManager::EnterGame() {}

}  // namespace ostrel
