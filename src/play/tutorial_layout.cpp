// How a tutorial looks: the mask, the octopus and its speech, and where they go.
#include <algorithm>

#include "data/level_counters.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "play/level_display.h"
#include "play/tutorial.h"
#include "play/tutorial_hand.h"
#include "resolution/board_view.h"
#include "specials/booster_bar.h"

namespace ostrel {

namespace {

// From a step's place. The speaker sits to the left of it, and the speech lies to the right. The way on lies
// under the speech, and the way out under the speaker.
constexpr Vec2 kSpeakerFrom{-300, 0};
constexpr Vec2 kSpeakerAt{-220, 0};
// What the octopus covers from its own place, as it bobs and waves.
constexpr Rect kSpeakerReach{{-135, -92}, {115, 140}};
constexpr Vec2 kSpeechAt{124, 0};
constexpr Vec2 kSpeechSize{444, 196};
constexpr float kTailReach = 22;  // to the left of the speech, towards the speaker
constexpr float kButtonsY = -170;
// It comes out from under the edge of the speech.
constexpr Vec2 kContinueFrom{134.85f, -150};
constexpr Vec2 kContinueSize{300, 100};
constexpr Vec2 kSkipAt{kSpeakerAt.x, kButtonsY};

// Around the tip of the finger, at the board's scale: the hand's picture hangs to the lower right of it, and
// the taps move it a little further.
constexpr Rect kHandReach{{-24, -132}, {116, 14}};

constexpr float kClearance = 10;  // between the speech and all that it must leave in view
constexpr float kScreenMargin = 2;
constexpr float kSearchStep = 4;

constexpr Vec2 kBelowScreen{0, -1000};
constexpr float kSlideSeconds = 0.4f;
constexpr float kSpeakerSeconds = 1;

Node& restart(Node& node, Vec2 position) {
    tween::killAll(node);
    return node.setActive(true).setPosition(position);
}

Rect around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
}

Rect moved(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect grown(Rect rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

Rect united(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Screen positions, like those of the tutorial's own nodes.
Rect onScreen(const Node& node) {
    const Affine toWorld = node.worldTransform();
    const Rect rect = node.rect();
    const auto toScreen = [&toWorld](Vec2 corner) { return camera().toScreen(toWorld.point(corner)); };
    Rect bounds{toScreen(rect.min), toScreen(rect.min)};
    for (const Vec2 corner : {Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}, rect.max}) {
        bounds = united(bounds, {toScreen(corner), toScreen(corner)});
    }
    return bounds;
}

// Of the node and of everything that shows under it.
void addAreas(const Node& node, std::vector<Rect>& areas) {
    if (!node.activeInScene()) return;
    if (node.size().x > 0 && node.size().y > 0) areas.push_back(onScreen(node));
    for (int i = 0; i < node.childCount(); ++i) addAreas(node.child(i), areas);
}

// The deck at the top, and the buttons at the bottom.
std::vector<Rect> displayAreas() {
    const GameUI& display = *GameUI::instance;
    std::vector<Rect> areas;
    addAreas(*display.topTrs, areas);
    addAreas(*display.pauseButton, areas);
    for (const Ref<PropsSkill>& button : display.propsSkills) addAreas(button->node(), areas);
    return areas;
}

Rect cellOnScreen(Cell cell) {
    const float side = DataManager::gridSize * camera().designPixelsPerUnit();
    return around(camera().toScreen(board_view::centreOf(cell)), {side, side});
}

}  // namespace

void GuideUI::layOut() {
    scenery_ = node().addChild("Step").fillParent().setOrder(draw_order::kTutorialHints).setActive(false);
    mask_ = scenery_->addChild("Mask").fillParent().setOrder(draw_order::kTutorialMask).setAlpha(0);
    mask_->add<Image>(rgb(0x041a3d, 0.72f));
    tween::fade(*mask_, 1, kSlideSeconds);

    Node& panel = kit::group(*scenery_);
    guiWarnPanel_ = panel;
    guiWarnBt_ = kit::group(panel);
    kit::button(*guiWarnBt_, {}, {.size = kContinueSize, .caption = "Continue"},
                ON_CLICK(GuideUI::ClickNextStepIE));
    Node& speech = kit::card(panel, kSpeechAt, kSpeechSize, kit::Card::Speech);
    kit::group(speech, {-kSpeechSize.x / 2 - 5, 0}).setRotation(-90).add<Sprite>("ui/speech_tail");
    guiWarnText_ = kit::label(speech, {0, 2}, kSpeechSize - Vec2{60, 52}, kit::ink(37));
    guiSkipBt_ = kit::button(panel, kSkipAt,
                             {.hue = kit::Hue::Teal, .size = {200, kit::kSmallestSlab}, .caption = "Skip"},
                             ON_CLICK(GuideUI::Skip))
                     .node();

    speaker_ = kit::group(*scenery_).setOrder(draw_order::kTutorialSpeaker);
    AnimPuppet::AddToGameObject_UI(*speaker_, "playostrel").play("yindaoloop", true);
    // Shows nothing: it tells the layout, and the tests, what the octopus covers.
    speaker_->addChild("Reach", kSpeakerReach.centre()).setSize(kSpeakerReach.size());
    handPointAnim_ = GuideHandPoint::addTo(*scenery_);
}

void GuideUI::showSpeech(const GuideStep& step) {
    scenery_->setActive(true);
    guiWarnText_->setText(translate(step.text));
    restart(*guiWarnBt_, kContinueFrom);
}

void GuideUI::placeSpeech(const GuideStep& step) {
    const Vec2 place = clearPlace(step.place);
    tween::move(restart(*speaker_, place + kSpeakerFrom), place + kSpeakerAt, kSpeakerSeconds);
    tween::move(restart(*guiWarnPanel_, kBelowScreen), place, kSlideSeconds).ease(Ease::OutCubic);
    tween::moveY(*guiWarnBt_, kButtonsY, kSlideSeconds);
}

// The speaker, the speech and its buttons, as they stand at the end of their way in.
std::vector<Rect> GuideUI::speechParts() const {
    Rect speech = around(kSpeechAt, kSpeechSize);
    speech.min.x -= kTailReach;
    std::vector<Rect> parts{moved(kSpeakerReach, kSpeakerAt), speech, around(kSkipAt, guiSkipBt_->size())};
    if (guiWarnBt_->active()) parts.push_back(around({kContinueFrom.x, kButtonsY}, kContinueSize));
    return parts;
}

// What the step shows the player: its cells and the hand, the goals, a booster.
std::vector<Rect> GuideUI::pointedAt() const {
    std::vector<Rect> areas;
    for (const Cell cell : board_view::level().cells()) {
        if (GuideObj.contains(cell) && markOf(GuideObj[cell]) > 0) areas.push_back(cellOnScreen(cell));
    }
    const Node& hand = handPointAnim_->node();
    if (hand.active()) {
        const float scale = hand.scale().x;
        const Vec2 tip = camera().toScreen(hand.worldPosition());
        areas.push_back({tip + kHandReach.min * scale, tip + kHandReach.max * scale});
    }
    if (GuideType == kGoalsStep) addAreas(*GameUI::instance->goalPlate, areas);
    if (propsIndex >= 0) {
        addAreas(GameUI::instance->propsSkills.at(static_cast<std::size_t>(propsIndex))->node(), areas);
    }
    return areas;
}

// The nearest place to the one that the step asks for, straight above or below it, where the speech keeps
// clear of what the step points at and of the display, or else of what the step points at alone.
Vec2 GuideUI::clearPlace(Vec2 wanted) const {
    const std::vector<Rect> parts = speechParts();
    const std::vector<Rect> shown = pointedAt();
    const std::vector<Rect> display = displayAreas();
    const Rect screenArea = grown(around({}, screen().size()), -kScreenMargin);

    Rect whole = parts.front();
    for (const Rect& part : parts) whole = united(whole, part);
    const float leftmost = screenArea.min.x - whole.min.x;
    const float rightmost = screenArea.max.x - whole.max.x;
    const float x =
        leftmost <= rightmost ? std::clamp(wanted.x, leftmost, rightmost) : (leftmost + rightmost) / 2;

    const auto clearOf = [&](Vec2 place, const std::vector<Rect>& others) {
        return std::ranges::all_of(parts, [&](const Rect& part) {
            const Rect there = grown(moved(part, place), kClearance);
            return std::ranges::none_of(others,
                                        [&there](const Rect& other) { return overlap(there, other); });
        });
    };
    const auto fits = [&](Vec2 place, bool mindDisplay) {
        return inside(moved(whole, place), screenArea) && clearOf(place, shown) &&
               (!mindDisplay || clearOf(place, display));
    };
    for (const bool mindDisplay : {true, false}) {
        for (float shift = 0; shift <= screen().size().y; shift += kSearchStep) {
            for (const float y : {wanted.y - shift, wanted.y + shift}) {
                if (fits({x, y}, mindDisplay)) return {x, y};
            }
        }
    }
    return {x, wanted.y};
}

}  // namespace ostrel
