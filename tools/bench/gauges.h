// What the benchmark reads from the system, and how it reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::bench {

// All three count from an arbitrary start.
double wallMilliseconds();
double threadMilliseconds();   // processor time, which other programs on the machine hardly disturb
double processMilliseconds();  // the same for all threads together

double peakResidentMegabytes();
double heapMegabytes();  // allocated and not freed

class Samples final {
public:
    void add(double value) { values_.push_back(value); }
    // The value that this share of the samples does not exceed.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }
    double most() const { return quantile(1); }

private:
    std::vector<double> values_;
};

struct Target {
    enum class Bound { None, Under, AtMost, AtLeast };

    Bound bound = Bound::None;
    double value = 0;
};

constexpr Target under(double value) {
    return {Target::Bound::Under, value};
}
constexpr Target atMost(double value) {
    return {Target::Bound::AtMost, value};
}
constexpr Target atLeast(double value) {
    return {Target::Bound::AtLeast, value};
}

struct Unit {
    std::string_view suffix;
    int decimals = 0;
};

inline constexpr Unit kCount{};
inline constexpr Unit kMilliseconds{" ms", 1};
inline constexpr Unit kFineMilliseconds{" ms", 2};
inline constexpr Unit kMegabytes{" MB", 1};

// Prints the rows of a Markdown table as they come.
class Report final {
public:
    static void printHeading();

    void add(std::string_view what, double value, Unit unit, Target target = {});
    bool allMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

}  // namespace ostrel::bench
