// Pictures that fly across the screen, and do their work when they land.
#pragma once

#include <string>
#include <string_view>

#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ostrel {

class Animator;
class Obj;
class Obj_WJJ;
class Sprite;
class TargetItem;
class TopObj;
enum class LevelsType;

class FlyGeneration final : public Component {
public:
    // Templates. Each has a child "Img" that shows what is carried.
    static constexpr std::string_view flyPrefab = "Prefabs/flyPrefab";
    static constexpr std::string_view flyPrefab2 = "Prefabs/flyPrefab2";  // with a plate behind, "Img2"
    static constexpr std::string_view flyPrefabGB = "Prefabs/flyPrefabGB";
    static constexpr std::string_view flyWinPrefab = "Prefabs/flyWinPrefab";
    static constexpr std::string_view flyPrefabNMAOZI = "Prefabs/flyPrefabNMAOZI";  // a converter's item
    static constexpr std::string_view flyPrefab3zz = "Prefabs/flyPrefab3zz";        // with a flyobj3
    static constexpr std::string_view goalBarToken = "Prefabs/goalBarToken";
    // The planes are registered with the special pieces.
    static constexpr std::string_view flyfeijiPrefab = "Prefabs/flyfeijiPrefab";
    static constexpr std::string_view flyfeiji2Prefab = "Prefabs/flyfeiji2Prefab";  // with a Flyfeijiobj2obj

    static inline Ref<FlyGeneration> instance;

    // One goal credit, given on arrival. Nothing happens unless `levelsType` is the running level's kind.
    // A goal of a list is named by `key` and `goal`; a single goal needs neither, and may bring a `sprite`.
    void NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite = {}, std::string_view key = {},
                   Ref<TargetItem> goal = {}, Ref<Obj> baseObj = {}, int crushindex = 0);
    // The flight of a single goal's item, half a second from now.
    Routine Wait(LevelsType levelsType, Vec2 startPos);

    static Picture iconOf(SkillType kind);
    // An icon flies from a widget onto a piece, and makes it special.
    void sendSkill(const Node& start, Ref<Obj> piece, SkillType skillType);
    // The same with a line or a bomb at random, for the moves left after a win.
    void sendSkillWin(const Node& start, Ref<Obj> piece);

    void topflytop(Vec2 startPos, std::string_view key, Ref<TopObj> lock);
    void wjjfly(Vec2 startPos, std::string_view key, Ref<Obj_WJJ> cannon);

    // The point that bends a flight: beside its middle by 1 / (2 r) of its length, to the left or the right.
    static Vec2 GetCenterPost(Vec2 start, Vec2 end, int r, bool toTheLeft);
    // Flies an item to the display: a dip, the wider the higher `col` is, then a sweep upward.
    static Tween swoop(Node& flyer, int col, Vec2 target, float duration);
    // How long that takes from a cell.
    static float swoopSeconds(int row, int col, int crushindex);

    // Nothing is in the air.
    bool idle() const;

    Ref<Node> flyParent;  // at the origin, unscaled

private:
    void onWake() override;

    Node& launch(std::string_view flyerTemplate, Vec2 position, Picture picture = {});
    void flyBonusCoin(Vec2 startPos, int crushindex);

    int waiting_ = 0;  // flights that are yet to start
};

// The goal item that an emitter launches.
class flyobj3 final : public Component {
public:
    void SetGT();
    void SetHDJ();
    void SetHFEID();

    Ref<Sprite> img;
};

// A plane that carries a line or a bomb.
class Flyfeijiobj2obj final : public Component {
public:
    void setPrite(SkillType carried, int dir);

    Ref<Animator> MyAnimator;  // has the integer parameter "dir"
    Ref<Sprite> spimage;
};

void registerFlyers();

}  // namespace ostrel
