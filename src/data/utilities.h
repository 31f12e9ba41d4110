// The game's clocks, random integers and shuffles. Saved times use these units and this rounding.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/kinds.h"

namespace ostrel::Ulti {

// Seconds that a fed fish stays fed.
inline constexpr int fishweiyutime = 1000;

// Whole milliseconds since 1970, UTC. The board's time stamps.
double gethaomiao();
// Less than that long has passed since such a stamp. A clock that has been set back holds nothing up.
bool isRecent(double stamp, double milliseconds);
// "NowSeconds": seconds from 1970 to the local wall-clock time, rounded to the nearest.
int GetNowTime();
std::string GetTimeStamp();
// Halves go to the even second.
int nearestSecond(std::int64_t milliseconds);
// "TickSeconds": whole seconds from the year 1 to the local wall-clock time.
std::int64_t GetCurrentSecond();
// "DayStamp": the local date as yyyyMMdd.
std::string GetNowTime_Day();
// The local time of day as HH_mm_ss.
std::string GetNowTime_Hours();

// Uniform in [start, end).
int RandomInt(int start, int end);
// Uniform in [0, end), with a single draw from the generator.
int randomIndex(int end);

// Shuffles a list in place.
template <class T>
std::vector<T>& UpsetArr(std::vector<T>& arr) {
    const int count = static_cast<int>(arr.size());
    for (int i = 0; i < count; ++i) {
        std::iter_swap(arr.begin() + i, arr.begin() + RandomInt(i, count));
    }
    return arr;
}

template <class T>
std::vector<T>& RObjV(std::vector<T>& arr) {
    return UpsetArr(arr);
}

// Shuffles the first `length` items in place; all of them when it is negative.
template <class Array>
Array& Shuffle(Array& array, int length = -1) {
    const int size = static_cast<int>(std::size(array));
    for (int left = (length < 0 || length > size) ? size : length; left > 1; --left) {
        std::iter_swap(std::begin(array) + randomIndex(left), std::begin(array) + (left - 1));
    }
    return array;
}

// Joins two arms that were walked outward from `bonus` into one line. An absent `bonus` is left out.
template <class Handle>
std::vector<Handle> ListPlus(const std::vector<Handle>& l1, const std::vector<Handle>& l2,
                             const std::type_identity_t<Handle>& bonus) {
    std::vector<Handle> line;
    line.reserve(l1.size() + l2.size() + 1);
    line.assign(l1.rbegin(), l1.rend());
    if (bonus) {
        line.push_back(bonus);
    }
    line.insert(line.end(), l2.begin(), l2.end());
    return line;
}

}  // namespace ostrel::Ulti
