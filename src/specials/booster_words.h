#pragma once

#include <string_view>

#include "data/kinds.h"

namespace ostrel {

// What a booster is called and what it does, as keys of the text table.
struct BoosterWords {
    std::string_view name;
    std::string_view use;
};

constexpr BoosterWords wordsFor(PropsSkillType booster) {
    switch (booster) {
        case PropsSkillType::PropsSkill_0: return {"Hammer", "Remove any obstacle!"};
        case PropsSkillType::PropsSkill_1: return {"Anchor", "Clear a column of obstacles!"};
        case PropsSkillType::PropsSkill_2: return {"Torpedo", "Clear a row of obstacles!"};
        case PropsSkillType::PropsSkill_3: break;
    }
    return {"Shuffle", "Mix up all the pieces!"};
}

}  // namespace ostrel
