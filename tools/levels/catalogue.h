// All the level sources of the content folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/design.h"

namespace ostrel::levels {

// Where a board is played. The three lines share theirs, and the side event has its own.
struct Slot {
    bool sideEvent = false;
    int number = 0;

    static Slot of(const pack::LevelSource& level);
    std::vector<std::string> folders() const;
    std::string label() const;
    friend auto operator<=>(const Slot&, const Slot&) = default;
};

// Every slot that the game can ask for: the main levels, then the side event's.
std::vector<Slot> allSlots();

class Catalogue final {
public:
    // Throws SourceError.
    explicit Catalogue(pack::Path content);

    const pack::LevelVocabulary& words() const { return words_; }
    const Design& design() const { return design_; }
    std::map<Slot, pack::LevelSource>& levels() { return levels_; }
    const std::map<Slot, pack::LevelSource>& levels() const { return levels_; }

    bool isHandmade(Slot slot) const { return !slot.sideEvent && design_.isHandmade(slot.number); }
    // How a level repeats a neighbour or shares its layout with any other; empty if it does not.
    std::string repetitionIn(const pack::LevelSource& level) const;
    // Why the level of this slot is missing or unsound; empty if it is neither.
    std::string flawIn(Slot slot) const;

    // Writes the generated levels afresh.
    void saveGenerated() const;
    // Changes only the lines that tuning sets, in the files that these levels were read from.
    void saveTunings(const std::vector<Slot>& slots) const;

private:
    pack::Path content_;
    pack::LevelVocabulary words_;
    Design design_;
    std::map<Slot, pack::LevelSource> levels_;
};

}  // namespace ostrel::levels
