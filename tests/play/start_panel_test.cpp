/*
 * Tests the panel from which a level is started: what starting costs, how booster slots are
 * chosen, locked and timed, and how the panel shares the screen with shops and offers. open()
 * brings up the map at a given level with the panel on it, and pressSlot() then works the slots.
 * Pressing play hands the choice on through static state such as playUsePropsList, adPlay and
 * playCrown, which the tests read back next to the stored lives and stocks.
 */
#include "play/panels/start_panel.h"

#include "board/level.h"
#include "data/level_counters.h"
#include "drive/on_screen.h"
#include "frame/kit/buttons.h"
#include "play/level_play.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using enum PlayPropsSkillType;

// Empty panels with the shops' names: a test that registers one can see that the shop was asked
// for, and with which arguments.
class BuyLovePanelUI final : public BlankPanel {};
class BuySkillPanel final : public BlankPanel {};

class StartPanelTest : public PanelsTest {
protected:
    void open(int level) {
        goHome(level);
        MyUiManager::OpenUI<PlayPanel>();
        // Gives the panel time to come in before a slot or button is pressed.
        wait(0.5);
    }
    // In the order of the slots, so the first number belongs to slot 1.
    static std::vector<int> stocks() {
        return {UserData::DB_PlayPropsSkill(PlayPropsSkill_0), UserData::DB_PlayPropsSkill(PlayPropsSkill_1),
                UserData::DB_PlayPropsSkill(PlayPropsSkill_2)};
    }
    // Slots share one handler name, so the number, counted from 1, tells which of them is clicked.
    void pressSlot(int number) { drive(fmt::format("click PlayPropsItem::OnPointerClick {}", number)); }
};

TEST_F(StartPanelTest, PlayTakesOneLifeAndTheSelectedBoostersEvenWhenTappedTwice) {
    drive("set PlayPropsSkill0 2\n set PlayPropsSkill1 2\n set PlayPropsSkill2 2\n set CrownNumber 1");
    open(22);
    // A second press takes a choice back. Slot 2 is pressed twice and ends up unselected, so its
    // stock stays at 2 while the other two fall to 1.
    for (const int slot : {3, 2, 1, 2}) pressSlot(slot);
    const int livesBefore = lives();

    drive("click PlayPanel::ClickPlay");
    // The second tap must be refused while the first is starting the level, otherwise it would
    // cost another life and more boosters.
    refusal("click PlayPanel::ClickPlay");
    EXPECT_EQ(lives(), livesBefore - 1);
    EXPECT_THAT(stocks(), ElementsAre(1, 2, 1));
    EXPECT_THAT(*DataManager::playUsePropsList, ElementsAre(PlayPropsSkill_0, PlayPropsSkill_2));
    EXPECT_TRUE(*GameManager::playCrown);
}

TEST_F(StartPanelTest, ADamagedLevelApologisesGoesHomeAndGivesBackJustWhatItCost) {
    // Text that does not parse as a level, so loading fails only after the price has been paid.
    writeAsset("lc/l_12.data", "not a level");
    drive("set PlayPropsSkill0 1");
    // Leaves room below the full count, so that a life too many in the refund would show.
    UserData::DelLoveCount(2);
    const int livesBefore = lives();
    // ClickPlay costs a life and ClickPlay_Ads does not. Both must end with the same number, so
    // only what was really taken may be given back.
    for (const std::string_view button : {"ClickPlay", "ClickPlay_Ads"}) {
        SCOPED_TRACE(button);
        open(12);
        pressSlot(1);
        drive(fmt::format("click PlayPanel::{}", button));
        while (currentScene() != "ZorvexGame" && gameSeconds() < 60) driver.runFrames();
        drive("wait 0.3\n expect-has /labels \"This level cannot be opened.\"\n key Escape\n wait 4");
        // The failed load reports an error naming the asset, and the test has to expect it.
        expectError("lc/l_12.data");
        EXPECT_EQ(currentScene(), "ZorvexMap");
        EXPECT_EQ(lives(), livesBefore);
        EXPECT_THAT(stocks(), ElementsAre(1, 0, 0));
    }
}

TEST_F(StartPanelTest, WithoutALifeOnlyTheVideoStartsTheLevel) {
    MyUiManager::registerPanel<BuyLovePanelUI>();
    drive("set PlayPropsSkill0 1");
    open(12);
    // Taken after the panel has opened, so it is the press on play that must notice there are none
    // left.
    UserData::DelLoveCount(lives());
    LevelManager::hd100 = true;
    pressSlot(1);

    // The refused start opens the lives shop, does not begin loading and leaves the selected
    // booster in stock.
    drive("click PlayPanel::ClickPlay\n expect /loading false\n expect-has /panels BuyLovePanelUI");
    EXPECT_THAT(stocks(), ElementsAre(1, 0, 0));

    // The selection outlasts the shop.
    MyUiManager::CloseUI<BuyLovePanelUI>();
    // The video replaces the life, not the booster: slot 1 is used up without being selected
    // again, and hd100 is cleared.
    drive("click PlayPanel::ClickPlay_Ads\n wait 0.6\n expect /loading true");
    EXPECT_EQ(lives(), 0);
    EXPECT_THAT(stocks(), ElementsAre(0, 0, 0));
    EXPECT_TRUE(*DataManager::adPlay);
    EXPECT_FALSE(*LevelManager::hd100);
}

