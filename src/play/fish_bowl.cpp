/*
 * Stages a shark and a glass bowl above the board, and adds a crack to the glass with each call of
 * lie. addTo has to come first: it makes the component, gives it the puppet that the other methods
 * draw on, and hands both to the display. The cracks are emptied as the component starts, and
 * index_ counts them from there.
 */
#include "play/fish_bowl.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/puppets.h"
#include "play/level_display.h"
#include "resolution/board_view.h"

namespace ostrel {

using namespace board_view;

namespace {

// One sound for each crack, so the length of this list also sets how many cracks there are: five.
constexpr std::array kCrackSounds{"potion_bottle_break1", "potion_bottle_break2", "piggy_break2",
                                  "piggy_break2", "piggy_break2"};
constexpr int kCracks = kCrackSounds.size();

// Design pixels.
constexpr float kDeckHeight = 226;
constexpr float kBoardRim = 12;
constexpr float kStageHeight = 140;
constexpr float kSmallestStage = 0.6f;

// Cracks count from 0 and attachments from 1: crack 0 is "liehen1".
std::string crackName(int crack) {
    return fmt::format("liehen{}", crack + 1);
}

}  // namespace

void fish10::addTo(GameUI& display) {
    const Vec2 topEdge = centreOf({rows() - 1, 0}) + Vec2{0, DataManager::gridSize / 2};
    const float floor = camera().toScreen(topEdge).y + kBoardRim;
    const float room = kDesignSize.y / 2 - kDeckHeight - floor;
    Node& stage = display.node().addChild("Bowl", {0, floor}).setOrder(draw_order::kLevelDisplay + 1);
    // Room for 112 pixels gives 112 / 140 = 0.8. Below 84 the scale stays at 0.6, and the stage
    // may then reach past its room.
    stage.setScale(std::clamp(room / kStageHeight, kSmallestStage, 1.0f));

    Node& glass = stage.addChild("Glass", {150, 0});
    display.fish10obj = glass.add<fish10>();
    display.fish10obj->bowl_ = AnimPuppet::AddToGameObject_UI(glass, "fish_bowl");
    display.fish10obj->bowl_->play("idle", true);
    display.bossani = AnimPuppet::AddToGameObject_UI(stage.addChild("Shark", {150, 0}), "shark");
    display.bossani->play("lurk", true);
}

void fish10::clearliehen() {
    for (int crack = 0; crack < kCracks; ++crack) bowl_->setAttachment(crackName(crack), "");
}

void fish10::lie() {
    bowl_->play("rammed");
    bowl_->queue("idle", true);
    // With every crack shown, a ram still plays, but index_ must not run past the sounds.
    if (index_ == kCracks) {
        AudioManage::Play3DME(kCrackSounds.back());
        return;
    }
    bowl_->setAttachment(crackName(index_++), "default");
    // index_ has already moved on, so the third crack sounds entries 0, 1 and 2 together.
    for (int crack = 0; crack < index_; ++crack) AudioManage::Play3DME(kCrackSounds.at(crack));
}

}  // namespace ostrel
