/*
 * Turns the engine's millisecond clocks into the units and strings the game saves, and draws its
 * random integers. Stamps from gethaomiao are UTC and are what isRecent compares against; the
 * other readings start from the local clock, so the two kinds must not be mixed. GetNowTime rounds
 * to the nearest second while the other local readings cut down, so near a boundary they can
 * disagree.
 */
#include "data/utilities.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

#include <algorithm>
#include <limits>
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace ostrel::Ulti {
namespace {

namespace chrono = std::chrono;

constexpr chrono::seconds kYearOneTo1970{62'135'596'800};

chrono::milliseconds localTime() {
    return chrono::milliseconds(localMilliseconds());
}

}  // namespace

double gethaomiao() {
    return static_cast<double>(utcMilliseconds());
}

bool isRecent(double stamp, double milliseconds) {
    const double age = gethaomiao() - stamp;
    return age >= 0 && age < milliseconds;
}

int nearestSecond(std::int64_t milliseconds) {
    // Saved times have 32 bits. Past their range the clock stands still, rather than jumping to 1901.
    const std::int64_t seconds = chrono::round<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

int GetNowTime() {
    return nearestSecond(localMilliseconds());
}

std::string GetTimeStamp() {
    return std::to_string(GetNowTime());
}

std::int64_t GetCurrentSecond() {
    // At 1500 ms after 1970 this adds 1 second, where nearestSecond gives 2.
    return (chrono::floor<chrono::seconds>(localTime()) + kYearOneTo1970).count();
}

std::string GetNowTime_Day() {
    // The milliseconds are already local, so no time zone may be applied here.
    const chrono::year_month_day date{chrono::sys_days(chrono::floor<chrono::days>(localTime()))};
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string GetNowTime_Hours() {
    const chrono::milliseconds now = localTime();
    const chrono::hh_mm_ss time(now - chrono::floor<chrono::days>(now));
    return fmt::format("{:02}_{:02}_{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

int RandomInt(int start, int end) {
    std::array<int, 5> candidates{};
    // Five draws and a sixth to choose among them: still uniform, but the generator moves on six
    // steps a call.
    for (int& candidate : candidates) candidate = randomInt(start, end);
    return candidates.at(randomIndex(candidates.size()));
}

int randomIndex(int end) {
    return randomInt(0, end);
}

}  // namespace ostrel::Ulti
