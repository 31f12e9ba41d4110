// The commands that change level sources.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levels/commands.h"
#include "levels/generator.h"
#include "levels/tuning.h"
#include "levels/workers.h"

namespace ostrel::levels {

namespace {

using pack::LevelSource;

// Has workers make the level of each slot, and hands them to `take`. False if any game showed a fault.
bool makeEach(const Catalogue& catalogue, const std::vector<Slot>& slots, int cores,
              const std::function<LevelSource(Slot, Tuner&)>& make,
              const std::function<void(LevelSource)>& take) {
    // A job answers with a single string, so the level travels as source text inside JSON and is
    // parsed again by the receiver below. Each job has a Tuner of its own, so the faults are those
    // of its slot alone.
    const auto job = [&](std::size_t index) {
        Tuner tuner(catalogue.design(), catalogue.words());
        const std::string text = pack::writeLevel(make(slots[index], tuner));
        return nlohmann::json{{"level", text}, {"faults", tuner.faults()}}.dump();
    };
    bool sound = true;
    // Where a job did not finish, its text is taken as the fault. A finished one may have faults
    // too, yet its level is still handed on.
    runJobs(slots.size(), cores, job, [&](std::size_t index, const JobResult& result) {
        std::string faults = result.text;
        if (result.finished) {
            const auto answer = nlohmann::json::parse(result.text);
            faults = answer.at("faults");
            take(pack::parseLevels(answer.at("level").get<std::string>(), {}, catalogue.words()).at(0));
        }
        if (faults.empty()) return;
        fmt::print("{}: {}\n", slots[index].label(), faults);
        sound = false;
    });
    return sound;
}

}  // namespace

bool generate(Catalogue& catalogue, const Request& request) {
    std::vector<Slot> slots = request.slots;
    std::erase_if(slots, [&](Slot slot) { return catalogue.isHandmade(slot); });
    // The old levels go before the first job starts, so that new ones are not compared with those
    // they are to replace.
    for (const Slot slot : slots) catalogue.levels().erase(slot);

    const Generator generator(catalogue, request.seed);
    const auto make = [&](Slot slot, Tuner& tuner) { return generator.make(slot, tuner, request.games); };
    bool sound = true;
    // Works in rounds until one brings no clash. If 7, 8 and 9 are made together and 8 repeats 7,
    // then 7 and 9 are stored, and the next round makes 8 alone, with both of them in the
    // catalogue.
    while (!slots.empty()) {
        // Levels that were made at the same time know nothing of each other, and may clash.
        std::vector<Slot> again;
        // The &= still runs makeEach after an earlier fault, and keeps the false of that round.
        sound &= makeEach(catalogue, slots, request.cores, make, [&](LevelSource level) {
            const Slot slot = Slot::of(level);
            if (!catalogue.repetitionIn(level).empty()) return again.push_back(slot);
            catalogue.levels()[slot] = std::move(level);
        });
        slots = again;
    }
    catalogue.saveGenerated();
    return sound;
}

bool tune(Catalogue& catalogue, const Request& request) {
    const auto make = [&](Slot slot, Tuner& tuner) {
        LevelSource level = catalogue.levels().at(slot);
        // A miss is only told on stderr: the level is handed on as tune left it, and the command
        // can still succeed.
        if (!tuner.tune(level, request.games)) {
            fmt::print(stderr, "{} misses its rate, or leaves much to luck, at {} moves\n", slot.label(),
                       level.moves);
        }
        return level;
    };
    const bool sound = makeEach(catalogue, request.slots, request.cores, make, [&](LevelSource tuned) {
        // The tuned level was parsed from a job's answer, not from its file, so it takes over the
        // file and line of the entry it replaces.
        LevelSource& level = catalogue.levels().at(Slot::of(tuned));
        tuned.file = level.file;
        tuned.line = level.line;
        level = std::move(tuned);
    });
    catalogue.saveTunings(request.slots);
    return sound;
}

}  // namespace ostrel::levels
