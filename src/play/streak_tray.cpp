/*
 * Builds a tray of special pieces beyond the left of the centre, slides it in, hands pieces out
 * one at a time and slides it away to the right. arrive has to come first, since it creates the
 * tray and the slots that take and leave use.
 */
#include "play/streak_tray.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/crown_meter.h"
#include "resolution/flights.h"

namespace ostrel {

namespace {

constexpr float kSlotPitch = 124;
constexpr float kOffScreen = 800;
constexpr float kArrivalSeconds = 0.5f;

}  // namespace

void StreakTray::arrive(std::span<const SkillType> skills) {
    const int count = static_cast<int>(skills.size());
    Node& tray = kit::group(node(), {-kOffScreen, 0});
    tray_ = tray;
    kit::rays(tray, {0, 100}, 460);
    kit::icon(tray, VictoryGift::crownPicture(count), {0, 128}, 190);
    // The card grows with the pieces: three need 124 * 3 + 44 = 416.
    kit::card(tray, {}, {kSlotPitch * static_cast<float>(count) + 44, 156}, kit::Card::Gold);
    for (int slot = 0; slot < count; ++slot) {
        Node& well = kit::card(tray, {kit::spread(slot, count, kSlotPitch), 4}, {112, 112}, kit::Card::Deep);
        SendSkillObj_.emplace_back(kit::icon(well, FlyGeneration::iconOf(skills[slot]), {}, 100).node());
    }
    kit::twinkles(tray, {0, 60}, {300, 220});
    tween::moveX(tray, 0, kArrivalSeconds).ease(Ease::OutBack);
}

const Node& StreakTray::take(std::size_t slot) {
    // The icon is only hidden, so the caller can still read its place from the node. A slot out of
    // range throws.
    return SendSkillObj_.at(slot)->setActive(false);
}

void StreakTray::leave(float duration) {
    tween::moveX(*tray_, kOffScreen, duration).ease(Ease::InBack);
    // Destruction is delayed by the length of the slide, so the tray does not vanish halfway.
    tray_->destroy(duration);
}

}  // namespace ostrel
