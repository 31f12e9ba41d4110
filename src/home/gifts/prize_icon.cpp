/*
 * Shows a reward with a caption in minutes or as a count.
 */
#include "home/gifts/prize_icon.h"

#include <fmt/format.h>

#include "data/texts.h"
#include "frame/kit/widgets.h"

namespace ostrel {

kit::RewardIcon& addPrizeIcon(Node& parent, Vec2 at, float size, RewardType type, int count) {
    kit::RewardIcon& icon = kit::rewardIcon(parent, at, size);
    showPrize(icon, type, count);
    return icon;
}

void showPrize(kit::RewardIcon& icon, RewardType type, int count) {
    // Relies on the timed boosters standing together in RewardType, from TimeSkill10 to
    // TimeSkill12. Clock and caption are set after show, so these values are the ones that stay.
    const bool timed = type >= RewardType::TimeSkill10 && type <= RewardType::TimeSkill12;
    icon.show(type, count);
    icon.clock->setActive(timed);
    icon.amount->setText(timed ? translate("*m", count) : fmt::format("x{}", count));
}

}  // namespace ostrel
