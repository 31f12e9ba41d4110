/*
 * Shows the win streak as a crown, a bar and three prizes, and plays its change. addTo() builds
 * the parts without a state. MyStart() then compares the stored streak with the one last shown,
 * draws a starting point and lets creep() move the bar to its end, where the crown, count and
 * prizes catch up.
 */
#include "play/crown_meter.h"

#include <algorithm>
#include <array>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "play/panels/crown_help_panel.h"
#include "play/streak_tray.h"
#include "resolution/flights.h"

namespace ostrel {

namespace {

constexpr std::array kFills{0.0f, 0.36f, 0.665f, 1.0f};  // by crowns
constexpr float kRiseStep = 0.02f;
constexpr float kFallStep = -0.04f;
constexpr float kCreepDelay = 0.1f;
constexpr float kCreepInterval = 0.02f;

constexpr Vec2 kBarAt{62, -46};
constexpr Vec2 kBarSize{256, 44};

// A streak outside 0 to 3 is drawn as the nearest of these, which also keeps kFills.at() in range.
int shownCrowns(int crowns) {
    return std::clamp(crowns, 0, VictoryGift::kMostCrowns);
}

float fillOf(int crowns) {
    return kFills.at(shownCrowns(crowns));
}

}  // namespace

VictoryGift& VictoryGift::addTo(Node& parent, Vec2 at) {
    Node& root = parent.addChild("Crowns", at);
    auto& meter = root.add<VictoryGift>();
    constexpr Vec2 kCrownAt{-152, 4};
    constexpr float kCrownSize = 164;
    meter.glow_ = kit::rays(root, kCrownAt, 220);
    // The crown opens the help as well as the button that offers it.
    Node& help =
        kit::pressable(root, kCrownAt, {kCrownSize, kCrownSize}, ON_CLICK_OF(meter, VictoryGift::ClickHelp));
    // The bob moves a group around the crown, which leaves the crown's own node free for the bump
    // in creep().
    meter.crown_ = kit::icon(kit::bob(kit::group(help), 4), {}, {}, kCrownSize);

    const kit::Bar bar = kit::progressBar(root, kBarAt, kBarSize);
    meter.Line_ = bar.fill;
    meter.linetext_ = bar.label;
    for (int crowns = 1; crowns <= kMostCrowns; ++crowns) {
        // Centres the prize 6 to the left of where the bar ends for that many crowns: for one, 62
        // + (0.36 - 0.5) * 256 - 6 is about 20.
        const Vec2 mark{kBarAt.x + (fillOf(crowns) - 0.5f) * kBarSize.x - 6, 22};
        Node& well = kit::card(root, mark, {100, 100}, kit::Card::Deep).setScale(0.74f);
        meter.prizes_.emplace_back(kit::icon(well, FlyGeneration::iconOf(kStreakPieces[crowns - 1]), {}, 88));
    }
    // At the crown's shoulder, clear of the first prize and inside the window.
    constexpr Vec2 kHelpAt{-78, 54};
    Node& ask = kit::button(root, kHelpAt,
                            {.hue = kit::Hue::Violet,
                             .size = {kit::kSmallestRound, kit::kSmallestRound},
                             .shape = kit::Shape::Round},
                            ON_CLICK_OF(meter, VictoryGift::ClickHelp))
                    .node();
    kit::label(ask, {0, 5}, {60, 70}, kit::outlined(52, kit::Hue::Violet), "?");
    return meter;
}

Picture VictoryGift::crownPicture(int crowns) {
    return Picture(fmt::format("streak/crown_{}", shownCrowns(crowns)));
}

void VictoryGift::MyStart() {
    const int crowns = UserData::DB_WubCrownNumber.get();
    const int shown = UserData::DB_WubCrownNumberState.get();
    // Stored before the animation, so a change plays once even if the panel closes halfway.
    UserData::DB_WubCrownNumberState.set(crowns);
    if (shown < crowns) {
        // Starts one crown short however far the streak has risen. From 1 to 2 the bar creeps from
        // 0.36 to 0.665 in sixteen steps, the last one cut short.
        setdata(crowns - 1);
        run(creep(kRiseStep));
        AudioManage::PlayME("ui_win_crown");
    } else if (shown > crowns) {
        // A streak that drops from 3 to 0 likewise starts at one crown and falls from 0.36 to
        // empty.
        setdata(crowns + 1);
        run(creep(kFallStep));
    } else {
        setdata(crowns);
    }
}

void VictoryGift::ClickHelp() {
    AudioManage::Bt();
    MyUiManager::OpenUI<VictoryGiftPanel>();
}

void VictoryGift::setdata(int crowns) {
    showCount(crowns);
    Line_->fillAmount = fillOf(crowns);
}

void VictoryGift::showCount(int crowns) {
    crown_->picture = crownPicture(crowns);
    glow_->setActive(crowns > 0);
    linetext_->setText(fmt::format("{}/{}", shownCrowns(crowns), kMostCrowns));
    for (int i = 0; i < kMostCrowns; ++i) prizes_[i]->colour = i < crowns ? kWhite : rgb(0x7f9cc4, 0.55f);
}

// Moves the bar to the stored streak, by so much at a time.
Routine VictoryGift::creep(float step) {
    co_await seconds(kCreepDelay);
    const int crowns = UserData::DB_WubCrownNumber.get();
    const float target = fillOf(crowns);
    // The product is positive while the target lies ahead in the direction of the step, so one
    // test serves rising and falling.
    while ((target - Line_->fillAmount) * step > 0) {
        const float next = Line_->fillAmount + step;
        Line_->fillAmount = step > 0 ? std::min(next, target) : std::max(next, target);
        co_await seconds(kCreepInterval);
    }
    showCount(crowns);
    // Past three crowns there is no further prize to light, and crowns - 1 would run off the end
    // of prizes_.
    if (step < 0 || crowns < 1 || crowns > kMostCrowns) co_return;
    kit::bump(crown_->node());
    kit::sparkleBurst(prizes_.at(crowns - 1)->node(), {}, 100);
}

}  // namespace ostrel
