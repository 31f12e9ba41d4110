// The level map that climbs through open water: an opening panel, and a ring of four that take turns above
// it.
#pragma once

#include <optional>
#include <vector>

#include "home/maps/map_parts.h"

namespace ostrel {

class LevelMapManager;

// The crown that drops onto the level just won.
class LevelBtItem final : public Component {
public:
    void Play() const;
    void End() const;

private:
    void onStart() override;
};

class LevelMapButton final : public Component {
public:
    void layOut();

    void Init(int level, LevelState state);
    void Click() const;
    int GetNum() const { return num; }

private:
    LevelStone stone_;
    int num = 0;
};

// One panel. Its origin is the middle of its bottom edge.
class LevelMap final : public Component {
public:
    static constexpr int kOpeningLevels = 7;
    static constexpr int kRepeatingLevels = 30;
    static constexpr float kOpeningHeight = 1884;
    static constexpr float kRepeatingHeight = 3967;

    explicit LevelMap(LevelMapManager& map);

    void layOutOpening();
    // The panels of the ring differ in what grows on them.
    void layOutRepeating(int variant);

    void RefreshInit(int firstLevel);
    void SetPos(float x, float y) const { node().setPosition({x, y}); }
    LevelMapButton& GetBt(int index) const { return *levelMapButtons.at(index); }

private:
    void layOutPath(int firstStep, int steps, float y);

    Ref<LevelMapManager> map_;
    std::vector<Ref<LevelMapButton>> levelMapButtons;
};

class LevelMapManager final : public Component {
public:
    static void build(Node& root);

    static void ClickLevel(int level);
    void MoveLevelBtPos(int level);
    // After a scroll; the second relabels every panel.
    void RefreshMapPos() { RefreshMap(false); }
    void RefreshMapPosAll() { RefreshMap(true); }

    // The panels report where the level reached and the one before it are.
    void SetPassBt(Vec2 place);
    void SetLastPassBt(Vec2 place);

    int passLevel = 1;

private:
    static constexpr int kRing = 4;

    void onStart() override;
    void RefreshMap(bool full);
    Routine flyBalloon();

    Ref<LevelMap> opening_;
    std::vector<Ref<LevelMap>> levelMapRects;
    Ref<ScrollView> scrollRect;
    int totalGapPanelCount = 0;
    int currentMapValue = -1;

    Ref<Node> balloon;
    Ref<Node> mapPassBtWarnImg;
    std::optional<Vec2> mapPassButtonPos;
    std::optional<Vec2> mapLastPassButtonPos;
    bool balloonWaits_ = false;  // on the level just won, for its flight
};

}  // namespace ostrel
