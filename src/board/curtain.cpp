/*
 * Draws a whole curtain as one cloth whose length in cells is a single number, which a tween
 * shortens. The covers below the head are kept nearest first, so each pull takes the last of them.
 * Once none is left, the next pull removes the head itself and frees its piece.
 */
#include "board/curtain.h"

#include "board/cover_layer.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "frame/audio.h"

namespace ostrel {

namespace {

constexpr float kCell = DataManager::gridSize * kArtPixelsPerWorldUnit;
constexpr float kRollRadius = 11;
constexpr float kRolledUp = 0.35f;  // cells: the roll then touches the rod
constexpr float kRollSeconds = 0.35f;
// Longer than the roll and the fade after it, 0.35 + 0.35 = 0.7 seconds, so both finish before the
// head's node goes.
constexpr float kHeadLingerSeconds = 1;

}  // namespace

void Fx_ChuangLian::Init(std::vector<Ref<TopObj>> body, TopObj& head) {
    downTop_ = std::move(body);
    top_ = head;
    // The head's own cell counts too: two covers below it make a length of 3.
    shownLength_ = static_cast<float>(downTop_.size() + 1);
}

void Fx_ChuangLian::Sub() {
    TopGeneration& covers = *TopGeneration::instance;
    if (!downTop_.empty()) {
        const Ref<TopObj> lowest = downTop_.back();
        // Taken before the pop: with two covers left, the cloth goes from 3 cells to 2.
        rollUpTo(static_cast<float>(downTop_.size()));
        downTop_.pop_back();
        covers.breakLayer(*lowest);
        return;
    }
    rollUpTo(kRolledUp);
    tween::fade(node(), 0, kRollSeconds).delay(kRollSeconds);
    AudioManage::Play3DME(DataGameTop::GetKeyAndType(top_->top.Key, DataGameTopType::s_SoundName));
    covers.takeOff(*top_, kHeadLingerSeconds);
    TopGeneration::releasePiece(top_->top.Position);
}

void Fx_ChuangLian::rollUpTo(float cells) {
    // A new roll starts from the length shown at this moment, so a second pull during the first
    // does not jump.
    tween::killAll(*this);
    tween::value(*this, shownLength_, cells, kRollSeconds, [this](float length) { shownLength_ = length; });
}

void Fx_ChuangLian::draw(Painter& painter) {
    const float top = kCell / 2;
    // Raised by the radius, so that the roll's lower edge, not its centre, meets the end of the
    // last cell.
    const float foot = top - shownLength_ * kCell + kRollRadius;
    const Rect cloth = cloth_.bounds();
    // The cloth looks the same all the way down, so a band from its middle is stretched over the length.
    painter.quad(cloth_, {{0, 0.25f}, {1, 0.75f}},
                 {{{cloth.min.x, foot}, {cloth.max.x, foot}, {cloth.max.x, top - 4}, {cloth.min.x, top - 4}}},
                 kWhite, Blend::Normal);
    painter.picture(roll_, Affine::from({0, foot}), kWhite, Blend::Normal);
    painter.picture(rod_, {}, kWhite, Blend::Normal);
}

}  // namespace ostrel
