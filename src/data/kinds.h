// The kinds of reward and booster. Their numbers appear in saves and tables.
#pragma once

#include <string_view>

namespace ostrel {

enum class RewardType {
    Reward00 = 0,      // coins
    Reward01 = 1,      // hammer
    Reward02 = 2,      // anchor
    Reward03 = 3,      // torpedo
    Reward04 = 4,      // pre-level booster, first slot
    Reward05 = 5,      // second slot
    Reward06 = 6,      // third slot
    Reward07 = 7,      // lives
    Reward08 = 8,      // unlimited lives, in half hours
    Reward09 = 9,      // unlimited lives, in hours
    TimeSkill10 = 10,  // timed pre-level booster of the first slot, in minutes
    TimeSkill11 = 11,  // second slot
    TimeSkill12 = 12,  // third slot
    Reward044 = 13,    // shuffle
};
inline constexpr int kRewardTypeCount = 14;

// The boosters used during a level.
enum class PropsSkillType {
    PropsSkill_0 = 0,   // hammer: one cell
    PropsSkill_1 = 1,   // anchor: a column
    PropsSkill_2 = 2,   // torpedo: a row
    PropsSkill_3 = 12,  // shuffle
};

// The three slots of boosters chosen before a level.
enum class PlayPropsSkillType { PlayPropsSkill_0 = 0, PlayPropsSkill_1 = 1, PlayPropsSkill_2 = 2 };

// The enumerator's own name ("Reward01"), which keys the booster price table.
std::string_view nameOf(RewardType type);

namespace Ulti {

constexpr RewardType PropsToRewardType(PropsSkillType type) {
    return static_cast<RewardType>(static_cast<int>(type) + 1);
}
constexpr RewardType PropsToRewardType(PlayPropsSkillType type) {
    return static_cast<RewardType>(static_cast<int>(type) + 4);
}
constexpr PropsSkillType RewardTypeToProps(RewardType type) {
    return static_cast<PropsSkillType>(static_cast<int>(type) - 1);
}
constexpr PlayPropsSkillType RewardTypeToPlayProps(RewardType type) {
    return static_cast<PlayPropsSkillType>(static_cast<int>(type) - 4);
}

}  // namespace Ulti
}  // namespace ostrel
