// An electric eel. Hits charge it, and when it is full it strikes every piece of one colour.
#pragma once

#include <vector>

#include "obstacles/converters.h"
#include "obstacles/obstacle.h"

namespace ostrel {

class Obj_MQ final : public Obstacle {
public:
    using Obstacle::Obstacle;

    // One charge. True when it fires.
    bool Add();

    int number = 0;         // charges held
    bool skillIng = false;  // it is firing, and takes no charge

private:
    void onAttach() override;
    Routine TriggerSkill();
    Routine End(std::vector<Ref<Obj>> targets);
    void SetDownAffect(const std::vector<Ref<Obj>>& targets) const;

    std::vector<Ref<Node>> line_Objs_;
    Gauge gauge_;
};

}  // namespace ostrel
