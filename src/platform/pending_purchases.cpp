#include "platform/purchases.h"

namespace ostrel {

void PayManager::ResultPay(std::string_view /*payKey*/) {}
void PayManager::VideoCallBack(std::string_view /*placementKey*/) {}

}  // namespace ostrel
