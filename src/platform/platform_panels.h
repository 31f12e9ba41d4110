#pragma once

namespace ostrel {

// The shops, the offers, the social panels, the settings and the prompts.
void registerPlatformPanels();

}  // namespace ostrel
