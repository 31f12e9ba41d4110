// Makes the level of one slot: lays out the element whose turn it is, and tries it on the bot.
#pragma once

#include <map>
#include <optional>

#include "engine/core/random.h"
#include "levels/catalogue.h"

namespace ostrel::levels {

class Tuner;

class Generator final {
public:
    // Another seed gives other boards for the same leading elements.
    Generator(const Catalogue& catalogue, std::uint64_t seed);

    // A tuned level that repeats nothing in the catalogue. Raises an error if it finds none.
    pack::LevelSource make(Slot slot, Tuner& tuner, int games) const;

private:
    void scheduleLeads(bool sideEvent);
    const Figure& shapeFor(Slot slot, int attempt) const;
    std::optional<pack::LevelSource> draft(Slot slot, const Figure& shape, Random& random,
                                           Tuner& tuner) const;

    const Catalogue& catalogue_;
    std::uint64_t seed_;
    std::map<Slot, const Element*> leads_;
    std::vector<const Figure*> shapeOrder_;
};

}  // namespace ostrel::levels
