/*
 * Reads the text of a rig line by line into a Rig. Words cuts a line into words and hands them out
 * from the front; RigParser picks a reader by the first two words, and the reader takes the rest
 * in order and appends to the rig. Bones, slots and animations must stand before the lines that
 * use them, but the states named by rules and by the start line are looked up after the last line.
 * Errors raised by fail on the way come out of parse as a RigError with a line number.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "engine/anim/rig.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {
namespace {

constexpr std::string_view kNone = "-";

// In the order of the enumeration.
constexpr std::array<std::string_view, 7> kPropertyNames{"move", "rotate", "scale", "alpha",
                                                         "show", "swim",   "sway"};

float toNumber(std::string_view word) {
    const std::optional<float> number = parseFloat(word);
    if (!number) fail("\"{}\" is not a number", word);
    return *number;
}

// "2,3", or "2" for both.
Vec2 toPair(std::string_view word) {
    const std::size_t comma = word.find(',');
    const float first = toNumber(word.substr(0, comma));
    return {first, comma == std::string_view::npos ? first : toNumber(word.substr(comma + 1))};
}

Colour toColour(std::string_view word, float alpha) {
    if (word.starts_with('#')) word.remove_prefix(1);
    std::uint32_t hex = 0;
    const char* const end = word.data() + word.size();
    // from_chars stops at the first character that is no hex digit, so "12g456" ends short and is
    // refused, as is a "0x" prefix.
    if (word.size() != 6 || std::from_chars(word.data(), end, hex, 16).ptr != end)
        fail("\"{}\" is not a colour", word);
    return rgb(hex, alpha);
}

std::string unlessNone(std::string_view word) {
    return std::string(word == kNone ? "" : word);
}

// The words of one line, taken from the front.
class Words final {
public:
    explicit Words(std::string_view line) : words_(splitWords(line)) {
        // A word that starts with # begins a comment, to the end of the line. In tint=#ff8000 the
        // # is inside the word, so the colour survives.
        words_.erase(
            std::find_if(words_.begin(), words_.end(), [](auto word) { return word.starts_with('#'); }),
            words_.end());
    }

    bool empty() const { return next_ == words_.size(); }
    std::string_view peek() const { return empty() ? "" : words_[next_]; }

    std::string_view take() {
        if (empty()) fail("the line ends too soon");
        return words_[next_++];
    }

    // At the end of the line peek gives an empty string, so this is false. For the same reason
    // `word` must not be empty, or next_ would pass the end.
    bool takeIf(std::string_view word) {
        const bool matches = peek() == word;
        if (matches) ++next_;
        return matches;
    }

    Vec2 takePoint() {
        const float x = toNumber(take());
        return {x, toNumber(take())};
    }

private:
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
};

// Placing options go to `placement`, the others to `slot`.
void readOptions(Words& words, Placement& placement, Slot* slot) {
    while (!words.empty()) {
        const std::string_view word = words.take();
        const std::string_view name = word.substr(0, word.find('='));
        // For "x=3" the value starts at 2. Without a "=" name.size() + 1 lies past the end, where
        // substr would throw, so min makes the value empty instead.
        const std::string_view value = word.substr(std::min(word.size(), name.size() + 1));
        if (name == "x") {
            placement.position.x = toNumber(value);
        } else if (name == "y") {
            placement.position.y = toNumber(value);
        } else if (name == "rotate") {
            placement.rotation = toNumber(value);
        } else if (name == "scale") {
            placement.scale = toPair(value);
        } else if (slot != nullptr && name == "alpha") {
            slot->colour.a = toNumber(value);
        } else if (slot != nullptr && name == "tint") {
            // Keeps the alpha set so far, so tint and alpha may come in either order.
            slot->colour = toColour(value, slot->colour.a);
        } else if (slot != nullptr && word == "additive") {
            slot->blend = Blend::Additive;
        } else {
            fail("\"{}\" is not an option here", word);
        }
    }
}

// "0.5:2,3" is a key at time 0.5 with x 2 and y 3, and the default ease of Key. For Show the
// second field is an attachment key instead, with "-" for nothing shown.
Key toKey(std::string_view word, Property property) {
    const std::vector<std::string_view> fields = split(word, ':');
    if (fields.size() < 2 || fields.size() > 3) fail("\"{}\" is not time:value or time:value:Ease", word);
    Key key{.time = toNumber(fields[0])};
    if (property == Property::Show) {
        key.attachment = unlessNone(fields[1]);
    } else {
        key.value = toPair(fields[1]);
    }
    if (fields.size() == 3) {
        const std::optional<Ease> ease = easeNamed(fields[2]);
        if (!ease) fail("there is no ease \"{}\"", fields[2]);
        key.ease = *ease;
    }
    return key;
}

// Turns "!p" into equal to 0, "p=2" into equal to 2 and a bare "p" into different from 0. A
// parameter that was never set reads as 0 in Animator, so "!p" holds from the start.
AnimatorRule::Condition toCondition(std::string_view word) {
    if (word.starts_with('!')) return {std::string(word.substr(1)), 0, true};
    const std::size_t sign = word.find('=');
    if (sign == std::string_view::npos) return {std::string(word), 0, false};
    return {std::string(word.substr(0, sign)), static_cast<int>(toNumber(word.substr(sign + 1))), true};
}

class RigParser final {
public:
    explicit RigParser(Rig& rig) : rig_(rig) {}

    // On an error the rig stays half filled, and the caller must drop it.
    std::optional<RigError> parse(std::string_view text) {
        try {
            for (const std::string_view line : split(text, '\n')) {
                ++line_;
                Words words(line);
                if (!words.empty()) readLine(words);
                if (!words.empty()) fail("\"{}\" is one word too many", words.peek());
            }
            // Rules may come before the animations that they name.
            for (const auto& [line, state] : statesNamed_) {
                // Goes back to the line that named the state, so that the error points there.
                line_ = line;
                if (rig_.findAnimation(state) == nullptr) fail("there is no animation \"{}\"", state);
            }
        } catch (const Error& error) {
            return RigError{line_, error.what()};
        }
        return std::nullopt;
    }

private:
    void readLine(Words& words) {
        const std::string_view first = words.take();
        const auto* const property = std::find(kPropertyNames.begin(), kPropertyNames.end(), words.peek());
        // A property name as second word makes a track, except where it may be a name: "animation
        // move 1" declares an animation called move, and before the first animation "bone move - 0
        // 0" declares a bone.
        const bool declares =
            first == "animation" || first == "rule" || first == "start" || rig_.animations.empty();
        if (property != kPropertyNames.end() && !declares) {
            words.take();
            return readTrack(first, static_cast<Property>(property - kPropertyNames.begin()), words);
        }
        if (first == "bone") return readBone(words, nullptr);
        if (first == "part") return readPart(words);
        if (first == "slot") return readSlot(words);
        if (first == "attachment") return readAttachment(words);
        if (first == "animation") return readAnimation(words);
        if (first == "event") return readEvent(words);
        if (first == "rule") return readRule(words);
        if (first == "skin") {
            skin_ = words.take();
        } else if (first == "start") {
            rig_.startState = takeState(words);
        } else {
            fail("\"{} {}\" is neither a declaration nor a track", first, words.peek());
        }
    }

    std::optional<int> findBone(std::string_view name) const {
        for (std::size_t i = 0; i < rig_.bones.size(); ++i) {
            if (rig_.bones[i].name == name) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    int boneNamed(std::string_view name) const {
        const std::optional<int> bone = findBone(name);
        if (!bone) fail("there is no bone \"{}\"", name);
        return *bone;
    }

    int slotNamed(std::string_view name) const {
        const std::optional<int> slot = rig_.findSlot(name);
        if (!slot) fail("there is no slot \"{}\"", name);
        return *slot;
    }

    // Only bones already read can be found, which puts parents before children and rules out
    // cycles.
    int takeParent(Words& words) const { return words.takeIf(kNone) ? -1 : boneNamed(words.take()); }

    // With a slot to fill in, the line also has a picture and the slot's options.
    void readBone(Words& words, Slot* slot) {
        Bone bone{.name = std::string(words.take())};
        if (findBone(bone.name)) fail("there is already a bone \"{}\"", bone.name);
        bone.parent = takeParent(words);
        bone.rest.position = words.takePoint();
        // The picture stands between the position and the options, as in "part arm body 3 4 hand
        // alpha=0.5".
        if (slot != nullptr) nameSlot(*slot, bone.name, words.take());
        readOptions(words, bone.rest, slot);
        rig_.bones.push_back(std::move(bone));
    }

    void readPart(Words& words) {
        // readBone appends the new bone, so the count before it is that bone's index: with three
        // bones read, the slot gets 3.
        Slot slot{.bone = static_cast<int>(rig_.bones.size())};
        readBone(words, &slot);
        rig_.slots.push_back(std::move(slot));
    }

    void readSlot(Words& words) {
        const std::string_view name = words.take();
        Slot slot{.bone = takeParent(words)};
        nameSlot(slot, name, words.take());
        readOptions(words, slot.placement, &slot);
        rig_.slots.push_back(std::move(slot));
    }

    // Must run before the slot is appended, since the count of slots serves as its index. With "-"
    // for a picture the slot still shows the key "default", for which an attachment line may give
    // one.
    void nameSlot(Slot& slot, std::string_view name, std::string_view picture) {
        if (rig_.findSlot(name)) fail("there is already a slot \"{}\"", name);
        slot.name = name;
        slot.attachment = kDefaultLook;
        if (picture == kNone) return;
        rig_.attachments.push_back({std::string(kDefaultLook), static_cast<int>(rig_.slots.size()),
                                    slot.attachment, std::string(picture)});
    }

    void readAttachment(Words& words) {
        // Items in braces are worked out from left to right, which the calls of take rely on;
        // between the arguments of a function the order would be open. The skin is that of the
        // last skin line.
        rig_.attachments.push_back(
            {skin_, slotNamed(words.take()), std::string(words.take()), unlessNone(words.take())});
    }

    void readAnimation(Words& words) {
        Animation animation{std::string(words.take()), toNumber(words.take()), words.takeIf("loop")};
        if (rig_.findAnimation(animation.name) != nullptr)
            fail("there is already an animation \"{}\"", animation.name);
        if (animation.duration < 0) fail("an animation cannot last less than no time");
        // waveAngle and skipPastLaps divide by the duration, so it must stay above zero.
        animation.duration = std::max(animation.duration, kShortestAnimation);
        rig_.animations.push_back(std::move(animation));
    }

    Animation& openAnimation() {
        if (rig_.animations.empty()) fail("this line belongs inside an animation");
        return rig_.animations.back();
    }

    void readEvent(Words& words) {
        AnimationEvent event{toNumber(words.take()), std::string(words.take())};
        while (!words.empty()) event.text.append(event.text.empty() ? "" : " ").append(words.take());
        std::vector<AnimationEvent>& events = openAnimation().events;
        if (event.time < 0 || event.time > openAnimation().duration)
            fail("the event falls outside its animation");
        // Goes before the first later event, so that the events stay sorted, as takeCue needs, and
        // those at one time keep the order of the text. A new 1.0 among 0.5, 1.0 and 2.0 goes in
        // at index 2.
        const auto later =
            std::find_if(events.begin(), events.end(), [&](const auto& it) { return it.time > event.time; });
        events.insert(later, std::move(event));
    }

    void readTrack(std::string_view target, Property property, Words& words) {
        Track track{.target = std::string(target), .property = property};
        // Whether targets are bones and slots or nodes depends on what has been read so far. Move,
        // Rotate and Scale come first in Property and need a bone; the others need a slot. Without
        // a skeleton the target stays a path, which Animator looks up when it draws.
        if (rig_.hasSkeleton()) {
            track.index = property <= Property::Scale ? boneNamed(target) : slotNamed(target);
        } else if (property > Property::Alpha) {
            fail("only a skeleton's slot can do that");
        }
        if (property != Property::Show && words.takeIf("wave")) {
            track.amplitude = toPair(words.take());
            track.cycles = toNumber(words.take());
            if (!words.empty()) track.phase = toNumber(words.take());
        } else if (property >= Property::Swim) {
            fail("swim and sway take a wave");
        } else {
            readKeys(track, words);
        }
        openAnimation().tracks.push_back(std::move(track));
    }

    static void readKeys(Track& track, Words& words) {
        // Runs at least once, so a track without a wave has a key, as keyAt requires; with no word
        // left, take raises the error. Equal times are let through and make a jump: after 1:0 and
        // 1:5 the value is 5 from time 1 on.
        do {
            Key key = toKey(words.take(), track.property);
            if (!track.keys.empty() && key.time < track.keys.back().time) fail("the keys are out of order");
            track.keys.push_back(std::move(key));
        } while (!words.empty());
    }

    std::string takeState(Words& words) { return statesNamed_.emplace_back(line_, words.take()).second; }

    void readRule(Words& words) {
        AnimatorRule rule{.from = words.takeIf("any") ? "" : takeState(words), .to = takeState(words)};
        while (!words.empty()) {
            if (words.takeIf("atEnd")) {
                rule.atEnd = true;
            } else if (!words.takeIf("if")) {
                // "if" is passed over wherever it stands; each other word except atEnd is a
                // condition, and all of them must hold.
                rule.conditions.push_back(toCondition(words.take()));
            }
        }
        // A rule with neither would hold as soon as its state was entered.
        if (!rule.atEnd && rule.conditions.empty()) fail("a rule needs a condition or atEnd");
        rig_.rules.push_back(std::move(rule));
    }

    // A still pose may say 0, but laps of no length could never be counted off.
    static constexpr float kShortestAnimation = 0.01f;

    Rig& rig_;
    int line_ = 0;
    std::string skin_{kDefaultLook};
    std::vector<std::pair<int, std::string>> statesNamed_;
};

}  // namespace

std::optional<RigError> parseRig(std::string_view text, Rig& rig) {
    return RigParser(rig).parse(text);
}

}  // namespace ostrel
