/*
 * Replaces the whole content of the settings with one of three prepared saves. The fixed keys come
 * from a table with one column for each non-empty save, and the numbered booster keys are built in
 * loops. Everything is committed once at the end, and a fresh save is simply the erased settings.
 */
#include "drive/sample_saves.h"

#include "data/kinds.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"

namespace ostrel {
namespace {

struct Entry {
    std::string_view key;
    int middle;
    int late;
};

// Each row gives one key its value in both saves: `Coin` becomes 1500 in the middle save and
// 250000 in the late one. A key that is left out stays absent, so the game sees its own default.
constexpr Entry kEntries[] = {
    {"fishgame", 1, 1},
    {"PassLevel", 57, 1898},
    {"SelectLevel", 57, 1898},
    {"GameDayCount", 6, 401},
    {"Coin", 1500, 250'000},
    {"NewStar", 30, 1700},
    {"FishCoin", 900, 90'000},
    {"CatFoodCount", 12, 4000},
    {"StarBoxCount", 18, 44},
    {"LevelBoxNumber", 9, 10},
    {"KeyBoxCount", 9, 10},
    {"SignNumber", 2, 6},
    {"pigbk", 4000, 9900},
    {"JingZhuCoinCount", 3000, 6000},
    {"CrownNumber", 1, 3},
    {"myhdlevelindex", 3, 298},
    {"PlayPropsSkill_OpenState", 1, 1},
};

constexpr PropsSkillType kBoosters[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                        PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
constexpr int kStartBoosterKinds = 3;

}  // namespace

void writeSampleSave(Settings& settings, SampleSave save) {
    // Erasing comes first, so that no key of an earlier save survives beside the new ones.
    settings.eraseAll();
    if (save != SampleSave::Fresh) {
        const bool late = save == SampleSave::Late;
        for (const Entry& entry : kEntries) settings.setInt(entry.key, late ? entry.late : entry.middle);
        const int stock = late ? 40 : 2;
        for (const PropsSkillType booster : kBoosters) {
            // The enum's number becomes part of the key, so renumbering PropsSkillType would
            // change which keys are written.
            const int kind = static_cast<int>(booster);
            settings.setInt(fmt::format("PropsSkill{}", kind), stock);
            settings.setInt(fmt::format("PropsSkill_OpenState{}", kind), 1);
            settings.setInt(fmt::format("PropsSkill_OpenState_UI{}", kind), 1);
        }
        for (int kind = 0; kind < kStartBoosterKinds; ++kind)
            settings.setInt(fmt::format("PlayPropsSkill{}", kind), stock);
    }
    settings.commit();
}

}  // namespace ostrel
