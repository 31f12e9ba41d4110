// The booster buttons under the board, and the banner of the booster that is armed.
#pragma once

#include <string_view>
#include <vector>

#include "data/kinds.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class Image;
class Label;

// The level being played introduces that booster, and lends it for nothing.
bool isIntroducedHere(PropsSkillType type);
// Books one use.
void spendBooster(PropsSkillType type);

// One booster's button. It is locked, free (on the level that introduces it), stocked or empty.
class PropsSkill final : public Component {
public:
    static constexpr std::string_view kActiveClip = "PropsSkillAnim";
    static constexpr std::string_view kIdleClip = "PropsSkillIdleAnim";

    explicit PropsSkill(PropsSkillType type) : propsSkillType(type) {}

    void RefreshCount();
    void PlayAnim(std::string_view clip);
    // Puts the button back to rest.
    void ClosePropsClick();
    void OnPointerClick();
    void ClickPropsSkill();
    // Lifts the button above the tutorial's mask, and drops it again.
    void SetHightLayer();
    void ClearHightLayer();

    const PropsSkillType propsSkillType;
    Ref<Image> image;
    Ref<Label> countText;
    Ref<Label> lvText;
    Ref<Node> addObj;
    Ref<Node> lockObj;
    Ref<Node> fx_Obj;  // the glow while armed
    Ref<Node> redObj;  // the stock badge
    Ref<Node> unObj;   // the mark of free use
    Ref<Animator> anim;
    bool isUn = false;  // free to use

private:
    void onStart() override { RefreshCount(); }
    bool unlock() const;
    void toggleArmed();
};

// Tells what the armed booster does.
class PropsSkillBG final : public Component {
public:
    void Show(PropsSkillType type);
    bool PD(PropsSkillType type) const { return currentPropsSkillType == type; }

    Ref<Node> card;
    Ref<Image> image;
    Ref<Label> titletext;
    Ref<Label> text;
    PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
};

struct BoosterBar {
    std::vector<Ref<PropsSkill>> buttons;  // hammer, anchor, torpedo, shuffle
    Ref<PropsSkillBG> banner;              // inactive until a booster is armed
};

// Lays the bar out along the bottom of the in-level display, a node that fills the screen.
BoosterBar addBoosterBar(Node& display);

}  // namespace ostrel
