// A word and a voice for a long cascade, once the board has settled.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr float kEarliestPraise = 1;
constexpr float kPollSeconds = 0.1f;
constexpr Vec2 kPraiseAt{0, 300};  // high, because the player may already be looking for the next move
// Each bound is inclusive: 5 and 6 steps earn Good, 7 to 14 earn Great or Perfect, and 15 or more
// earn Unbelievable.
constexpr int kGoodSteps = 5;
constexpr int kGreatSteps = 7;
constexpr int kUnbelievableSteps = 15;

// The clip serves twice: PlayGoods finds the entry by it, and the animator plays the clip of that
// name.
struct Praise {
    std::string_view clip;
    std::string_view voice;
    std::string_view text;
    kit::Hue hue;
    float width;  // of its plaque
    int stars;
};
constexpr Praise kGood{"Good", "good", "Good!", kit::Hue::Green, 440, 8};
constexpr Praise kGreat{"Great", "great", "Great!", kit::Hue::Coral, 460, 16};
constexpr Praise kPerfect{"Perfect", "perfect", "Perfect!", kit::Hue::Gold, 520, 16};
constexpr Praise kUnbelievable{"Unbelievable", "unbelievable", "Unbelievable!", kit::Hue::Violet, 640, 36};

void layOutPraise(Node& root, const Praise& praise) {
    // One order above the flights, and closed to input so that presses reach the board beneath.
    root.setPosition(kPraiseAt).setOrder(draw_order::kFlights + 1).setTakesInput(false);
    kit::icon(root, "effects/blast_rays", {}, 760).node().setName("Rays");
    // The burst area follows the plaque: Good, 440 wide, gives 440 * 0.6 = 264.
    root.add<Particles>(ParticleStyle{.pictures = {"effects/blast_star", "effects/blast_spark"},
                                      .delay = 0.12f,
                                      .burst = praise.stars,
                                      .life = {0.7f, 1},
                                      .area = {praise.width * 0.6f, 40},
                                      .speed = {400, 900},
                                      .drag = 4,
                                      .size = {0.9f, 1.7f},
                                      .endSize = 0.5f,
                                      .spin = {-240, 240}});
    Node& word = root.addChild("Word");
    kit::slab(word, {}, {praise.width, 156}, praise.hue);
    kit::caption(word, praise.text, {0, 10}, {praise.width - 90, 116}, kit::outlined(84, praise.hue));
    // Both stars sit 22 inside the plaque's ends: at -198 and 198 for a width of 440.
    kit::icon(word, "ui/star", {22 - praise.width / 2, 56}, 84).node().setRotation(18);
    kit::icon(word, "ui/star", {praise.width / 2 - 22, -44}, 64).node().setRotation(-16);
    root.add<Animator>("praise");
}

}  // namespace

Routine GameManager::IECombo() {
    // The wait comes first, so even a board without effects gets its praise no sooner than a
    // second after the start.
    co_await seconds(kEarliestPraise);
    while (!FxGeneration::instance->checkFxingisNull()) co_await seconds(kPollSeconds);
    combosound();
}

void GameManager::combosound() {
    // Reading the count also resets it, even when it is too low for praise. Otherwise the steps of
    // a short cascade would be added to the next one.
    const int steps = std::exchange(RemoveManager::instance->comboCount, 0);
    if (steps < kGoodSteps) return;
    const Praise* praise = &kGood;
    if (steps >= kUnbelievableSteps) {
        praise = &kUnbelievable;
    } else if (steps >= kGreatSteps) {
        // The exchange hands back the old soundf and stores its opposite, so this range alternates
        // between the two words. Other ranges leave the flag alone.
        praise = std::exchange(soundf, !soundf) ? &kPerfect : &kGreat;
    }
    AudioManage::PlayME(praise->voice);
    GameUI::instance->PlayGoods(praise->clip);
}

void GameUI::PlayGoods(std::string_view str) {
    // Static, so that the pointer found in it stays valid for the builder below, whenever that
    // runs.
    static constexpr std::array kAll{kGood, kGreat, kPerfect, kUnbelievable};
    const auto* praise = std::ranges::find(kAll, str, &Praise::clip);
    // An unknown name stops here instead of going on with the end pointer.
    if (praise == kAll.end()) fail("There is no praise called {}", str);
    if (winAnim->active()) return;  // the banner has the stage
    // A praise still on show gives way to the new one, so two never overlap.
    if (animation_Good) animation_Good->node().destroy();
    Node& word = instantiate(
        "Praise", [praise](Node& root) { layOutPraise(root, *praise); }, node());
    animation_Good = word.require<Animator>();
    // When the clip ends, the word destroys its own node.
    animation_Good->play(str, {&word, [&word] { word.destroy(); }});
}

}  // namespace ostrel
