// How a tutorial looks: the mask, the octopus and its speech.
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "play/tutorial.h"
#include "play/tutorial_hand.h"

namespace ostrel {

namespace {

// From a step's place. The speaker sits to the left of it, and the speech lies to the right.
constexpr Vec2 kSpeakerFrom{-300, 0};
constexpr Vec2 kSpeakerAt{-220, 0};
constexpr Vec2 kSpeechAt{118, 0};
constexpr Vec2 kSpeechSize{456, 196};
constexpr Vec2 kContinueFrom{134.85f, 0};
constexpr float kContinueY = -160;

// From the middle of the top edge: in the corner, where it hides no cell, goal or speech.
constexpr Vec2 kSkipAt{-250, -58};

constexpr Vec2 kBelowScreen{0, -1000};
constexpr float kSlideSeconds = 0.4f;
constexpr float kSpeakerSeconds = 1;

Node& restart(Node& node, Vec2 position) {
    tween::killAll(node);
    return node.setActive(true).setPosition(position);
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
    kit::button(*guiWarnBt_, {}, {.size = {300, 100}, .caption = "Continue"},
                ON_CLICK(GuideUI::ClickNextStepIE));
    Node& speech = kit::card(panel, kSpeechAt, kSpeechSize, kit::Card::Speech);
    kit::group(speech, {-kSpeechSize.x / 2 - 5, 0}).setRotation(-90).add<Sprite>("ui/speech_tail");
    guiWarnText_ = kit::label(speech, {0, 2}, kSpeechSize - Vec2{60, 52}, kit::ink(37));
    kit::button(kit::group(*scenery_, kSkipAt).setAnchor(anchor::kTop), {},
                {.hue = kit::Hue::Teal, .size = {200, kit::kSmallestSlab}, .caption = "Skip"},
                ON_CLICK(GuideUI::Skip));

    speaker_ = kit::group(*scenery_).setOrder(draw_order::kTutorialSpeaker);
    AnimPuppet::AddToGameObject_UI(*speaker_, "playostrel").play("yindaoloop", true);
    handPointAnim_ = GuideHandPoint::addTo(*scenery_);
}

void GuideUI::showSpeech(const GuideStep& step) {
    scenery_->setActive(true);
    guiWarnText_->setText(translate(step.text));
    tween::move(restart(*speaker_, step.place + kSpeakerFrom), step.place + kSpeakerAt, kSpeakerSeconds);
    tween::move(restart(*guiWarnPanel_, kBelowScreen), step.place, kSlideSeconds).ease(Ease::OutCubic);
    tween::moveY(restart(*guiWarnBt_, kContinueFrom), kContinueY, kSlideSeconds);
}

}  // namespace ostrel
