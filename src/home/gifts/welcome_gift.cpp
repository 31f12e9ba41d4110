/*
 * Offers a returning player a gift that grows with the time away. onWake takes the present time
 * and the stored time of the last visit, onStart turns the gap into a tier from 1 to 3 or hides
 * the node, and SetReard builds the dialog. The tier stays in tempindex, so the rows on show and
 * the reward that clickclaim sends come from the same list.
 */
#include "home/gifts/welcome_gift.h"

#include <algorithm>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/home_screen.h"
#include "home/rewards.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

constexpr int kFirstLevel = 21;
constexpr std::int64_t kDay = 86'400;
// Each tier is for an absence longer than this.
constexpr std::array kTierAbsences{kDay, 3 * kDay, 7 * kDay};
constexpr float kLinePitch = 138;

std::string rowOfTier(int tier) {
    return fmt::format("welcome{}", tier);
}

// The lowest tier that holds a reward of that type.
int firstTierWith(int type) {
    int tier = 1;
    // The last tier is not looked up: if neither lower one has the type, the loop ends with 3.
    while (tier < std::ssize(kTierAbsences) &&
           std::ranges::count(PayManager::GetRewardList(rowOfTier(tier)).ltype, type) == 0) {
        ++tier;
    }
    return tier;
}

}  // namespace

void welcome::onWake() {
    itime = TarviSDK::GetNowTime();
    lasttime = LevelSceneUI::kLastVisit.get();
}

void welcome::onStart() {
    // Widened first, so that the subtraction cannot overflow an int. A clock set back gives a
    // negative absence, which passes no threshold.
    const std::int64_t absence = std::int64_t{itime} - lasttime;
    // The count serves as the tier because the thresholds rise: four days exceed two of them and
    // give tier 2, while exactly one day gives 0.
    const auto tier = std::ranges::count_if(kTierAbsences, [absence](auto least) { return absence > least; });
    if (tier > 0 && UserData::DB_PassLevel.get() >= kFirstLevel) {
        SetReard(static_cast<int>(tier));
    } else {
        node().setActive(false);
    }
}

// Built only now, as most visits have no gift.
void welcome::SetReard(int tier) {
    logInfo("SetReard = {}", tier);
    tempindex = tier;
    // Half the page's height, 353 for tier 2. Each tier adds one row's height, so the last row is
    // centred 242 above the bottom edge at any tier.
    const float top = 215 + static_cast<float>(tier) * kLinePitch / 2;
    kit::dimmer(node());
    const kit::Dialog dialog = kit::dialogFrame(node(), {.title = "Welcome back!", .page = {544, 2 * top}});
    kit::popIn(dialog.frame);

    Node& sea = kit::image(dialog.page, "panels/sea_calm", {0, top - 134}, {496, 220}).node();
    sea.addChild("Octopus", {-128, -78}).setScale(0.72f).add<Skeleton>("octopus").play("cheer", true);
    Node& speech = kit::card(sea, {104, 14}, {250, 132}, kit::Card::Speech);
    kit::caption(speech, "We missed you! This is for you.", {0, 4}, {214, 104}, kit::ink(28));

    for (int line = 1; line <= tier; ++line) {
        addLine(dialog.page, line, top - 188 - static_cast<float>(line) * kLinePitch);
    }
    kit::button(dialog.page, {0, 88 - top}, {.size = {380, 116}, .caption = "Claim"},
                ON_CLICK(welcome::clickclaim));
}

// Each line shows what its tier adds to the one before.
void welcome::addLine(Node& page, int line, float y) const {
    const RewardControl gift = PayManager::GetRewardList(rowOfTier(tempindex));
    RewardControl shown;
    for (int i = 0; i < gift.size(); ++i) {
        if (firstTierWith(gift.ltype[i]) == line) shown.Add(gift.ltype[i], gift.lnum[i]);
    }
    Node& card = kit::card(page, {0, y}, {496, kLinePitch - 8});
    for (int i = 0; i < shown.size(); ++i) {
        kit::rewardIcon(card, {kit::spread(i, shown.size(), 170), 4}, 108)
            .show(shown.typeAt(i), shown.lnum[i]);
    }
}

void welcome::clickclaim() {
    AudioManage::Bt();
    logInfo("clickclaim = {}", tempindex);
    TarviSDK::clog("welcome", tempindex);
    PayManager::SendReward_ShopKey(rowOfTier(tempindex), true);
    node().setActive(false);
}

}  // namespace ostrel
