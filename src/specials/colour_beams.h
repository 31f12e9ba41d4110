// The beams that a colour bomb, or a lightning piece, draws to its targets.
#pragma once

#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Line;
class Obj;

// One beam. Its head chases the target, and marks or converts it on arrival. It goes when the target does.
class FX_C_Skill_Line final : public Component {
public:
    // A beam that will start from that spot of the world.
    static FX_C_Skill_Line& create(Node& parent, Vec2 worldPosition);

    // skillType is what the target becomes; None only marks it.
    void Init(Ref<Obj> target, float depth, SkillType kind);
    void ChangeToSkill(bool cline);

private:
    void onUpdate() override;
    void onBeforeDraw() override;
    Routine fade();

    Ref<Node> otherQImg;  // the head
    Ref<Line> line;
    Ref<Line> core_;  // the white heart of the coloured line
    Ref<Obj> targetGame;
    Vec2 head_;  // world position
    SkillType skillType = SkillType::None;
    bool chang = false;  // the target has been reached
    bool startMove = false;
};

// One firing of a colour bomb: a beam to each target in turn, then all of them go, and the bomb last.
class FX_C_Skill final : public Component {
public:
    // skillType is what the targets become before they are hit; targetObj is the piece the bomb was swapped
    // with.
    void Fx_C_Skill(Ref<Obj> bomb, std::vector<Ref<Obj>> targets, SkillType skillType, Ref<Obj> targetObj);

    Ref<Node> mainQImg;  // the bomb's image

private:
    Routine drawBeams(SkillType skillType);
    Routine removeTargets();
    Routine fireTargets(SkillType skillType);

    Ref<Obj> obj;
    std::vector<Ref<Obj>> objs;
    Cell cell_;  // the bomb's, in case it leaves the board before the beams end
};

}  // namespace ostrel
