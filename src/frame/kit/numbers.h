// Labels that count.
#pragma once

#include <string>

namespace ostrel {
class Label;
}

namespace ostrel::kit {

// Writes the number, and ends any count in progress.
void showNumber(Label& label, int value);
// Counts there from the number that the label shows.
void countTo(Label& label, int value, float duration);

// "04:07", and from an hour up "01:04:07".
std::string countdownText(int seconds);
// "00:04:07"; the hours have as many digits as they need.
std::string hoursText(int seconds);

}  // namespace ostrel::kit
