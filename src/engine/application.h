// What game code may ask of the program as a whole.
#pragma once

#include <string>

namespace ostrel {

void quitApplication();
void setTargetFrameRate(int framesPerSecond);
// In English: "German".
const std::string& systemLanguage();

}  // namespace ostrel
