// The command that validates levels and measures how often the bot wins them.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levels/commands.h"
#include "levels/curve.h"
#include "levels/trial.h"
#include "levels/workers.h"

namespace ostrel::levels {

namespace {

using pack::LevelSource;

// Plays one level as often as the request asks and gathers what goes wrong. It keeps references to
// the level and the request, so both have to outlive it.
class Checker final {
public:
    Checker(const LevelSource& level, const Request& request) : level_(level), request_(request) {}

    // The result is JSON text, which is the form in which a job hands its result back. It holds
    // the wins for each folder and a list of faults.
    std::string report() {
        nlohmann::json wins;
        for (const std::string& folder : level_.folders) {
            wins[folder] = winsWith(movesIn(folder, level_));
            if (wins[folder] == 0) faults_.push_back(fmt::format("never won in '{}'", folder));
        }
        // A replayed level starts with fewer moves, so it has to be winnable with that limit as
        // well. One win is enough.
        if (isReplayed(level_) && !isWinnableWith(level_.moves - kMovesLostOnReplay)) {
            faults_.emplace_back("never won with two moves fewer");
        }
        return nlohmann::json{{"wins", wins}, {"faults", faults_}}.dump();
    }

private:
    bool wins(int game, int moves) {
        // The game's index is added to the seed: with seed 1, the games use 1, 2, 3 and so on. The
        // same request thus repeats the same games, and different move limits are compared on
        // equal seeds.
        const Outcome outcome = play(level_, {request_.seed + static_cast<std::uint64_t>(game), moves});
        if (!outcome.fault.empty()) faults_.push_back(outcome.fault);
        return outcome.won;
    }

    // Lines with the same limit would play the very same games.
    int winsWith(int moves) {
        // An existing entry makes isNew false, and the loop does not run. If two of three folders
        // share a limit, 100 games per level mean 200 games played, not 300, and faults in shared
        // games are listed once.
        const auto [entry, isNew] = winsByMoves_.emplace(moves, 0);
        for (int game = 0; isNew && game < request_.games; ++game) entry->second += int{wins(game, moves)};
        return entry->second;
    }

    bool isWinnableWith(int moves) {
        for (int game = 0; game < request_.games; ++game) {
            if (wins(game, moves)) return true;
        }
        return false;
    }

    const LevelSource& level_;
    const Request& request_;
    std::map<int, int> winsByMoves_;
    std::vector<std::string> faults_;
};

}  // namespace

// First judges all the levels without playing, then plays them as jobs. The result is true only if
// no fault was found and the win rates are close enough to their aims.
bool check(Catalogue& catalogue, const Request& request) {
    int faults = 0;
    const auto complain = [&faults](Slot slot, const std::string& what) {
        fmt::print("{}: {}\n", slot.label(), what);
        ++faults;
    };
    std::vector<Slot> slots;
    for (const Slot slot : request.slots) {
        if (const std::string flaw = catalogue.flawIn(slot); !flaw.empty()) complain(slot, flaw);
        // A level with a flaw is still played if it exists. Zero games skip the playing
        // altogether, which also keeps rates from being divided by zero.
        if (request.games > 0 && catalogue.levels().contains(slot)) slots.push_back(slot);
    }

    std::vector<Measurement> measurements;
    const auto job = [&](std::size_t i) {
        return Checker(catalogue.levels().at(slots[i]), request).report();
    };
    runJobs(slots.size(), request.cores, job, [&](std::size_t i, const JobResult& result) {
        // A job that did not finish counts as one fault, with its text as the reason, and adds no
        // measurement.
        if (!result.finished) return complain(slots[i], result.text);
        const auto report = nlohmann::json::parse(result.text);
        for (const auto& fault : report.at("faults")) complain(slots[i], fault);
        const LevelClass& levelClass = classOf(catalogue.levels().at(slots[i]), catalogue.design());
        // One measurement for each folder, so a main level can add up to three. The last line of
        // the report therefore counts level files, not slots.
        for (const std::string& folder : slots[i].folders()) {
            const int wins = report.at("wins").at(folder);
            measurements.push_back({folder, slots[i].number, &levelClass, request.games, wins});
            fmt::print("{} won {} of {}\n", labelOf(folder, slots[i].number), wins, request.games);
        }
    });

    bool onTarget = true;
    // ratesTable sets onTarget through its reference, so it has to run before the return below.
    fmt::print("\n{}\n{} level files, {} faults\n", ratesTable(measurements, onTarget), measurements.size(),
               faults);
    if (!request.picture.empty()) {
        pack::writeFileAtomically(std::filesystem::absolute(request.picture), curvePicture(measurements));
    }
    return onTarget && faults == 0;
}

}  // namespace ostrel::levels
