/*
 * Builds a ribbon with the level's goals to the left of the board, sweeps it to the middle, and
 * later sweeps it out to the right and destroys it. The goals come from the display, so its goal
 * items have to be filled in before arrive is called. arrive keeps the ribbon in ribbon_ for
 * leave, which does nothing where arrive built none, as in a timed level.
 */
#include "play/goal_banner.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/board_view.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr Vec2 kRibbonSize{1200, 190};  // wider than any screen, even while it overshoots
constexpr float kOffScreen = 1100;
constexpr float kSweepSeconds = 0.35f;
constexpr float kGoalPitch = 172;

void addGoal(Node& ribbon, Vec2 at, const TargetItem& goal) {
    Node& holder = kit::group(ribbon, at);
    Node& picture = kit::group(holder, {-38, 0}).setScale(1.15f);
    // initListed leaves MyKey at -1, so goals of a list get the still picture here.
    if (Skeleton* puppet = addGoalPuppet(picture, goal.MyKey); puppet == nullptr) {
        kit::icon(picture, goal.image->picture, {}, 76);
    } else if (levelIs(LevelsType::FallingFish)) {
        puppet->play("zorvex", true, {}, 1);
    }
    // A goal that counts up has no number to reach.
    if (goal.numberint <= 0) {
        // Without a number beside it, the picture goes back to the middle of its holder.
        picture.setPosition({});
        return;
    }
    kit::label(holder, {48, -2}, {76, 70}, kit::ink(48, Align::Left), std::to_string(goal.numberint));
}

}  // namespace

void GoalBanner::arrive() {
    if (levelIs(LevelsType::Timed)) return;  // its intro panel does this job
    const GameUI& display = *GameUI::instance;
    // A level has either a list of goals or a single one, and checkNew tells which of the two the
    // display has filled.
    const std::vector<Ref<TargetItem>> goals =
        LevelManager::checkNew() ? display.newtargetObjList : std::vector{display.singleGoal};

    Node& ribbon = kit::group(node(), {-kOffScreen, 0}).setTakesInput(false);
    ribbon_ = ribbon;
    kit::image(ribbon, "play/banner", {}, kRibbonSize);
    kit::slab(ribbon, {0, 100}, {260, 80}, kit::Hue::Violet);
    kit::caption(ribbon, "Goal", {0, 104}, {210, 56}, kit::outlined(40, kit::Hue::Violet));
    const int count = static_cast<int>(goals.size());
    for (int i = 0; i < count; ++i) addGoal(ribbon, {kit::spread(i, count, kGoalPitch), 2}, *goals[i]);
    tween::moveX(ribbon, 0, kSweepSeconds).ease(Ease::OutCubic);
}

void GoalBanner::leave() {
    if (!ribbon_) return;
    tween::moveX(*ribbon_, kOffScreen, kSweepSeconds).ease(Ease::InCubic);
    // The same time as the sweep, so that the ribbon lasts until it has left.
    ribbon_->destroy(kSweepSeconds);
}

}  // namespace ostrel
