// Counts what the player does towards the pet cat's daily tasks.
#pragma once

#include <string_view>

namespace ostrel {

class CatTaskManager final {
public:
    static void RemoveObj(std::string_view objKey);
    static void TriggerSkill();
    static void UseProp();
};

}  // namespace ostrel
