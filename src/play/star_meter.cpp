/*
 * Turns the score into a bar fill and up to three stars. Init turns the level's three score marks
 * into fractions of the top one, and RefreshFill compares the score with them, lights each newly
 * passed star and records the count in DataManager::star. Init has to run first: the fractions
 * start at zero, so any score from zero up would pass all three.
 */
#include "play/star_meter.h"

#include <algorithm>

#include "board/level.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "frame/audio.h"

namespace ostrel {

namespace {

constexpr float kFillSeconds = 0.3f;

float fractionOfBar(int score) {
    // At least 1, so that a top mark of zero does not divide by zero.
    return static_cast<float>(score) /
           static_cast<float>(std::max(LevelManager::instance->levelMasteryScore3, 1));
}

}  // namespace

void GameStarTop::Init() {
    const LevelManager& level = *LevelManager::instance;
    const std::array scores{level.levelMasteryScore1, level.levelMasteryScore2, level.levelMasteryScore3};
    for (int mark = 0; mark < kStars; ++mark) {
        targetF_[mark] = fractionOfBar(scores[mark]);
        Node& star = *starObj_hui[mark];
        // The bar is centred on x = 0, so a fraction of 0.2 lands at (0.2 - 0.5) * 500 = -150.
        star.setPosition({(targetF_[mark] - 0.5f) * kBarLength, star.position().y});
    }
}

void GameStarTop::RefreshFill() {
    const float reached = fractionOfBar(DataManager::score);
    // Starting above the highest mark reached plays each star once, even if the score stands still
    // or drops. A jump past two marks lights both in this call.
    for (int mark = index_ + 1; mark < kStars; ++mark) {
        if (reached < targetF_[mark]) continue;
        index_ = mark;
        StarAnim(mark);
        DataManager::star = mark + 1;
    }
    Image& bar = *fill;
    // The old tween goes first, or both would write the fill; the new one starts from what is
    // shown now.
    tween::killAll(bar);
    tween::value(bar, bar.fillAmount, std::min(reached, 1.0f), kFillSeconds,
                 [&bar](float shown) { bar.fillAmount = shown; });
}

void GameStarTop::StarAnim(int mark) {
    AudioManage::Play3DME(fmt::format("ui_star_{}", mark + 1));
    // The flying star grows to 1.4, settles to 1, then travels to its mark. After 1.2 seconds the
    // lit star there takes its place.
    Node& star = starObj_Fly[mark]->setActive(true).setScale(0);
    Sequence()
        .then(tween::scale(star, 1.4f, 0.3f))
        .then(tween::scale(star, 1, 0.2f))
        .then(tween::moveWorld(star, starObj[mark]->worldPosition(), 0.7f))
        .last()
        .onComplete({this, [this, mark] {
                         starObj_Fly[mark]->setActive(false);
                         starObj[mark]->setActive(true);
                     }});
}

}  // namespace ostrel
