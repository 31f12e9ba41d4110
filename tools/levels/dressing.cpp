/*
 * Turns a layout into a level at a given effort, and judges whether a level leaves room to play.
 * Dresser lays the ground and the placements, draws the colours, and sets spawns and goals last,
 * because goals are counted on the finished board. Nothing here is random: choices come from the
 * variants in the layout, so the same layout at another effort keeps its colours and paints.
 */
#include "levels/dressing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "board/codes.h"
#include "engine/core/strings.h"
#include "levels/soundness.h"
#include "pack/level_legend.h"

namespace ostrel::levels {

namespace {

using pack::CellSource;
using pack::LevelSource;
using pack::LevelVocabulary;

struct Effort {
    int toughness;  // added to every grade
    double amounts;
    bool colourGoal = false;
};
// Indexed by effort. The last step multiplies by less than the one before it, 1.5 against 1.9, but
// may add a colour as a goal.
constexpr std::array<Effort, kMostEffort + 1> kEfforts{{
    {-1, 0.7},
    {0, 1.0},
    {1, 1.4},
    {2, 1.9},
    {2, 1.5, true},
}};
// With four colours everything comes down much faster.
constexpr double kFourColourAmounts = 1.8;

constexpr double kColourGoal = 36;
constexpr int kItemsBesideAColour = 16;
constexpr std::size_t kMostGoals = 4;
constexpr int kLeastPlayableCells = 26;
constexpr int kLeastOpenSquares = 12;
constexpr int kMostCoveredPercent = 62;
constexpr std::string_view kPaints = "ABCD";

// The four marks are tested first, since `v` and `X` would otherwise pass for portals 22 and 24.
// Other letters pair by case: `b` and `B` are the two ends of portal 2.
CellSource groundOf(char mark) {
    if (mark == '.' || mark == '_' || mark == 'X' || mark == 'v') return pack::builtInLegend().at(mark);
    return mark >= 'a' ? CellSource{.portalIn = mark - 'a' + 1} : CellSource{.portalOut = mark - 'A' + 1};
}

class Dresser final {
public:
    Dresser(const Layout& layout, int effort, const LevelVocabulary& words)
        : layout_(layout), effort_(kEfforts.at(static_cast<std::size_t>(effort))), words_(words) {}

    LevelSource dress() {
        level_.kind = layout_.kind;
        level_.name = layout_.shape->name;
        for (const std::string& marks : layout_.shape->rows) {
            std::ranges::transform(marks, std::back_inserter(level_.board.emplace_back()), groundOf);
        }
        // Every placement is laid before the first goal is counted. A kind without a list takes no
        // more goals once a placement has given it some.
        for (const Placement& placement : layout_.placements) lay(placement);
        chooseColours();
        for (const Placement& placement : layout_.placements) {
            if (placement.spawns) addSpawns(placement);
            const bool hasList = level_.kind == kListKind || level_.kind == kTimedKind;
            if (hasList || level_.goals.empty()) addGoals(*placement.element);
        }
        addColourGoal();
        return std::move(level_);
    }

private:
    double amounts() const { return effort_.amounts * (layout_.fourColours ? kFourColourAmounts : 1); }

    bool anyElementIs(const std::string& trait) const {
        return std::ranges::any_of(layout_.placements, [&](const auto& p) { return p.element->is(trait); });
    }

    // The variant picks a line of grades and the mark a place in it: `2` is place 1, which effort
    // 3 raises to 3 and the clamp holds at the last grade. A key starts from place 1 as well.
    // Elements that are `sorts` keep their place whatever the effort.
    std::string wordsFor(const Placement& placement, char mark) const {
        const Element& element = *placement.element;
        const auto key = element.keys.find(mark);
        const bool isKey = key != element.keys.end();
        std::string text;
        if (!element.grades.empty()) {
            const auto& grades = element.grades.at(placement.variant % element.grades.size());
            const int grade = (isKey ? 1 : mark - '1') + (element.is("sorts") ? 0 : effort_.toughness);
            text = grades.at(std::clamp(grade, 0, static_cast<int>(grades.size()) - 1));
        }
        // Without grades the text now starts with a comma, and lay() skips the empty word before
        // it.
        if (isKey) text += ',' + key->second;
        // Equal marks get equal paint within a placement: with variant 3, `1` has code 49, and 52
        // % 4 = 0 gives A, so `2` gives B.
        const auto paint = placement.variant + (isKey ? std::distance(element.keys.begin(), key) : mark);
        std::ranges::replace(text, '?', kPaints.at(static_cast<std::size_t>(paint) % kPaints.size()));
        return text;
    }

    void lay(const Placement& placement) {
        level_.name += fmt::format(", {} of {}", placement.arrangement, placement.element->name);
        for (std::size_t row = 0; row < placement.marks.size(); ++row) {
            for (std::size_t col = 0; col < placement.marks[row].size(); ++col) {
                if (placement.marks[row][col] == '.') continue;
                const std::string text = wordsFor(placement, placement.marks[row][col]);
                for (const auto& word : split(text, ',')) {
                    if (!word.empty()) pack::readCellWord(level_.board[row][col], std::string(word), words_);
                }
            }
        }
    }

