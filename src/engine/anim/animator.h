#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/anim/rig.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ostrel {

// A state machine whose states are the animations of one file. Those of an `.anim` file pose this node and
// the nodes below it, for looks only (see Pose); those of a `.skel` file play on a Skeleton, which is added
// to the node if it has none. It enters its start state whenever it becomes live, and rests while it is not.
class Animator final : public Component {
public:
    explicit Animator(std::string_view name) : Animator(loadRig(name)) {}
    explicit Animator(const Rig& rig) : rig_(rig) {}

    // The rules are tried at once. A trigger that no rule takes is forgotten.
    void setBool(std::string_view parameter, bool value) { setInt(parameter, value ? 1 : 0); }
    void setInt(std::string_view parameter, int value);
    void trigger(std::string_view parameter);
    int value(std::string_view parameter) const;

    // Enters a state, whatever the rules say. `onEnd` comes once, if the animation gets to its end.
    void play(std::string_view state, Callback<> onEnd = {});
    std::string_view state() const;

    Callback<const AnimationEvent&> onEvent;

    void onBeforeDraw() override;

private:
    struct Parameter {
        std::string name;
        int value;
    };

    void onAttach() override;
    void onEnable() override;
    void onDisable() override;
    void enter(const Animation& state);
    void store(std::string_view parameter, int value);
    bool takeRule(bool atEnd);
    void followRules();
    bool holds(const AnimatorRule& rule) const;
    void setAlarm();
    void fireCues();
    void clearPoses();
    void findPosedNodes();

    const Rig& rig_;
    std::vector<Parameter> parameters_;
    const Animation* wanted_ = nullptr;  // asked for while not live
    Playhead playhead_;
    Callback<> onEnd_;
    Tween alarm_;
    std::uint32_t entries_ = 0;     // tells whether a callback has entered another state
    std::vector<Ref<Node>> posed_;  // by track; found when first drawn
};

}  // namespace ostrel
