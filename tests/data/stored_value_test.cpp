/*
 * Makes sure that stored counters neither overflow at the top of an int nor go on counting from a
 * damaged negative value. The first test takes the counters one by one from a table, sets each to
 * both extremes, makes one change and compares what is stored. The second drives the running game
 * through a won level, its claim and a lost level with the counters already at the top, so that
 * the real paths are covered too.
 */
#include "data/stored_value.h"

#include <climits>

#include "data/user_data.h"
#include "engine/engine.h"
#include "home/fish/collection.h"
#include "play/level_play.h"
#include "support/game_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

using CountersAtTheirLimits = GameTest;

constexpr int kTop = INT_MAX;

// A counter, one way in which the game raises or spends it, and what that leaves from the top of an int and
// from a damaged value far below 0.
struct Counter {
    std::string_view key;
    // A plain function pointer is enough, since the table's lambdas capture nothing; they act on
    // the global settings.
    void (*change)();
    int fromTop;
    int fromDamaged;
};

// A damaged value counts as 0, so adding 500 leaves 500, and taking 500 away leaves 0 rather than
// a debt. Some counters stop below the top of an int: a bank comes down to its capacity, the level
// box number to 10 and its pass number to 5000. The free reward index does not stay at its limit
// but starts again at 0.
constexpr Counter kCounters[] = {
    {"losegame", [] { GameManager::kLosses.add(1); }, kTop, 1},
    {"KeyWinCount", [] { UserData::DB_WubKeyWinCount.add(1); }, kTop, 1},
    {"GameDayCount", [] { UserData::DB_GameDayCount.add(1); }, kTop, 1},
    {"Coin", [] { UserData::DB_Coin.add(500); }, kTop, 500},
    {"Coin", [] { UserData::DB_Coin.add(-500); }, kTop - 500, 0},
    {"NewStar", [] { UserData::DB_NewStar.add(1); }, kTop, 1},
    {"NewStar", [] { UserData::DB_NewStar.add(-3); }, kTop - 3, 0},
    {"FishCoin", [] { UserData::DB_FishCoin.add(50); }, kTop, 50},
    {"JingZhuCoinCount", [] { UserData::DB_JingZhuCoinCount.add(40); }, UserData::kGoldBankCapacity, 40},
    {"pigbk", [] { UserData::DB_pigbkCoinCount.add(100); }, UserData::kPiggyBankCapacity, 100},
    // A damaged count reads as none, and none are full lives while nothing is pending.
    {"WubLoveCount", [] { UserData::AddLoveCount(1); }, kTop, UserData::iLoveMaxAll + 1},
    {"WubLoveCount", [] { UserData::DelLoveCount(1); }, kTop - 1, UserData::iLoveMaxAll - 1},
    {"CrownNumber", [] { UserData::DB_WubCrownNumber.add(1); }, kTop, 1},
    {"KeyBoxCount", [] { UserData::DB_WubKeyBoxCount.add(1); }, kTop, 1},
    {"StarBoxCount", [] { UserData::DB_WubStarBoxCount.add(3); }, kTop, 3},
    {"LevelBoxNumber", [] { UserData::DB_WubLevelBoxNumber.add(1); }, 10, 1},
    {"LevelBoxPassNumber", [] { UserData::DB_WubLevelBoxPassNumber.add(10); }, 5000, 10},
    {"FreeRewardIndex", [] { UserData::DB_WubFreeRewardIndex.add(1); }, 0, 1},
    {"CatFoodCount", [] { UserData::DB_CatFoodCount.add(2); }, kTop, 2},
    {"CatFoodCount", [] { UserData::DB_CatFoodCount.add(-1); }, kTop - 1, 0},
    {"CatLevelValue", [] { UserData::DB_CatLevelValue.add(20); }, kTop, 20},
    {"PropsSkill1", [] { UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1, true, 3); }, kTop, 3},
    {"PlayPropsSkill2", [] { UserData::DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2, true, 1); },
     kTop, 1},
    {"FishCount4", [] { UserData::DB_FishCount(4, 1, true); }, kTop, 1},
    {"CatTaskValue7", [] { UserData::DB_CatTaskValue("7", 1, true); }, kTop, 1},
    {"MyLevelFish,2,0",
     [] {
         // Feeding one fish raises two stored counters, so the same call appears in two rows, each
         // looking at its own key.
         OwnedFish{2, 0}.feed();
     },
     kTop, 1},
    {"fishrenwudb5",
     [] {
         OwnedFish{2, 0}.feed();
     },
     kTop, 1},
    // A level number is no count, and keeps its sign; it only stops at the top.
    {"PassLevel", [] { UserData::DB_PassLevel.add(1); }, kTop, INT_MIN + 1},
};

