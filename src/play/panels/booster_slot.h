#pragma once

#include "data/kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Label;
namespace kit {
class Slab;
}

// One of the three boosters on the start panel, which become special pieces as the level begins.
class PlayPropsItem final : public Component {
public:
    static constexpr int kSlots = 3;

    static PlayPropsItem& addTo(Node& parent, Vec2 at, PlayPropsSkillType type);
    explicit PlayPropsItem(PlayPropsSkillType type) : playPropsSkillType(type) {}

    // How much longer the player has that booster in every level, for nothing. 0 for no longer.
    static int secondsOwned(PlayPropsSkillType type);

    // Draws the slot from the save. With `Refresh`, it is no longer selected.
    void Init(bool Refresh);
    // Bursts the lock.
    void UnLock();
    void OnPointerClick();

    const PlayPropsSkillType playPropsSkillType;
    bool useIng = false;  // selected

private:
    void layOut();
    void InitTimeSkill();
    Routine countDown(int secondsLeft);
    Routine burstLock();
    void redraw();

    Ref<kit::Slab> tile_;
    Ref<Image> image;
    Ref<Node> lockObj;
    Ref<Node> addObj;
    Ref<Node> useObj;
    Ref<Label> numText;  // its node is the badge
    Ref<Node> timeObj;
    Ref<Label> TimeText;
    bool locked_ = true;
    bool timeState = false;  // the player has this booster for a time, and need not select it
    RoutineHandle countdown_;
};

}  // namespace ostrel
