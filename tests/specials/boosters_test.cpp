/*
 * Checks the boosters under the board: three that are aimed at a cell and clear cells in a fixed
 * order, and the shuffle, which asks for confirmation first. A test puts boosters in stock through
 * UserData before the level starts, presses the button as a player would, taps a cell and watches
 * which pieces leave and when. Stock, button and move count then show what it cost.
 */
#include "data/user_data.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "specials/booster_bar.h"
#include "specials/firing_fixture.h"

namespace ostrel {
namespace {

constexpr auto kHammer = PropsSkillType::PropsSkill_0;
constexpr auto kAnchor = PropsSkillType::PropsSkill_1;
constexpr auto kTorpedo = PropsSkillType::PropsSkill_2;
constexpr auto kShuffle = PropsSkillType::PropsSkill_3;

class Boosters : public FiringTest {
protected:
    static void give(PropsSkillType type, int count) { UserData::DB_PropsSkill(type, true, count); }
    static int stock(PropsSkillType type) { return UserData::DB_PropsSkill(type); }
    // The shuffle is in place 3 whatever its enumerator's value; the others stand at theirs. The
    // click command counts buttons from one, hence the 1 that press adds.
    static int placeOf(PropsSkillType type) { return type == kShuffle ? 3 : static_cast<int>(type); }
    static PropsSkill& button(PropsSkillType type) {
        return *GameUI::instance->propsSkills.at(placeOf(type));
    }

    void press(PropsSkillType type) {
        drive(fmt::format("click PropsSkill::ClickPropsSkill {}", placeOf(type) + 1));
    }
    void confirmShuffle() {
        press(kShuffle);
        drive("wait 0.6\nclick Skill4Panel::ClickOKUseSKill");
    }
};

TEST_F(Boosters, EachClearsItsCellsInOrderAndCostsOneBoosterButNoMove) {
    const Cell touched{4, 2};
    // The torpedo clears row 4 from left to right and the anchor column 2 from the top down, both
    // leaving the touched cell for last. Departures are 5 apart, so the ninth comes 40 after the
    // first, well within the 55 watched.
    const std::vector<std::pair<PropsSkillType, std::vector<Cell>>> cases{
        {kHammer, {touched}},
        {kTorpedo, {{4, 0}, {4, 1}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, touched}},
        {kAnchor, {{8, 2}, {7, 2}, {6, 2}, {5, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, touched}}};
    for (const auto& [type, order] : cases) {
        give(type, 2);
        playCalm({{{8, 8}, '-'}});
        const int moves = movesLeft();
        press(type);
        tap(touched);
        const Departures gone = watch(55);
        ASSERT_EQ(gone.size(), order.size());
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_EQ(gone.at(order[i]) - gone.at(order[i - 1]), 5);
        expectRedsCreditedOnce();
        EXPECT_EQ(stock(type), 1);
        EXPECT_EQ(button(type).countText->text(), "1");
        EXPECT_EQ(movesLeft(), moves);
    }
}

TEST_F(Boosters, AButtonIsLockedFreeStockedOrEmpty) {
    UserData::DB_PassLevel.set(14);
    give(kShuffle, 2);
    playCalm({{{8, 8}, '-'}}, "level 14");
    // On level 14 the hammer is open but out of stock, the torpedo is free, and the anchor stays
    // locked until 17.
    EXPECT_TRUE(button(kHammer).addObj->active());
    EXPECT_TRUE(button(kTorpedo).unObj->active());
    EXPECT_TRUE(button(kAnchor).lockObj->active());
    EXPECT_EQ(button(kAnchor).lvText->text(), "Lv.17");
    EXPECT_FALSE(button(kShuffle).lockObj->active()) << "owning one opens it early";

    press(kAnchor);
    EXPECT_FALSE(GameUI::instance->propsSkillReadyIng);
    press(kTorpedo);
    tap({0, 0});
    EXPECT_EQ(watch(55).size(), 9U) << "free on the level that introduces it";
}

TEST_F(Boosters, OnlyOneIsArmedAndASecondPressDisarmsIt) {
    give(kHammer, 1);
    give(kAnchor, 1);
    playCalm({{{8, 8}, '-'}});
    press(kHammer);
    press(kAnchor);
    EXPECT_FALSE(button(kHammer).fx_Obj->active());
    EXPECT_TRUE(button(kAnchor).fx_Obj->active());
    EXPECT_EQ(GameUI::instance->propsSkillBG->titletext->text(), "Anchor");
    wait(0.5);
    press(kAnchor);
    // The anchor had taken over from the hammer, and its second press leaves nothing armed, so
    // this tap clears nothing and costs nothing.
    tap({4, 4});
    EXPECT_TRUE(watch(60).empty());
    EXPECT_EQ(stock(kAnchor), 1);
}

TEST_F(Boosters, TheShuffleWaitsForAQuietBoardAndIsPaidForWhenItRuns) {
    give(kShuffle, 2);
    playCalm({{{8, 8}, '-'}, {{0, 0}, '*'}});
    // The bomb keeps the board busy while the shuffle is confirmed, so the stock is still 2 right
    // after. It drops to 1 once the board has come to rest.
    fire({0, 0});
    confirmShuffle();
    EXPECT_EQ(stock(kShuffle), 2);
    wait(1);
    settle();
    EXPECT_EQ(stock(kShuffle), 1);
    EXPECT_EQ(button(kShuffle).countText->text(), "1");
}

TEST_F(Boosters, AShuffleThatHasNoRoomCostsNothingAndLosesNothing) {
    give(kShuffle, 1);
    // Three different colours and one special piece on four cells: no order of them makes a line.
    play("board\n  A-\n  BC");
    confirmShuffle();
    wait(2);
    EXPECT_EQ(stock(kShuffle), 1);
    EXPECT_FALSE(GameUI::instance->isLost);
    settle();
}

}  // namespace
}  // namespace ostrel
