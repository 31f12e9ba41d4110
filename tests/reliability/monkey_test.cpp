/*
 * Plays the game through runs of random actions and expects nothing to break. One suite starts
 * from each of three sample saves; the other lets a random run fill a save with keys, then spoils
 * the values round after round, relaunches and plays on. Seeds and lengths come from the
 * environment through fromEnvironment, so a run can be repeated or lengthened without a rebuild.
 */
#include "drive/monkey.h"

#include <climits>

#include "drive/sample_saves.h"
#include "drive/way_to_level.h"
#include "engine/core/random.h"
#include "reliability/run_length.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

class Monkey : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Replaces the set-up of GameTest, since the script in the test begins with its own save
    // command.
    void SetUp() override {}
};

TEST_P(Monkey, FindsNothingWrong) {
    drive(fmt::format("save {}\n monkey {} seed {}", GetParam(), fromEnvironment("OSTREL_ACTIONS", 1000),
                      fromEnvironment("OSTREL_SEED", 1)));
}

INSTANTIATE_TEST_SUITE_P(Saves, Monkey, testing::Values("fresh", "middle", "late"),
                         [](const auto& save) { return std::string(save.param); });

class DamagedSave : public GameTest {
protected:
    // A save with as many different keys in it as a little play will leave.
    void SetUp() override {
        writeSampleSave(driver.settings(), SampleSave::Middle);
        runMonkey(driver, {.actions = fromEnvironment("OSTREL_ACTIONS", 1000)});
        const auto& all = driver.settings().all();
        sound.insert(all.begin(), all.end());
    }

    std::map<std::string, Settings::Value> sound;
};

TEST_F(DamagedSave, ValuesOutOfRangeOrOfTheWrongTypeDoNotStopTheGame) {
    const std::vector<Settings::Value> oddValues{-1,        INT_MIN, INT_MAX, 0,
                                                 1'000'000, 0.5f,    "",      "\xff,|-1,#9e99"};
    const int kinds = static_cast<int>(oddValues.size());
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("OSTREL_SEED", 1));
    Random random(seed);
    // First each of them in every key, then mixtures with sound values.
    for (int round = 0; round < kinds + fromEnvironment("OSTREL_ROUNDS", 4) && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Keys that the last round's play added would otherwise survive into this one.
        driver.settings().eraseAll();
        for (const auto& [key, value] : sound) {
            // With eight kinds, rounds 0 to 7 put one odd value in every key. Later rounds draw
            // for each key: below 8 picks an odd value, anything higher keeps the sound one, so
            // about a third are spoiled.
            const int choice = round < kinds ? round : random.integer(0, 3 * kinds);
            driver.settings().set(key, choice < kinds ? oddValues[choice] : value);
        }
        relaunch();
        runMonkey(driver, {.actions = 150, .seed = seed + round, .checks = false});
        EXPECT_NO_THROW(findWayToLevel(driver));
    }
}

}  // namespace
}  // namespace ostrel
