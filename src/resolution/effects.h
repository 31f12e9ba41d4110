// The board's visual effects. Their lifetimes are rules of the game: hints, shuffles, praise and the offer
// of more moves all wait until no effect is left under the effect parent.
#pragma once

#include <string_view>
#include <vector>

#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Obj;

class FxGeneration final : public Component {
public:
    // Templates registered with the special pieces and boosters.
    static constexpr std::string_view cc_play2_Prefab = "Prefabs/cc_play2_Prefab";
    static constexpr std::string_view cc_compose_Skill_Prefab = "Prefabs/cc_compose_Skill_Prefab";
    static constexpr std::string_view cc_end_Skill_Prefab = "Prefabs/cc_end_Skill_Prefab";
    static constexpr std::string_view c_Skill_Prefab = "Prefabs/c_Skill_Prefab";      // with an FX_C_Skill
    static constexpr std::string_view hv_Skill_Prefab = "Prefabs/hv_Skill_Prefab";    // along a row
    static constexpr std::string_view THV_Skill_Prefab = "Prefabs/THV_Skill_Prefab";  // with a THVSKILL
    static constexpr std::string_view t_Skill_Prefab = "Prefabs/t_Skill_Prefab";
    static constexpr std::string_view tt_Skill_Prefab = "Prefabs/tt_Skill_Prefab";
    static constexpr std::string_view TTMAxAni = "Prefabs/TTMAxAni";
    static constexpr std::string_view fxSkill_X_Prefab = "Prefabs/fxSkill_X_Prefab";
    static constexpr std::string_view XDown_Prefab = "Prefabs/XDown_Prefab";
    static constexpr std::string_view h_PropsSkill_Prefab = "Prefabs/h_PropsSkill_Prefab";  // with a PropsHV
    static constexpr std::string_view hv_PropsSkill_Prefab =
        "Prefabs/hv_PropsSkill_Prefab";  // with a PropsHV
    static constexpr std::string_view props_1 = "Prefabs/props_1";
    // Registered with the obstacles.
    static constexpr std::string_view potting_Prefab = "Prefabs/potting_Prefab";
    // Registered by registerPlainEffects.
    static constexpr std::string_view fx_chuangsongUp = "Prefabs/fx_chuangsongUp";
    static constexpr std::string_view fx_chuangsongDown = "Prefabs/fx_chuangsongDown";
    static constexpr std::string_view fx_Swop = "Prefabs/fx_Swop";
    static constexpr std::string_view rangeChangeSkillFx_Prefab = "Prefabs/rangeChangeSkillFx_Prefab";
    static constexpr std::string_view winMoveHite_Prefab = "Prefabs/winMoveHite_Prefab";
    static constexpr std::string_view collectedItem = "Prefabs/collectedItem";
    static constexpr std::string_view removalParticle = "Prefabs/fxobj1";

    static inline Ref<FxGeneration> instance;

    // Plays any template as an effect.
    Node& play(std::string_view effectTemplate, Vec2 pos, float lifetime);
    // The same for looks only: nothing waits for it.
    Node& decorate(std::string_view effectTemplate, Vec2 pos, float lifetime = 1);

    // The settle probe: true when no effect is playing.
    bool checkFxingisNull() const;

    // A plain piece bursts; this is also a combo step.
    void Fx_ObjRemove(Vec2 pos, SkillColor skillColor);
    // Asks for a removal pass, once beams have marked their pieces.
    static void FxEndRemoveObj();

    void Fx_Swop(Vec2 pos, float degrees);
    void Fx_ChuangsongUp(Vec2 posDown, Vec2 posUp);  // a portal's entry and exit
    void Fx_MoveWinHit(Vec2 pos);
    void RangeChangeSkillFx_Skill(Vec2 pos);
    void PottingFx(Vec2 pos);

    void Fx_H_Skill(Vec2 pos);
    void Fx_V_Skill(Vec2 pos);
    void Fx_T_Skill(Vec2 pos);
    void Fx_TT_Skill(Vec2 pos);
    void Fx_TH_Skill(Vec2 pos, int dir);
    void Fx_Up_X_Skill(Vec2 pos);
    void Fx_XDown_Skill(Vec2 pos);
    // The beams remove their own effect.
    void Fx_C_Skill(Ref<Obj> bomb, const std::vector<Ref<Obj>>& targets, SkillType skillType,
                    Ref<Obj> partner);
    void Fx_CC_Skill2(Vec2 pos);
    void Fx_CC_Play2(Vec2 pos);
    void Fx_CC_Skill3(Vec2 pos);

    void Fx_PropsH_Skill(Vec2 start);  // the torpedo
    void Fx_PropsV_Skill(Vec2 start);  // the anchor
    void Fx_PropsPointRemove_Skill(Vec2 pos);

    Ref<Node> fxParent;  // at the origin, unscaled

private:
    void onWake() override;

    Ref<Node> decorations_;
};

// An effect with several looks, one child each, of which one shows.
class fxLayer final : public Component {
public:
    void ShowIndex(int index);
    void hideall();

    std::vector<Ref<Node>> blast_partx;
};

// Bursts, swaps, portals and the like.
void registerPlainEffects();

}  // namespace ostrel
