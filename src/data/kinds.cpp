/*
 * Finds a reward's name by using its number as an array index, so the names must stay in the order
 * of the enum.
 */
#include "data/kinds.h"

#include <array>

namespace ostrel {

std::string_view nameOf(RewardType type) {
    // Number 13 gives "Reward044"; a number outside the array makes at() throw std::out_of_range.
    static constexpr std::array<std::string_view, kRewardTypeCount> kNames{
        "Reward00", "Reward01", "Reward02", "Reward03",    "Reward04",    "Reward05",    "Reward06",
        "Reward07", "Reward08", "Reward09", "TimeSkill10", "TimeSkill11", "TimeSkill12", "Reward044"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace ostrel
