// The tray from which the win streak's special pieces fly onto the board.
#pragma once

#include <span>
#include <vector>

#include "board/piece_kinds.h"
#include "engine/scene/component.h"

namespace ostrel {

// What a streak of three crowns brings; a shorter one brings the first of these.
inline constexpr SkillType kStreakPieces[] = {SkillType::V_SKILL, SkillType::L_SKILL, SkillType::C_SKILL};

class StreakTray final : public Component {
public:
    // Swims in with those pieces on it.
    void arrive(std::span<const SkillType> skills);
    // Takes a piece off, and answers with where it was.
    const Node& take(std::size_t slot);
    void leave(float duration);

private:
    Ref<Node> tray_;
    std::vector<Ref<Node>> SendSkillObj_;
};

}  // namespace ostrel
