#pragma once

namespace ostrel {

// The home screen's own panels, and its link to the title's button.
void registerHome();
void buildHomeScene();

}  // namespace ostrel
