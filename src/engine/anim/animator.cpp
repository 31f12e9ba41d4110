/*
 * Moves an Animator between the animations of its rig and poses nodes from the current one.
 * Parameter changes and due cues lead to takeRule, which takes the first rule that holds and calls
 * enter; a live play calls enter directly. enter restarts the playhead, drops the old poses and
 * sets one timer for the next cue, which fireCues sets again. onBeforeDraw works out the poses
 * from the playhead's time, unless a Skeleton plays the animation.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/skeleton.h"

namespace ostrel {

void Animator::setInt(std::string_view parameter, int value) {
    store(parameter, value);
    followRules();
}

void Animator::trigger(std::string_view parameter) {
    store(parameter, 1);
    // One step only, or a rule from any state would keep pulling it back.
    const bool moved = live() && takeRule(false);
    // Back to 0 before followRules, so that the rules that follow see the trigger as spent.
    store(parameter, 0);
    if (moved) followRules();
}

void Animator::store(std::string_view parameter, int value) {
    for (Parameter& known : parameters_) {
        if (known.name != parameter) continue;
        known.value = value;
        return;
    }
    parameters_.push_back({std::string(parameter), value});
}

int Animator::value(std::string_view parameter) const {
    for (const Parameter& known : parameters_) {
        if (known.name == parameter) return known.value;
    }
    return 0;
}

void Animator::play(std::string_view state, Callback<> onEnd) {
    const Animation& animation = rig_.animation(state);
    // Set before enter, whose setAlarm looks at onEnd_ to decide whether a timer is needed.
    onEnd_ = std::move(onEnd);
    if (live()) {
        enter(animation);
    } else {
        wanted_ = &animation;
    }
}

std::string_view Animator::state() const {
    const Animation* const animation = live() ? playhead_.animation() : wanted_;
    return animation != nullptr ? std::string_view(animation->name) : std::string_view();
}

void Animator::onAttach() {
    if (rig_.hasSkeleton() && node().get<Skeleton>() == nullptr) node().add<Skeleton>(rig_);
}

void Animator::onEnable() {
    // A state asked for while not live wins over the start state, and the rules are not tried on
    // it here.
    if (wanted_ != nullptr) return enter(*std::exchange(wanted_, nullptr));
    if (!rig_.startState.empty()) enter(rig_.animation(rig_.startState));
    followRules();
}

void Animator::onDisable() {
    alarm_.kill();
    playhead_ = {};
    onEnd_ = {};
    clearPoses();
}

void Animator::enter(const Animation& state) {
    playhead_ = Playhead(state, state.loops, 1);
    ++entries_;
    if (rig_.hasSkeleton()) node().require<Skeleton>().play(state.name, state.loops);
    // posed_ runs parallel to the tracks of the animation left, so it must be empty before the new
    // one is drawn.
    clearPoses();
    setAlarm();
}

bool Animator::holds(const AnimatorRule& rule) const {
    const bool fromHere = rule.from.empty() ? rule.to != state() : rule.from == state();
    return fromHere &&
           std::all_of(rule.conditions.begin(), rule.conditions.end(), [this](const auto& condition) {
               // With p at 3, a bare "p" is held as value 0, equal false, so (3 == 0) == false
               // holds; "p=2" gives (3 == 2) == true, which does not.
               return (value(condition.parameter) == condition.value) == condition.equal;
           });
}

bool Animator::takeRule(bool atEnd) {
    for (const AnimatorRule& rule : rig_.rules) {
        if ((rule.atEnd && !atEnd) || !holds(rule)) continue;
        onEnd_ = {};
        enter(rig_.animation(rule.to));
        return true;
    }
    return false;
}

void Animator::followRules() {
    if (!live()) return;
    // Bounded, because two rules may well hold against each other.
    for (std::size_t i = 0; i < rig_.rules.size(); ++i) {
        // A looping state is never over here, since its playhead has cues for ever; its atEnd
        // rules are taken in fireCues, at the end of a lap.
        const bool over = playhead_.animation() != nullptr && !playhead_.hasCue();
        if (!takeRule(over)) return;
    }
}

void Animator::setAlarm() {
    alarm_.kill();
    if (!playhead_.hasCue()) return;
    const auto waitsForEnd = [this](const AnimatorRule& rule) {
        return rule.atEnd && (rule.from.empty() || rule.from == state());
    };
    const bool silent = playhead_.animation()->events.empty() && !onEnd_;
    if (silent && std::none_of(rig_.rules.begin(), rig_.rules.end(), waitsForEnd)) return;
    alarm_ = tween::timer(*this, playhead_.secondsToCue()).onComplete({this, &Animator::fireCues});
}

void Animator::fireCues() {
    // A callback may enter another state, which has set its own timer, so the loop stops once the
    // count differs.
    const std::uint32_t entries = entries_;
    while (entries_ == entries && playhead_.cueIsDue()) {
        if (const AnimationEvent* event = playhead_.takeCue()) {
            onEvent(*event);
            continue;
        }
        // Emptied before the call, so that it comes once and an onEnd given to play inside the
        // callback is kept.
        std::exchange(onEnd_, {})();
        if (entries_ == entries && live() && takeRule(true)) followRules();
    }
    setAlarm();
}

void Animator::clearPoses() {
    for (const Ref<Node>& posed : posed_) {
        if (posed) posed->pose() = {};
    }
    posed_.clear();
}

void Animator::findPosedNodes() {
    for (const Track& track : playhead_.animation()->tracks) {
        // A target that is not found still gets a null entry, which keeps the indexes in step with
        // the tracks.
        posed_.emplace_back(track.target == "." ? &node() : node().find(track.target));
        if (!posed_.back())
            logError("\"{}\" animates \"{}\", which \"{}\" lacks", rig_.name, track.target, node().name());
    }
}

void Animator::onBeforeDraw() {
    const Animation* const animation = playhead_.animation();
    if (animation == nullptr || rig_.hasSkeleton()) return;
    if (posed_.empty()) findPosedNodes();
    const float time = playhead_.time();
    for (std::size_t i = 0; i < posed_.size(); ++i) {
        if (!posed_[i]) continue;
        const Track& track = animation->tracks[i];
        const Vec2 now = track.valueAt(time, animation->duration);
        Pose& pose = posed_[i]->pose();
        switch (track.property) {
            case Property::Move: pose.offset = now; break;
            case Property::Rotate: pose.rotation = now.x; break;
            case Property::Scale: pose.scale = now; break;
            // A wave swings about full alpha: an amplitude of 0.5 gives 0.5 to 1.5, and the part
            // above 1 is cut off.
            default: pose.alpha = std::clamp(track.keys.empty() ? 1 + now.x : now.x, 0.0f, 1.0f); break;
        }
    }
}

}  // namespace ostrel