TEST_F(CountersAtTheirLimits, StopThereAndReadADamagedNegativeCountAsNone) {
    for (const Counter& counter : kCounters) {
        SCOPED_TRACE(counter.key);
        for (const auto& [before, after] :
             {std::pair{kTop, counter.fromTop}, {INT_MIN, counter.fromDamaged}}) {
            // Some changes read other settings as well, such as lives that are still pending, so
            // each starting value gets an empty store.
            settings().eraseAll();
            settings().setInt(counter.key, before);
            counter.change();
            // Read straight from the store, so that a correction made only while reading could not
            // hide a wrong stored value.
            EXPECT_EQ(settings().getInt(counter.key), after);
        }
    }
}

TEST_F(CountersAtTheirLimits, StayAtTheTopThroughAWonLevelItsClaimAndALostLevel) {
    const std::string levels = sourcePath("tests/scenarios/around_a_level.levels");
    // Crowns, keys and the gold bank count from these.
    drive(R"(set fishgame 1
             set PassLevel 40
             set KeyBoxLastTime "700000000000")");
    // After the launch, whose daily reset sets today's cat tasks to 0.
    drive("start");
    // The number beside each key is what must remain after the win, not what is put in. Every key
    // starts at the top, so the two banks have to come down to their capacities.
    const std::pair<std::string_view, int> raised[] = {{"KeyWinCount", kTop},
                                                       {"CrownNumber", kTop},
                                                       {"KeyBoxCount", kTop},
                                                       {"StarBoxCount", kTop},
                                                       {"Coin", kTop},
                                                       {"FishCoin", kTop},
                                                       {"NewStar", kTop},
                                                       {"WubLoveCount", kTop},
                                                       {"pigbk", UserData::kPiggyBankCapacity},
                                                       {"JingZhuCoinCount", UserData::kGoldBankCapacity}};
    for (const auto& [key, stored] : raised) settings().setInt(key, kTop);
    // Today's tasks are looked up rather than listed, as the set depends on the day.
    for (const std::string& task : UserData::DB_ToDayCatTask())
        UserData::DB_CatTaskValue(task, kTop, false, true);
    // One swap is enough to win this level. The waits let the win panel appear and the claim pay
    // out before the counters are read.
    drive(fmt::format("source {} 12\n settle\n swap 3 2 2 2\n wait 12\n click wubWinPanel::Click\n wait 3",
                      levels));
    for (const auto& [key, stored] : raised) EXPECT_EQ(settings().getInt(key), stored) << key;
    for (const std::string& task : UserData::DB_ToDayCatTask())
        EXPECT_EQ(UserData::DB_CatTaskValue(task), kTop);

    // A win ends the losses in a row, so they go to the top only now.
    settings().setInt("losegame", kTop);
    // This time the swap leads to a loss. Closing the offer of more steps confirms it and brings
    // up the lose panel.
    drive(fmt::format(
        "source {} 2\n settle\n swap 3 2 2 2\n wait 5\n click LoseBuyStepPanel::ClickClose\n wait 1",
        levels));
    // The number is INT_MAX written out, since the script is plain text: one more loss has left
    // the counter at the top.
    drive(R"(expect /panels ["LosePanel"]
             expect-stored losegame 2147483647)");
}

}  // namespace
}  // namespace ostrel
