/*
 * Writes whole numbers and times as text, and animates a label from one number to another. The
 * label's own text is the only record of where a count stands.
 */
#include "frame/kit/numbers.h"

#include <cmath>

#include "engine/engine.h"

namespace ostrel::kit {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

}  // namespace

void showNumber(Label& label, int value) {
    tween::killAll(label);
    label.setText(std::to_string(value));
}

void countTo(Label& label, int value, float duration) {
    // In doubles, since a float cannot hold every balance exactly.
    const double from = parseInt(label.text()).value_or(value);
    // The start was read from the text first, so a new count carries on from where the old one
    // stopped. Text that is not a number starts at the target.
    tween::killAll(label);
    tween::value(label, 0, 1, duration, [&label, from, value](float progress) {
        label.setText(std::to_string(std::llround(from + (value - from) * progress)));
    });
}

std::string countdownText(int seconds) {
    if (seconds >= kHour) return hoursText(seconds);
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string hoursText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace ostrel::kit
