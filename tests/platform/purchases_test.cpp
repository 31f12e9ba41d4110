/*
 * Checks what a purchase or a watched video gives the player. Rewards are looked up by key in the
 * shop table, except for the coin banks, which pay out what they have saved. The host's store and
 * video are switched with `host` lines, and its payment messages are sent with `native` lines. The
 * coin totals count from the 2000 that a new player has.
 */
#include "platform/purchases.h"

#include "data/tables.h"
#include "home/rewards.h"
#include "platform/placements.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HotGift1Pane final : public BlankPanel {};
// Notes each key that reaches it, so that a test can tell a video handed to the panel from one
// that was ignored.
class FreeRewardPanel final : public BlankPanel, public VideoRewarded {
public:
    void onVideoWatched(std::string_view placementKey) override { watched.emplace_back(placementKey); }

    std::vector<std::string> watched;
};

using PurchasesTest = PanelsTest;

TEST_F(PurchasesTest, EveryColumnOfARowGrantsItsOwnThing) {
    writeTable("DataShop", "all|500|1|2|3|4|5|6|2|1|2|10|20|30|7|p|q");
    // The table is written first and the game relaunched after it, so that the new row is in use.
    relaunch();
    const int livesBefore = lives();
    PayManager::SendReward_ShopKey("all", false);

    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(UserData::WubLoveCount.get(), livesBefore + 2);
    // One half hour and two hours add up to 9000 seconds. The 10, 20 and 30 further along the row
    // are minutes, checked below as 600, 1200 and 1800 seconds.
    EXPECT_EQ(UserData::GetLoveInfinite(), 1800 + 2 * 3600);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(UserData::DB_PropsSkill(static_cast<PropsSkillType>(slot)), slot + 1);
        EXPECT_EQ(UserData::DB_PlayPropsSkill(static_cast<PlayPropsSkillType>(slot)), slot + 4);
        EXPECT_EQ(UserData::GetSkillTime(10 + slot), (slot + 1) * 600);
    }
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3), 7);
}

TEST_F(PurchasesTest, EveryShippedRowGrantsSomethingThatTheCardsCanShow) {
    for (const std::string& key : DataShop::keys()) {
        const RewardControl list = PayManager::GetRewardList(key);
        // buypigbk is the one key with an empty list, as its coins come from the bank's own count.
        // Entries of type 0 take up no card and are not counted against the slots.
        EXPECT_EQ(list.size() == 0, key == "buypigbk") << key;
        EXPECT_LE(list.size() - std::ranges::count(list.ltype, 0), RewardManager::kCardSlots) << key;
    }
}

TEST_F(PurchasesTest, AFailedPurchaseCanBeRetriedAndAClosedStoreIsSilent) {
    goHome();
    drive("host store closed");
    // A closed store makes Pay return false, and no panel opens. A purchase that fails later still
    // returns true here, since it did start, and the player hears of it from the error panel,
    // whose button buys the same thing again.
    EXPECT_FALSE(PayManager::Pay("Coin_2"));
    drive("wait 1\n expect /panels []\n host store fail");
    EXPECT_TRUE(PayManager::Pay("Coin_1"));
    drive(R"(wait 1
             expect-has /labels "The purchase did not go through."
             expect-stored Coin null
             host store ok
             click PayErrorPanel::clickrepay
             wait 1
             expect-stored Coin 3000
             expect-stored PayIsSuccess 1)");
}

TEST_F(PurchasesTest, BanksPayOnceAndUnknownKeysNothing) {
    enterLevel(3);
    drive("set pigbk 4700\n set JingZhuCoinCount 5000\n native payoksendreward nonsense\n wait 1");
    EXPECT_FALSE(PayManager::Pay("nonsense"));
    EXPECT_EQ(coins(), 2000);
    // The first bank adds its 4700 to 2000 and the second adds 6000 for a count of 5000. Both
    // counts go back to 0, so the same coins cannot be paid out twice.
    drive("native payoksendreward buypigbk\n wait 4\n expect-stored Coin 6700\n expect-stored pigbk 0");
    drive(
        "native payoksendreward JingZhu\n wait 4\n expect-stored Coin 12700\n expect-stored JingZhuCoinCount "
        "0");
}

TEST_F(PurchasesTest, BuyingAHotOfferEndsItAndClosesItsPopup) {
    MyUiManager::registerPanel<HotGift1Pane>();
    goHome();
    // The offer has to be running before it is bought, or the check that it has ended would prove
    // nothing.
    UserData::StartHot1();
    MyUiManager::OpenUI<HotGift1Pane>();
    drive("native payoksendreward HotSale1\n wait 1");
    EXPECT_THAT(panels(), IsEmpty());
    EXPECT_FALSE(UserData::DB_Hot1_OpenState());
    EXPECT_EQ(coins(), 3500);
}

TEST_F(PurchasesTest, OnlyTheLivesVideoPaysWithoutItsPanel) {
    MyUiManager::registerPanel<FreeRewardPanel>();
    goHome();
    auto& panel = MyUiManager::OpenUI<FreeRewardPanel>();
    // The first key arrives while the panel is open and is noted. The later ones come after it has
    // closed, and of those only FreeLive has an effect: it makes up for the three lives taken
    // away.
    PayManager::VideoCallBack("FreeReward3");
    panel.Close();
    UserData::DelLoveCount(3);
    for (const char* key :
         {"FreeReward4", "PLay", "WinAd", "LoseBuyStep", "StarBox", "AdFreeC_Skill", "a", "FreeLive"}) {
        PayManager::VideoCallBack(key);
    }
    EXPECT_THAT(panel.watched, ElementsAre("FreeReward3"));
    EXPECT_EQ(lives(), 5);
    drive("expect /loading false");
}

TEST_F(PurchasesTest, AVideoThatIsNotReadySaysSo) {
    goHome();
    drive("host video none");
    // The new run starts with the host already out of videos.
    relaunch();
    PayManager::ShowVideoAd(placement::kLives);
    EXPECT_THAT(labels(), Contains("The video is still loading..."));
}

}  // namespace
}  // namespace ostrel
