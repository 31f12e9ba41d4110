#include "platform/bridge.h"

namespace ostrel {

void TarviSDK::update1(std::string_view /*kind*/) {}
void refreshLoginPanel() {}

}  // namespace ostrel
