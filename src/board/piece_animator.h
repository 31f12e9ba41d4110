// Plays a piece's tweens. Their ends move the piece on to its landing, match check or removal, so the
// timings here are rules of the game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ostrel {

class Animator;
class Obj;

class ObjAnimManager final : public Component {
public:
    void Init(Obj& piece);

    void MoveTo(Vec2 position);
    void MoveToqw2(Vec2 position);
    void MoveToQw(Vec2 position);
    // The bounce of a refused swap.
    void Exchange(Vec2 otherPosition);
    void IEDrop_Path(const std::vector<Cell>& waypoints);
    void DropPortal();
    void ChangeSkillMove(Vec2 position);
    void ObjDeviationAnim(Vec2 centre);
    void ObjDeviationAnim_hv(Vec2 direction, float i);
    void CloseShuffleAnim(Vec2 position);
    void ClearSize();
    // Back to the centre of its cell, unless it is on its way somewhere.
    void glideHome();
    // For this fall, nothing of the piece shows above that height: a new piece comes in from behind the
    // board's edge, or from under a drop point.
    void enterBelow(float y) { entryLine_ = y; }

    // Sets one of the controller's flags: "Shake_C", "U", "D", "L", "R" or "Size".
    void shake(std::string_view flag);
    void Close_Shake();

    void onBeforeDraw() override;

private:
    Tween startMotion(Tween motion);
    Tween glideTo(Vec2 position);
    void beginMove();
    void shakeHead();
    void endFall();
    void fallOn();
    void enterPortalExit();
    void leavePortal();
    void push(Vec2 offset, float delay);
    Rect partBelow(float y) const;
    Animator& LoadAnimator();

    Ref<Obj> obj;
    Ref<Animator> animator;  // made on first use
    Tween motion_;
    std::optional<float> wholeAt_;  // through a portal: the height away from which the piece fades out
    std::optional<float> entryLine_;
    bool shaking_ = false;
};

}  // namespace ostrel
