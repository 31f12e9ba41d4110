/*
 * Loads every level source below the content folder into a map with one entry per slot, then
 * judges and writes back what the map holds. Judging goes from the level on its own to its
 * likeness to others. Writing has two forms: generated levels are written out again as whole
 * files, while tuning replaces single lines and leaves the rest of a file as it was. In both, the
 * texts are completed in memory before the first file is written.
 */
#include "levels/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "board/level_paths.h"
#include "levels/soundness.h"
#include "levels/trial.h"

namespace ostrel::levels {

namespace {

using pack::LevelSource;
using pack::Path;
using Lines = std::vector<std::string>;

constexpr int kLevelsPerFile = 100;
constexpr std::string_view kGeneratedHeader =
    "# Made by `ostrel-levels generate` and kept, so that a level never changes under a player.\n";

// A newline at the end of the text gives no extra empty line, so saveTunings has to add the last
// newline again.
Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

auto startingWith(std::string_view keyword) {
    return [keyword](const std::string& line) { return line.starts_with(keyword); };
}

// Takes the new lines from the level's full text as writeLevel gives it, which therefore has to
// contain a line for each keyword that is used here.
void writeTuning(const LevelSource& level, Lines& file) {
    const Lines fresh = linesOf(pack::writeLevel(level));
    for (const std::string_view keyword : {"stars ", "goals ", "moves "}) {
        // Goals are rewritten for timed levels only; in other levels the line stays as it was.
        if (keyword == "goals " && level.kind != kTimedKind) continue;
        // The search begins `level.line` lines into the file and ends at the next level, so a line
        // of the same keyword in a neighbour is not touched. Both ends are found anew for each
        // keyword, because an insertion invalidates iterators.
        const auto first = file.begin() + level.line;
        const auto last = std::find_if(first, file.end(), startingWith("level "));
        const std::string& line = *std::ranges::find_if(fresh, startingWith(keyword));
        if (const auto old = std::find_if(first, last, startingWith(keyword)); old != last) {
            *old = line;
        } else {
            file.insert(first, line);
        }
    }
}

}  // namespace

Slot Slot::of(const LevelSource& level) {
    return {isInSideEvent(level), level.number};
}

// The main folder comes first and label() relies on that. The other two lines end at their own
// last level, so a high number is in fewer folders than a low one.
std::vector<std::string> Slot::folders() const {
    using namespace level_paths;
    if (sideEvent) return {std::string(kSideEventFolder)};
    std::vector<std::string> names{std::string(kMainFolder)};
    if (number <= kLastLineBFile) names.emplace_back(kLineBFolder);
    if (number <= kLastLineCFile) names.emplace_back(kLineCFolder);
    return names;
}

std::string Slot::label() const {
    return labelOf(folders().front(), number);
}

std::vector<Slot> allSlots() {
    std::vector<Slot> slots;
    for (int number = 1; number <= level_paths::kLastFile; ++number) slots.push_back({false, number});
    for (int number = 1; number <= level_paths::kLastSideEventFile; ++number) slots.push_back({true, number});
    return slots;
}

Catalogue::Catalogue(Path content)
    : content_(std::move(content)), words_(pack::vocabularyOfContent(content_)), design_(content_) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content_ / "levels")) {
        if (entry.path().extension() != ".levels") continue;
        for (LevelSource& level : pack::parseLevels(pack::readFile(entry.path()), entry.path(), words_)) {
            const Slot slot = Slot::of(level);
            // Checked before emplace, which would silently keep the first level and drop the
            // second.
            if (levels_.contains(slot)) level.refuse("the lines share one board for each number");
            levels_.emplace(slot, std::move(level));
        }
    }
}

// An equal layout counts against every other slot, equal shape or goals only against the numbers
// right before and after in the same series: level 12 is compared with 11 and 13. The level's own
// slot is skipped, so a changed copy that is not in the map can be passed. The first match in slot
// order is reported.
std::string Catalogue::repetitionIn(const LevelSource& level) const {
    const Slot slot = Slot::of(level);
    for (const auto& [otherSlot, other] : levels_) {
        if (otherSlot == slot) continue;
        if (other.board == level.board) return "has the layout of " + otherSlot.label();
        if (otherSlot.sideEvent != slot.sideEvent || std::abs(otherSlot.number - slot.number) != 1) continue;
        if (haveSameShape(level, other)) return "has the shape of " + otherSlot.label();
        if (haveSameGoals(level, other)) return "has the goals of " + otherSlot.label();
    }
    return {};
}

std::string Catalogue::flawIn(Slot slot) const {
    const auto found = levels_.find(slot);
    if (found == levels_.end()) return "is missing";
    const LevelSource& level = found->second;
    pack::validateLevel(level, words_);
    // The order of the folders is free, but a missing, extra or repeated one is a flaw.
    if (!std::ranges::is_permutation(level.folders, slot.folders())) return "is not in all its folders";
    const std::string flaw = flawOf(level, words_);
    // Repetition is looked for only in a level that is sound on its own, so one flaw is reported
    // at a time.
    return flaw.empty() ? repetitionIn(level) : flaw;
}

void Catalogue::saveGenerated() const {
    std::map<std::string, std::string> files;
    for (const auto& [slot, level] : levels_) {
        if (isHandmade(slot)) continue;
        // The first number of the level's block of a hundred: 250 gives 249 / 100 * 100 + 1 = 201,
        // so it goes to `main-0201-0300.levels`. Subtracting one keeps 300 in that block too.
        const int first = (slot.number - 1) / kLevelsPerFile * kLevelsPerFile + 1;
        const std::string name = fmt::format("{}-{:04}-{:04}.levels", slot.sideEvent ? "event" : "main",
                                             first, first + kLevelsPerFile - 1);
        // The header goes in only when the file's text is new; later levels are appended. As the
        // map is sorted, they follow in the order of their numbers.
        files.try_emplace(name, kGeneratedHeader).first->second += '\n' + pack::writeLevel(level);
    }
    for (const auto& [name, text] : files) {
        pack::writeFileAtomically(content_ / "levels" / "generated" / name, text);
    }
}

void Catalogue::saveTunings(const std::vector<Slot>& slots) const {
    std::vector<const LevelSource*> tuned;
    tuned.reserve(slots.size());
    // Throws if a slot has no level. The pointers stay valid because the map is not changed here.
    for (const Slot slot : slots) tuned.push_back(&levels_.at(slot));
    // From the end of a file, so that an added line moves no level that is still to come.
    std::ranges::sort(tuned, std::greater(), &LevelSource::line);
    std::map<Path, Lines> files;
    for (const LevelSource* level : tuned) {
        // Each file is read once, so all its levels are changed in the same copy and no tuning
        // overwrites another.
        if (!files.contains(level->file)) files[level->file] = linesOf(pack::readFile(level->file));
        writeTuning(*level, files[level->file]);
    }
    for (const auto& [file, lines] : files) {
        pack::writeFileAtomically(file, fmt::format("{}\n", fmt::join(lines, "\n")));
    }
}

}  // namespace ostrel::levels
