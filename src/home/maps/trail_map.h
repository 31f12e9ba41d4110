// The level map that follows a sandy trail over the sea bed: a long strip of recycled cells.
#pragma once

#include <vector>

#include "frame/scroll_loop.h"
#include "home/maps/map_parts.h"

namespace ostrel {

class MapController;
class Sprite;

class MapBtn final : public Component {
public:
    void layOut();

    void SetLevel(int level);
    void SetStarLv(int count) const { stone_.showStars(count); }
    // The stars spring up one after another.
    Routine StarAni(int stars);
    void SelectLevel() const { offerLevel(level_); }

    int level() const { return level_; }

private:
    LevelStone stone_;
    int level_ = 0;
    Ref<Node> _parUI_levelSelectObj;
};

class MapCell final : public ScrollCell {
public:
    static constexpr int kLevels = 13;
    static constexpr int kPictures = 4;
    static constexpr Vec2 kSize{720, 1280};

    explicit MapCell(MapController& map);

    void configureCellData() override;

private:
    void layOut();
    void decorate(int picture);
    void UpBtn(int level, MapBtn& button);

    Ref<MapController> map_;
    Ref<Sprite> ground_;
    Ref<Node> ornaments_;
    Ref<Node> LastCloud;
    Ref<Node> MapBtnPar;
    std::vector<Ref<MapBtn>> Btns;
};

class MapController final : public Component {
public:
    static void build(Node& root);

    // Scrolls to the level reached.
    void SetMapPos();
    // The burst on the button of a level that has just been unlocked.
    void OpenNextLevelBtn() const;

    // Within its cell, from the bottom left.
    Vec2 positionOf(int level) const;
    // The cells report these two.
    void markLevelReached(MapBtn& button, Vec2 placeOnMap);
    void onCellFilled();

private:
    void onStart() override;
    Ref<Skeleton> addCloud(Vec2 edge, float upward);
    void openClouds();
    void celebrateWin();

    std::vector<Vec2> mapposTmp2;  // the table's rows, which the levels go round
    Ref<ScrollLoopController> scroll;
    Ref<Node> PeopleObjIcon;
    Ref<MapBtn> NextLevelBtn;
    RoutineHandle opening_;
};

}  // namespace ostrel
