/*
 * Turns measured wins into a Markdown table and an SVG picture, both with one part for each folder
 * and one row or colour for each level class. Measurements are sorted into these by folder name
 * and by the address of their class, then pooled in tallies. The table also decides whether the
 * rates are close enough to their aims, while the picture shows how they change along the levels.
 */
#include "levels/curve.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

#include "board/level_paths.h"

namespace ostrel::levels {

namespace {

using namespace level_paths;

// A rate may differ from its aim by ten percentage points. With fewer games than the next
// constant, chance weighs too much and no judgement is made.
constexpr double kFarthestFromAim = 0.1;
constexpr int kFewestGamesToJudge = 100;

// The x axis runs to lastLevel, and levelsPerPoint neighbouring levels are pooled into one dot.
struct Chart {
    std::string_view folder;
    int lastLevel;
    int levelsPerPoint;
};
constexpr std::array<Chart, 4> kCharts{{{kLineCFolder, kLastLineCFile, 50},
                                        {kLineBFolder, kLastLineBFile, 50},
                                        {kMainFolder, kLastFile, 100},
                                        {kSideEventFolder, kLastSideEventFile, 50}}};
// There is one colour fewer than there are classes, so the last class appears in the table but not
// in the picture. A new class needs a new colour here.
constexpr std::array<std::string_view, kLevelClasses.size() - 1> kInks{"#2e9e5b", "#17a2b8", "#2f6fdb",
                                                                       "#e8890c", "#d63b3b"};
constexpr int kLeft = 50;
constexpr int kWidth = 760;
constexpr int kHeight = 150;
constexpr int kPitch = 200;

// Sums over several levels. Level numbers are added up too, so that numbers / levels gives the
// middle of a stretch.
struct Tally {
    int games = 0;
    int wins = 0;
    int levels = 0;
    int numbers = 0;

    void add(const Measurement& measured) {
        games += measured.games;
        wins += measured.wins;
        numbers += measured.number;
        ++levels;
    }
    // Needs at least one game; ratesTable therefore looks at the count first.
    double rate() const { return static_cast<double>(wins) / games; }
};

std::string classLine(const Chart& chart, std::size_t index, const std::vector<Measurement>& measurements) {
    const LevelClass* levelClass = kLevelClasses.at(index);
    std::map<int, Tally> stretches;
    for (const Measurement& measured : measurements) {
        if (measured.folder != chart.folder || measured.levelClass != levelClass) continue;
        // With 50 levels per point, levels 1 to 50 fall into stretch 0 and 51 to 100 into stretch
        // 1. Stretches without measurements get no entry, and the map keeps the others in order
        // from left to right.
        stretches[(measured.number - 1) / chart.levelsPerPoint].add(measured);
    }
    std::string points;
    std::string dots;
    for (const auto& [stretch, tally] : stretches) {
        // The mean level number scaled to the width, multiplied first so that whole-number
        // division loses little. On a chart that ends at 1900, levels 101 to 200 add up to 15050,
        // and x is 760 * 15050 / 100 / 1900 = 60.
        const int x = kWidth * tally.numbers / tally.levels / chart.lastLevel;
        // In SVG, y grows downwards, so a rate of 1 lies at the top: 0.8 gives 150 * 0.2 = 30.
        const double y = kHeight * (1 - tally.rate());
        points += fmt::format("{},{:.1f} ", x, y);
        dots += fmt::format(R"(<circle cx="{}" cy="{:.1f}" r="2.5"/>)", x, y);
    }
    const double aim = kHeight * (1 - levelClass->winRate);
    // The dashed line marks the aim across the full width, and is drawn even if the class has no
    // measurements in this folder.
    return fmt::format(R"(<g stroke="{0}" fill="{0}"><path d="M0 {1:.1f}h{2}" stroke-dasharray="2 5"/>)"
                       R"(<polyline points="{3}" fill="none" stroke-width="2"/>{4}</g>)"
                       "\n",
                       kInks.at(index), aim, kWidth, points, dots);
}

std::string axes(const Chart& chart) {
    std::string svg = fmt::format(R"(<text y="-8" font-weight="bold">{}</text>)"
                                  R"(<rect width="{}" height="{}" fill="none" stroke="#bbb"/>)",
                                  chart.folder, kWidth, kHeight);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        // Labels lie outside the frame, partly at negative positions, and rely on the caller's
        // translation for room. For quarter 1, "25%" stands at y = 150 - 37 + 4 = 117 and the
        // level number at x = 190.
        svg += fmt::format(R"(<text x="-6" y="{}" text-anchor="end">{}%</text>)"
                           R"(<text x="{}" y="{}" text-anchor="middle">{}</text>)",
                           kHeight - kHeight * quarter / 4 + 4, 25 * quarter, kWidth * quarter / 4,
                           kHeight + 16, chart.lastLevel * quarter / 4);
    }
    return svg + '\n';
}

}  // namespace

// onTarget is only ever lowered, so the caller has to set it to true beforehand.
std::string ratesTable(const std::vector<Measurement>& measurements, bool& onTarget) {
    std::string table = "| levels | aim |";
    for (const Chart& chart : kCharts) table += fmt::format(" `{}` |", chart.folder);
    // Six columns: the two fixed ones and one for each chart. A new chart needs one more here.
    table += "\n|---|---|---|---|---|---|\n";
    for (const LevelClass* levelClass : kLevelClasses) {
        table += fmt::format("| {} | {:.0f}% |", levelClass->name, 100 * levelClass->winRate);
        for (const Chart& chart : kCharts) {
            Tally tally;
            for (const Measurement& measured : measurements) {
                if (measured.folder == chart.folder && measured.levelClass == levelClass) tally.add(measured);
            }
            // Judged on all games of the class in a folder together, not level by level. An aim of
            // 0.7 and a rate of 0.55 differ by 0.15, so the cell gets its mark. Testing the count
            // first also avoids a rate without games.
            const bool misses = tally.games >= kFewestGamesToJudge &&
                                std::abs(tally.rate() - levelClass->winRate) > kFarthestFromAim;
            onTarget = onTarget && !misses;
            // A cell without games stays empty, so a check of a few levels still gives a complete
            // table.
            table += tally.games == 0 ? " |"
                                      : fmt::format(" {:.1f}%{} |", 100 * tally.rate(), misses ? " (!)" : "");
        }
        table += '\n';
    }
    return table;
}

std::string curvePicture(const std::vector<Measurement>& measurements) {
    // The size follows from the layout: 50 + 760 + 30 = 840 wide and, with four charts, 40 + 4 *
    // 200 = 840 high.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" )"
        R"(font-size="12"><rect width="{0}" height="{1}" fill="#fff"/>)"
        "\n",
        kLeft + kWidth + 30, 40 + kPitch * std::ssize(kCharts));
    for (std::size_t i = 0; i < kInks.size(); ++i) {
        svg += fmt::format(R"(<text x="{}" y="20" fill="{}" font-weight="bold">{}</text>)", kLeft + 130 * i,
                           kInks.at(i), kLevelClasses.at(i)->name);
    }
    int top = 55;
    for (const Chart& chart : kCharts) {
        svg += fmt::format("\n<g transform=\"translate({} {})\">{}", kLeft, top, axes(chart));
        for (std::size_t i = 0; i < kInks.size(); ++i) svg += classLine(chart, i, measurements);
        svg += "</g>";
        // Each chart is 150 high, so a pitch of 200 leaves 50 for the level numbers below it and
        // the title of the next.
        top += kPitch;
    }
    return svg + "\n</svg>\n";
}

}  // namespace ostrel::levels
