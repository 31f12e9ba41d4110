// What each way of hitting does to each family. The hit is played for real on an otherwise bare board, and
// its damage is read off as the single hits that the obstacle no longer needs.
#include <fmt/format.h>

#include <array>
#include <vector>

#include "obstacles/converters.h"
#include "obstacles/lightning.h"
#include "obstacles/obstacle_fixture.h"

namespace ostrel {
namespace {

enum Cause { kMatch, kWave, kColourBomb, kPlane, kHammer, kCannon, kCauses };

struct Family {
    const char* name;
    const char* cell;  // what each of its cells holds
    int side;
    const char* goal;  // met by exactly the hits below
    int hits;
    std::array<int, kCauses> damage;
    const char* tail = nullptr;  // a chain's body: three cells to the right
};

// The matches are red. The wave and the shot run along the obstacle's top row, and the hammer comes down on
// its last cell.
// clang-format off
constexpr Family kFamilies[] = {
    //                                                        match wave bomb plane hammer cannon
    {"crate",        "NMB4",           1, "NMB1:1",   4,  {1, 1, 1, 1, 1, 4}},
    {"red_crate",    "NMBA2",          1, "NMBMAX:1", 2,  {1, 1, 1, 1, 1, 2}},
    {"blue_crate",   "NMBC2",          1, "NMBMAX:1", 2,  {0, 1, 0, 1, 1, 2}},
    {"boulder",      "NST3",           1, "NST1:1",   3,  {0, 1, 0, 1, 1, 3}},
    {"sandcastle",   "MB2",            1, "MB:1",     2,  {1, 1, 1, 1, 1, 2}},
    {"coral",        "SJ1",            1, "SJ5:1",    5,  {1, 1, 1, 1, 1, 5}},
    {"conch",        "MFG3",           1, "MFG1:1",   3,  {1, 1, 1, 1, 1, 3}},
    {"egg",          "NJD",            1, "NJD:1",    1,  {1, 1, 1, 1, 1, 1}},
    {"helmet",       "NPIG",           1, "NPIG:1",   1,  {0, 1, 0, 1, 1, 1}},
    {"amphora",      "NHP2",           1, "NHP1:1",   2,  {1, 1, 1, 1, 1, 2}},
    {"gem",          "NBS2",           1, "NBS1:1",   2,  {1, 1, 1, 1, 1, 2}},
    {"anemone",      "NZHUA2",         1, "NZHUA1:1", 2,  {1, 1, 1, 1, 1, 2}},
    {"barrel",       "NZZ3",           1, "NZZ1:1",   3,  {1, 1, 1, 1, 1, 3}},
    {"oyster",       "NDL1",           1, "NDL1:1",   2,  {1, 1, 1, 1, 1, 2}},
    {"puffer",       "NYZ",            1, "NYZ:1",    1,  {1, 1, 1, 1, 1, 1}},
    {"doubloon",     "NGB",            1, "NGB:1",    1,  {1, 1, 1, 1, 1, 1}},
    {"fry",          "YU3",            1, "YU1:1",    3,  {1, 1, 1, 1, 1, 3}},
    {"gift",         "NFD",            1, "NFD:1",    2,  {1, 1, 1, 1, 1, 2}},
    {"basket",       "CM",             2, "CM:9",     9,  {1, 2, 1, 1, 1, 2}},
    {"cabinet",      "NPANZI",         2, "NPANZI:10", 11, {1, 2, 1, 1, 1, 11}},
    {"vault",        "NBQL",           2, "NBQL:6",   7,  {0, 1, 0, 1, 1, 1}},
    {"strongbox",    "NTM",            2, "NTM:1",    3,  {0, 1, 0, 1, 1, 3}},
    {"igloo",        "NNW",            2, "NNW:1",    5,  {1, 1, 1, 1, 1, 1}},
    {"seagrass",     "NCX",            2, "NCX:1",    3,  {1, 1, 1, 1, 1, 3}},
    {"keg",          "NBP",            2, "NBP:8",    8,  {1, 1, 1, 1, 1, 8}},
    {"shrine",       "NYS slots:BACD", 2, "NYS:4",    4,  {1, 1, 1, 1, 1, 1}},
    {"chest",        "NTGH",           2, "NTGH:4",   4,  {1, 1, 1, 1, 1, 2}},
    {"red_beacon",   "NCD1",           3, "NCD1:9",   9,  {1, 1, 1, 1, 1, 9}},
    {"blue_beacon",  "NCD3",           3, "NCD1:9",   9,  {0, 1, 0, 1, 1, 9}},
    {"sponge",       "NNT",            1, "NNT:1",    4,  {1, 1, 1, 1, 1, 4}},
    {"green_sponge", "NNT2",           1, "NNT:1",    4,  {1, 1, 1, 1, 1, 4}},
    {"sand_dollar",  "NBZ",            1, "NBZ:1",    1,  {1, 1, 1, 1, 1, 1}},
    {"clay_dollar",  "NBZ2",           1, "NBZ:1",    1,  {1, 1, 1, 1, 1, 1}},
    {"winch",        "NDJ4",           1, "NDJ1:1",   3,  {1, 2, 1, 1, 1, 3}, "NDJ0"},
    {"capstan",      "NXDJ4",          1, "NXDJ1:1",  3,  {0, 1, 0, 1, 1, 1}, "NXDJ0"},
    {"buoy",         "NE",             1, "NE:3",     3,  {1, 1, 1, 1, 1, 1}},
    {"whale",        "NGT",            1, "NGT:3",    3,  {1, 1, 1, 1, 1, 1}},
    {"binnacle",     "NFEID",          1, "NFEID:3",  3,  {0, 1, 0, 1, 1, 1}},
    {"porthole",     "NHDJ1",          1, "NHDJ1:1",  1,  {1, 1, 1, 1, 1, 1}},
    // These never go, so their damage is the charges that they hold. A shot makes the hat fire at once,
    // and a plane turns away from what is no goal.
    {"hat",          "NMAOZI",         1, "E:9",      0,  {1, 1, 1, 1, 1, 0}},
    {"vent",         "NNG",            1, "NNG:9",    0,  {1, 1, 1, 1, 1, 1}},
    {"seed_pod",     "NYC",            1, "NDC1:9",   0,  {1, 1, 1, 0, 1, 1}},
    {"eel",          "MQ",             1, "F:9",      0,  {1, 1, 1, 0, 1, 1}},
};
// clang-format on

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.cell;
}

constexpr Cell kAnchor{3, 3};

// Rock all around, so that nothing falls. The bomb in the corner keeps the board from being dead.
std::string levelFor(const Family& family, Cause cause) {
    std::vector<std::string> rows(8, "XXXXXXXX");
    const auto put = [&rows](Cell cell, char key) { rows.at(rows.size() - 1 - cell.row).at(cell.col) = key; };
    for (int down = 0; down < family.side; ++down) {
        for (int right = 0; right < family.side; ++right) put(kAnchor + Cell{-down, right}, 'b');
    }
    for (int right = 1; family.tail != nullptr && right <= 3; ++right) put(kAnchor + Cell{0, right}, 't');
    put({0, 7}, '*');
    if (cause == kMatch || cause == kColourBomb) {
        put({4, 3}, 'A');
        put({4, 2}, 'A');
        put({4, 1}, cause == kMatch ? 'C' : 'G');
        if (cause == kMatch) put({4, 0}, 'A');
    }
    if (cause == kWave) put({3, 0}, '-');
    if (cause == kPlane) put({6, 0}, '+');
    if (cause == kCannon) {
        rows.at(4).replace(0, 2, "cc");
        rows.at(1).replace(0, 4, "BCBB");
    }
    return fmt::format("goals {} NWK:1\nkey b {}\nkey t {}\nkey c NWJJB4 count:3\nboard\n {}", family.goal,
                       family.cell, family.tail != nullptr ? family.tail : "A", fmt::join(rows, "\n "));
}

class CausesTest : public ObstacleTest, public testing::WithParamInterface<Family> {
protected:
    void deliver(Cause cause) {
        const int last = GetParam().side - 1;
        SkillManager& specials = *SkillManager::insance;
        if (cause == kMatch) swap({4, 0}, {4, 1});
        if (cause == kWave) tap({3, 0});
        if (cause == kColourBomb) swap({4, 1}, {4, 2});
        if (cause == kPlane) tap({6, 0});
        if (cause == kHammer) specials.run(specials.Skill_PointRemove(piece(kAnchor + Cell{-last, last})));
        if (cause == kCannon) swap({6, 0}, {6, 1});
        wait(kLongEnough);
    }

