/*
 * Checks the resource manifest against the pictures that exist, and how the lookups treat an index
 * out of range: lit pieces fall back to the last one, the others throw.
 */
#include "frame/resources.h"

#include <set>

#include "frame/kit/widgets.h"
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using Resources = EngineTest;

TEST_F(Resources, TheManifestNamesEachIndexOnceAndOnlyPicturesThatExist) {
    std::set<std::pair<ResourceList, int>> seen;
    for (const ManifestRow& row : resourceManifest()) {
        EXPECT_TRUE(seen.emplace(row.list, row.index).second) << row.name;
        // Lists declared before obj_Anims hold pictures, so the order of the enum matters here. A
        // row without a name is let through.
        const bool isPicture = row.list < ResourceList::obj_Anims && !row.name.empty();
        EXPECT_TRUE(!isPicture || Picture::exists(row.name)) << row.name;
    }
}

TEST_F(Resources, OnlyTheLitPiecesForgiveAnIndexPastTheEnd) {
    EXPECT_EQ(MyResources::GetObjImg_Light(9999),
              MyResources::objlightSprites[MyResources::objlightSprites.size() - 1]);
    EXPECT_THROW(MyResources::GetObjImg(9999), Error);
    EXPECT_THROW(MyResources::GetObjImg(-1), Error);
}

TEST_F(Resources, BoostersAndRewardsShowAsWhatTheyAre) {
    EXPECT_EQ(MyResources::GetRewardPropsSkillSprite(PropsSkillType::PropsSkill_3).name(),
              "ui/booster_shuffle");
    // A value with no booster gives an empty picture and no error.
    EXPECT_FALSE(MyResources::GetRewardPropsSkillSprite(static_cast<PropsSkillType>(3)));
    EXPECT_EQ(kit::rewardAmount(RewardType::Reward08, 1), "30m");
    // This reward counts in half hours: 4 * 30 minutes = 2h.
    EXPECT_EQ(kit::rewardAmount(RewardType::Reward08, 4), "2h");
    EXPECT_EQ(kit::rewardAmount(RewardType::Reward07, 2), "x2");
}

}  // namespace
}  // namespace ostrel
