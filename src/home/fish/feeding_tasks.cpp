/*
 * Shows each feeding task as a row and pays its prizes. A row reads its whole state from the save
 * in init(), which runs when the panel is shown, after a claim and when the countdown ends. A
 * change to a task's counter or claim therefore needs only a call of init() to bring the row up to
 * date.
 */
#include "home/fish/feeding_tasks.h"

#include <algorithm>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/fish/tank.h"
#include "home/home_screen.h"
#include "home/rewards.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

// Runs from 86400 at midnight down to 1: at 23:59:50 the day is 86390 seconds old and 10 remain.
int secondsToMidnight() {
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    return kSecondsPerDay - static_cast<int>(localMilliseconds() / 1000 % kSecondsPerDay);
}

}  // namespace

void fishrenwu::layOut() {
    constexpr Vec2 kStateAt{176, -42};
    constexpr Vec2 kStateSize{184, kit::kSmallestSlab};
    constexpr float kPrizesY = 50;
    renwutitle = kit::label(node(), {-92, 46}, {340, 60}, kit::ink(34, Align::Left));
    const kit::Bar bar = kit::progressBar(node(), {-98, kStateAt.y}, {330, 44}, kit::Hue::Green);
    LineImage = bar.fill;
    lineText = bar.label;

    const RewardControl prizes = PayManager::GetRewardList(task_.rewardRow);
    for (int i = 0; i < prizes.size(); ++i) {
        kit::rewardIcon(node(), {kStateAt.x + kit::spread(i, prizes.size(), 88), kPrizesY}, 76)
            .show(prizes.typeAt(i), prizes.lnum[i]);
    }

    const kit::ButtonLook claim{.size = kStateSize, .caption = "Claim"};
    // ok, no and claimed_ share one place, and init() shows exactly one of them.
    ok = kit::breathe(kit::button(node(), kStateAt, claim, ON_CLICK(fishrenwu::clickR)).node());
    kit::Slab& notYet = kit::button(node(), kStateAt, claim, {});
    notYet.setAvailable(false);
    no = notYet.node();
    const kit::Counter countdown = kit::counter(node(), "ui/clock", kStateAt + Vec2{8, 0}, 178);
    claimed_ = countdown.node;
    BtCliamText = countdown.label;
}

void fishrenwu::init() {
    const int target = task_.target;
    // The cap keeps text and bar at full, so 7 feedings for a target of 5 show as 5/5.
    const int progress = std::min(task_.feedings(), target);
    const bool claimed = task_.claimedToday();
    renwutitle->setText(translate("Feed * times", fmt::format("<color=#FF0089>{}</color>", target)));
    LineImage->fillAmount = static_cast<float>(progress) / static_cast<float>(target);
    lineText->setText(fmt::format("{}/{}", progress, target));
    ok->setActive(task_.claimable());
    no->setActive(!claimed && progress < target);
    claimed_->setActive(claimed);
    // init() can run again while a countdown is going, and two would write to the same label.
    stopRoutines();
    if (claimed) run(countDownToMidnight());
}

Routine fishrenwu::countDownToMidnight() {
    // The claim's key holds the day, so this fails once the day changes, and init() then shows the
    // row unclaimed.
    while (task_.claimedToday()) {
        BtCliamText->setText(kit::hoursText(secondsToMidnight()));
        co_await seconds(1);
    }
    init();
}

void fishrenwu::clickR() {
    AudioManage::Bt();
    if (!task_.claimable()) return;
    // Marked before the prizes are sent, so a further press fails the test above.
    task_.markClaimed();
    init();
    PayManager::SendReward_ShopKey(task_.rewardRow, true);
    LevelSceneUI::instance->fishrenwuhongdianCheck();
}

void RenwuPanel::layOut() {
    Node& page =
        kit::dialog(*this,
                    {.title = "Feeding tasks", .page = {600, 780}, .close = ON_CLICK(RenwuPanel::Close)})
            .page;
    // The rows stand at 272, 72 and -128; each is 192 high, which leaves gaps of 8.
    float y = 272;
    for (const FeedingTask& task : kFeedingTasks) {
        auto& row = kit::card(page, {0, y}, {564, 192}).add<fishrenwu>(task);
        row.layOut();
        Myfishrenwu.emplace_back(row);
        y -= 200;
    }
    kit::button(page, {0, -306},
                {.hue = kit::Hue::Teal, .size = {380, 116}, .caption = "Feed", .icon = "home/fish_food"},
                ON_CLICK(RenwuPanel::clickweiyu));
}

void RenwuPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    for (const Ref<fishrenwu>& row : Myfishrenwu) row->init();
}

void RenwuPanel::clickweiyu() {
    Close();
    AudioManage::Bt();
    Fish::instance->goweiyu();
}

}  // namespace ostrel