TEST_F(StartPanelTest, SlotsAreLockedUntilLevelElevenWhichGivesOneOfEachOnce) {
    open(10);
    // A locked slot does nothing at all. It must not open the shop either, as an empty unlocked
    // slot would.
    pressSlot(1);
    EXPECT_THAT(panels(), ElementsAre("PlayPanel"));

    open(11);
    EXPECT_THAT(stocks(), ElementsAre(1, 1, 1));
    // Until the introduction is closed through its mask, play cannot be pressed.
    refusal("click PlayPanel::ClickPlay");
    drive("click PlayPanel::CloseMask\n expect-has /labels \"Select boosters\"");

    // On the second visit the stocks stay at one each and the introduction does not come back.
    open(11);
    EXPECT_THAT(stocks(), ElementsAre(1, 1, 1));
    EXPECT_THAT(buttons(), Not(Contains("PlayPanel::CloseMask")));
}

TEST_F(StartPanelTest, AnEmptySlotOpensTheShopAndATimedOneCountsDown) {
    MyUiManager::registerPanel<BuySkillPanel>();
    goHome(12);
    // The times are in minutes: 62 show as 01:01:59 a moment later, and 1 as 00:59, without hours.
    // Neither slot has any stock.
    UserData::addTimeSkill(10, 62);
    UserData::addTimeSkill(11, 1);
    MyUiManager::OpenUI<PlayPanel>();
    EXPECT_THAT(labels(), IsSupersetOf({"01:01:59", "00:59"}));
    // While its time runs, slot 2 counts as filled and a press does not lead to the shop.
    pressSlot(2);
    EXPECT_THAT(panels(), ElementsAre("PlayPanel"));

    wait(61);
    pressSlot(2);
    // The minute is over, so the same press now opens the shop, with the booster of that slot as
    // its first argument.
    EXPECT_EQ(MyUiManager::GetUI<BuySkillPanel>()->arguments.get<RewardType>(0), RewardType::Reward05);
}

TEST_F(StartPanelTest, LevelsEndingInFiveAndNineAreMarkedFromNineteen) {
    // 9 and 15 have the right endings but come before 19, so they stay unmarked. 19 is very hard,
    // 25 is hard, and 20 has neither ending.
    for (const auto& [level, hard, veryHard] :
         {std::tuple{9, 0, 0}, {15, 0, 0}, {19, 0, 1}, {20, 0, 0}, {25, 1, 0}}) {
        open(level);
        const std::vector<std::string> shown = labels();
        EXPECT_EQ(std::ranges::count(shown, "Hard"), hard) << level;
        EXPECT_EQ(std::ranges::count(shown, "Very hard"), veryHard) << level;
    }
}

TEST_F(StartPanelTest, TheCrownMetersQuestionMarkIsAButtonAsLargeAsAnyOther) {
    open(22);
    std::vector<Ref<Label>> marks = findVisible<Label>();
    std::erase_if(marks, [](const Ref<Label>& label) { return label->text() != "?"; });
    ASSERT_EQ(marks.size(), 1U);
    // Climbs from the label to the nearest node with a Slab, the button's body. The handler check
    // then makes sure that this is the help button and not a larger one around it.
    const Node* button = &marks.front()->node();
    while (button != nullptr && button->get<kit::Slab>() == nullptr) button = button->parent();
    ASSERT_NE(button, nullptr) << "the question mark is not on a button of its own";
    EXPECT_THAT(button->require<ButtonAnimation>().handlers(),
                Contains(testing::Field(&ClickHandler::name, "VictoryGift::ClickHelp")));
    // A button that is not visible has no area; the empty Rect makes its size zero and fails the
    // check below.
    const Vec2 size = visibleArea(*button).value_or(Rect{}).size();
    EXPECT_GE(std::min(size.x, size.y), kit::kSmallestTarget);
}

TEST_F(StartPanelTest, TheArrowsTurnTheOffersUntilNoAdsIsBought) {
    open(17);
    // One arrow turns from the no-ads offer to the video button and the other turns back. Once
    // no-ads is bought there is nothing left to turn, so the arrows go and the video button stays.
    drive(R"(expect-has /buttons PlayPanel::clicknoads
             expect-lacks /buttons PlayPanel::ClickPlay_Ads
             click PlayPanel::clickadd_1
             expect-has /buttons PlayPanel::ClickPlay_Ads
             click PlayPanel::clickadd1
             expect-has /buttons PlayPanel::clicknoads
             native payoksendreward noads
             expect-lacks /buttons PlayPanel::clicknoads
             expect-lacks /buttons PlayPanel::clickadd1
             expect-has /buttons PlayPanel::ClickPlay_Ads)");
}

TEST_F(StartPanelTest, TheBackKeyInALevelClosesWhatCoversItAndThenGoesHome) {
    enterLevel(3);
    MyUiManager::OpenUI<PlayPanel>();
    // Opened in this order, BuyGoldPanel lies on top. Each press of the back key takes away just
    // the topmost cover, so three presses lead back to the start panel.
    for (const char* cover : {"HotGift1Pane", "BuyLovePanelUI", "BuyGoldPanel"})
        MyUiManager::OpenUIWindow(cover);
    drive(R"(key Escape
             wait 0.5
             expect-lacks /panels BuyGoldPanel
             key Escape
             wait 0.5
             key Escape
             wait 0.5
             expect /panels ["PlayPanel"]
             expect /loading false)");
    // With nothing left on the start panel, the fourth press leaves the level for the map.
    drive("key Escape\n wait 2\n expect /scene ZorvexMap\n expect /panels []");
}

}  // namespace
}  // namespace ostrel
