/*
 * Drives the pointing hand with two animations at once: the root's Animator moves it along a
 * stroke, while the skeleton on its child shows the finger. The stroke's "press" event calls Show
 * and its other events call Hide. point starts both, with Click in place of Show for a tap.
 */
#include "play/tutorial_hand.h"

#include "engine/engine.h"
#include "frame/puppets.h"

namespace ostrel {

GuideHandPoint& GuideHandPoint::addTo(Node& parent) {
    // Starts switched off; point switches it on.
    Node& root = parent.addChild("Pointer").setActive(false);
    // At the board's scale, so that a stroke is one cell long.
    root.setScale(camera().designPixelsPerUnit() / kArtPixelsPerWorldUnit);
    auto& hand = root.add<GuideHandPoint>();
    hand.skeletonAnimation_ = AnimPuppet::AddToGameObject_UI(root.addChild("Hand"), "tutorial_hand");
    root.add<Animator>("tutorial_strokes").onEvent = {
        &hand, [&hand](const AnimationEvent& event) { event.name == "press" ? hand.Show() : hand.Hide(); }};
    return hand;
}

void GuideHandPoint::point(std::string_view clip, Vec2 worldPosition) {
    // The node is made active and put in place before its clip starts.
    node().setActive(true).setWorldPosition(worldPosition).require<Animator>().play(clip);
    clip == kTap ? Click() : Show();
}

void GuideHandPoint::Show() {
    skeletonAnimation_->play("shouzhi_yidong");
}

void GuideHandPoint::Hide() {
    skeletonAnimation_->play("shouzhi_yidong_xiaoshi");
}

void GuideHandPoint::Click() {
    skeletonAnimation_->play("shouzhi_dianji", true);
}

}  // namespace ostrel
