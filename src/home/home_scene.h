#pragma once

namespace ostrel {

void buildHomeScene();

}  // namespace ostrel