    int damageDone() {
        const Family& family = GetParam();
        if (family.hits == 0) return charges(piece(kAnchor));
        int needed = 0;
        for (; !codeAt(kAnchor).empty() && goalLeft() > 0 && needed <= family.hits; ++needed) {
            blast(kAnchor);
            wait(kAnswerSeconds);
        }
        return family.hits - needed;
    }

private:
    static constexpr double kLongEnough = 7;
    static constexpr double kAnswerSeconds = 2.5;

    static int charges(const Obj& charged) {
        if (charged._obj_maozi) return charged._obj_maozi->number;
        if (charged.obj_MQ) return charged.obj_MQ->number;
        return (charged.objNG ? charged.objNG->index : charged.objYC->index) - 1;
    }
};

TEST_P(CausesTest, EachCauseDoesItsDamage) {
    std::array<int, kCauses> damage{};
    for (int cause = 0; cause < kCauses; ++cause) {
        play(levelFor(GetParam(), static_cast<Cause>(cause)));
        deliver(static_cast<Cause>(cause));
        damage.at(cause) = damageDone();
    }
    EXPECT_EQ(damage, GetParam().damage) << "match, wave, colour bomb, plane, hammer, cannon";
}

INSTANTIATE_TEST_SUITE_P(Families, CausesTest, testing::ValuesIn(kFamilies),
                         [](const auto& family) { return family.param.name; });

}  // namespace
}  // namespace ostrel
