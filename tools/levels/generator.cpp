#include "levels/generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "levels/dressing.h"
#include "levels/soundness.h"
#include "levels/tuning.h"

namespace ostrel::levels {

namespace {

using pack::LevelSource;

constexpr int kKnownAtFirstEventLevel = 27;
constexpr int kAttempts = 3000;
constexpr int kAttemptsPerShape = 12;
constexpr int kShapeStride = 37;
constexpr int kProbeGames = 4;
constexpr int kUsualMoves = 24;
constexpr int kCoinsMoves = 18;
// Shorter games are over before their idea is felt, and longer ones drag.
constexpr int kShortestProbe = 18;
constexpr int kLongestProbe = 31;
constexpr int kLeastMoves = 17;
constexpr int kGreatestMoves = 35;
// Something new comes back this much sooner while it is new.
constexpr int kLevelsOfNovelty = 14;
constexpr float kNovelty = 12;

// The side event has no tutorials, so it keeps to what most of its players have met on the main line.
int knownAt(Slot slot) {
    return slot.sideEvent ? kKnownAtFirstEventLevel + slot.number / 2 : slot.number;
}

bool mayLead(const Element& element, Slot slot) {
    if (element.introducedAt >= knownAt(slot)) return false;
    // Doubloon levels cannot be lost, so they suit no hard place.
    return element.kind != kCoinsKind || (!slot.sideEvent && slot.number % 10 != 5 && slot.number % 10 != 9);
}

}  // namespace

Generator::Generator(const Catalogue& catalogue, std::uint64_t seed) : catalogue_(catalogue), seed_(seed) {
    scheduleLeads(false);
    scheduleLeads(true);
    Random random(0);
    for (const Figure& shape : catalogue.design().shapes) {
        shapeOrder_.insert(shapeOrder_.begin() + random.integer(0, static_cast<int>(shapeOrder_.size()) + 1),
                           &shape);
    }
}

// The turn goes to whatever has been away longest, for how often it should come.
void Generator::scheduleLeads(bool sideEvent) {
    Random random(sideEvent ? 1 : 0);
    std::map<const Element*, int> lastSeen;
    for (const Slot slot : allSlots()) {
        if (slot.sideEvent != sideEvent || catalogue_.isHandmade(slot)) continue;
        float longest = -1;
        for (const Element& element : catalogue_.design().elements) {
            if (!mayLead(element, slot)) continue;
            const int away = slot.number - std::max(lastSeen[&element], sideEvent ? 0 : element.introducedAt);
            const bool isNew = !sideEvent && slot.number - element.introducedAt <= kLevelsOfNovelty;
            const float wait = static_cast<float>((away - 1) * element.often) * random.real(0.7F, 1.3F) *
                               (isNew && element.kind < kTimedKind ? kNovelty : 1);
            if (wait <= longest) continue;
            longest = wait;
            leads_[slot] = &element;
        }
        lastSeen[leads_.at(slot)] = slot.number;
    }
}

// The shapes come in turn. One that does not suit the lead gives way to one that is not due for a while.
const Figure& Generator::shapeFor(Slot slot, int attempt) const {
    const int turn = slot.number + attempt / kAttemptsPerShape * kShapeStride;
    return *shapeOrder_.at(static_cast<std::size_t>(turn) % shapeOrder_.size());
}

// Raises or lowers the effort until a few games are of a good length.
std::optional<LevelSource> Generator::draft(Slot slot, const Figure& shape, Random& random,
                                            Tuner& tuner) const {
    const pack::LevelVocabulary& words = catalogue_.words();
    const std::optional<Layout> layout =
        arrange(catalogue_.design(), {leads_.at(slot), &shape, knownAt(slot)}, random);
    if (!layout) return std::nullopt;
    int direction = 0;
    for (int effort = kMiddlingEffort; effort >= kLeastEffort && effort <= kMostEffort; effort += direction) {
        LevelSource level = dress(*layout, effort, words);
        level.number = slot.number;
        level.folders = slot.folders();
        level.moves = level.kind == kCoinsKind ? kCoinsMoves : kUsualMoves;
        if (!isInviting(level, words) || !flawOf(level, words).empty()) break;
        if (!catalogue_.repetitionIn(level).empty()) break;
        if (level.kind >= kTimedKind) return level;

        const std::vector<int> needed = tuner.movesNeeded(level, kUsualMoves, kProbeGames);
        const int usual = (needed.at(1) + needed.at(2)) / 2;
        if (usual >= kShortestProbe && usual <= kLongestProbe) return level;
        const int wanted = usual < kShortestProbe ? 1 : -1;
        const bool isHopeless = usual > 2 * kLongestProbe || 3 * usual < kShortestProbe;
        if (wanted == -direction || isHopeless) break;
        direction = wanted;
    }
    return std::nullopt;
}

LevelSource Generator::make(Slot slot, Tuner& tuner, int games) const {
    Random random(Random(seed_).next() + 2 * static_cast<std::uint64_t>(slot.number) +
                  (slot.sideEvent ? 1 : 0));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Figure& shape = shapeFor(slot, attempt);
        if (!isFamiliar(shape, catalogue_.design(), knownAt(slot))) continue;
        std::optional<LevelSource> level = draft(slot, shape, random, tuner);
        if (!level || !tuner.tune(*level, games)) continue;
        if (level->moves >= kLeastMoves && level->moves <= kGreatestMoves) return *level;
    }
    fail("no good level can be made of {}", leads_.at(slot)->name);
}

}  // namespace ostrel::levels