    // Hats keep violet to themselves, and snails break no tiles.
    void chooseColours() {
        const bool hasHats = std::ranges::any_of(layout_.placements, [](const Placement& placement) {
            return std::ranges::count(placement.element->goals, code::kViolet) > 0;
        });
        std::string letters = anyElementIs("tiles") ? "ABCDE" : "ABCDEF";
        if (hasHats) letters.erase(letters.find('E'), 1);
        // Painted things take their paint from the first four letters, so those must stay in the
        // level.
        const std::size_t spared = anyElementIs("painted") ? kPaints.size() : 0;
        // Dividing by the number of letters before the last draw lets one variant serve several
        // draws. Variant 100 on ABCDEF with four colours: 100 % 6 = 4 takes E, then 16 % 5 = 1
        // takes B, leaving ACDF. The body runs with five letters or more, so sparing four never
        // makes the divisor zero.
        for (auto draw = static_cast<std::size_t>(layout_.variant);
             letters.size() > (layout_.fourColours ? 4U : 5U); draw /= letters.size() + 1) {
            letters.erase(spared + draw % (letters.size() - spared), 1);
        }
        level_.colours.clear();
        for (const char letter : letters) level_.colours.push_back({std::string(1, letter), 1});
    }

    // The two columns mirror each other. At width 9, variant 6 gives 1 + 6 % 4 = 3 and so columns
    // 3 and 5, while variant 7 gives the middle column twice. The board must be at least three
    // wide, or the divisor is zero.
    void addSpawns(const Placement& placement) {
        const int last = level_.width() - 1;
        const int col = 1 + placement.variant % (last / 2);
        for (const int each : {col, last - col}) level_.spawns[each] = placement.element->spawn;
        if (level_.kind == kCoinsKind) level_.spawns[0] = level_.spawns[last] = placement.element->spawn;
    }

    void addGoals(const Element& element) {
        for (const std::string& key : element.goals) {
            const Supply supply = supplyOf(key, level_, words_);
            int count = supply.onBoard;
            // The goal must exceed what lies on the board: with 41 there and 1.4 to add, 42.4
            // rounds to 40, so 42 is asked for.
            if (supply.endless) count = std::max(count + 1, roundGoal(count + element.endless * amounts()));
            constexpr std::array kCountedKinds{1, 2, 3, 5, 6, kCoinsKind};
            const bool isCounted = std::ranges::count(kCountedKinds, level_.kind) > 0;
            if (isCounted || count > 0) level_.goals.push_back({key, isCounted ? 0 : count});
        }
    }

    void addColourGoal() {
        // Against the clock, a colour's count is what can always be tuned. Elsewhere it must not be what the
        // level is about, so it joins only goals that have some weight of their own.
        int items = 0;
        for (const pack::Amount& goal : level_.goals) items += goal.value;
        const bool rounds = level_.kind == kListKind && effort_.colourGoal && items >= kItemsBesideAColour;
        if ((level_.kind != kTimedKind && !rounds) || level_.goals.size() >= kMostGoals) return;
        const std::size_t index = static_cast<std::size_t>(layout_.variant) % level_.colours.size();
        // At effort 2 with five colours, 36 * 1.4 = 50.4 becomes 50. The colour must be one the
        // level has, so chooseColours() has to run first.
        level_.goals.push_back({level_.colours[index].key, roundGoal(kColourGoal * amounts())});
    }

    const Layout& layout_;
    const Effort& effort_;
    const LevelVocabulary& words_;
    LevelSource level_;
};

// Seahorses leave at the surf, in the two lowest rows. The others leave from the foot of any column.
bool canSinkFrom(const LevelSource& level, std::size_t row, std::size_t col) {
    // Moves down to the last row with plain floor, which must be one of the bottom two. The start
    // needs four rows below it: of nine rows, it may lie in rows 0 to 4.
    std::size_t lowest = row;
    for (std::size_t below = row + 1; below < level.board.size(); ++below) {
        const CellSource& cell = level.board[below][col];
        if (staysForever(cell.piece) || cell.floor == code::kDropPoint) return false;
        if (cell.floor == code::kRock && level.board[below - 1][col].portalIn == 0) return false;
        if (cell.floor.empty()) lowest = below;
    }
    return lowest + 2 >= level.board.size() && row + 4 < level.board.size();
}

}  // namespace

LevelSource dress(const Layout& layout, int effort, const LevelVocabulary& words) {
    return Dresser(layout, effort, words).dress();
}

bool isInviting(const LevelSource& level, const LevelVocabulary& words) {
    const pack::Drawing<char> open = playableCells(level, words);
    int floor = 0;
    int cells = 0;
    int squares = 0;
    for (std::size_t row = 0; row < open.size(); ++row) {
        for (std::size_t col = 0; col < open[row].size(); ++col) {
            const CellSource& cell = level.board[row][col];
            const bool sinks =
                code::isAnyOf(cell.piece, code::kFallingFish, code::kBringDown, code::kBalloon);
            if (sinks && !canSinkFrom(level, row, col)) return false;
            floor += int{cell.floor.empty()};
            cells += open[row][col];
            if (row == 0 || col == 0) continue;
            // Each square is counted at its lower right cell, so squares overlap: three by three
            // open cells hold four.
            squares += open[row][col] & open[row - 1][col] & open[row][col - 1] & open[row - 1][col - 1];
        }
    }
    // Of 80 cells of floor at most 49 may be covered. On a small board the count of open cells
    // decides: 60 cells would allow 23 open ones, but 26 are needed.
    return level.goals.size() <= kMostGoals && cells >= kLeastPlayableCells && squares >= kLeastOpenSquares &&
           100 * (floor - cells) <= kMostCoveredPercent * floor;
}

// The step depends on the count before rounding: 22.4 goes to 20 by fives, 19.6 goes to 20 by
// ones, and 0.3 is lifted to 1.
int roundGoal(double count) {
    constexpr int kStep = 5;
    const int step = count >= 4 * kStep ? kStep : 1;
    return std::max(1, step * static_cast<int>(std::lround(count / step)));
}

}  // namespace ostrel::levels
