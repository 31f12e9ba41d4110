// The panel in which home stars buy the parts of a scene.
#pragma once

#include <optional>
#include <vector>

#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;
class StarMapPanel;

// The part to be restored next, or a preview of a later one.
class starMap1obj final : public Component {
public:
    explicit starMap1obj(StarMapPanel& panel);

    void layOut(bool buys);

    void Init(int scene, int part);
    void clicks();

private:
    Routine sendStars();

    Ref<StarMapPanel> panel_;
    int index = -1;
    int starCountInt = 0;
    Ref<Label> starCount;
    Ref<Image> imgicon;
    Ref<Label> name_;
};

class StarMapPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    // Refused while stars fly, so that a purchase is never left half made.
    void Close() override;

    // The last star of a purchase carries the part, and pays for it on arrival.
    void flystar(std::optional<int> carriedPart);
    void OpenBox();
    void ClickUnMap();

    // A point beside the middle of the way, for a flight to bend through: to its left if `orientation`.
    static Vec2 GetCenterPost(Vec2 start, Vec2 end, float r, bool orientation);

    bool clickstate = true;  // false while a purchase flies

private:
    void layOutEndings(Node& page, Vec2 at);
    void showProgress();
    // In the rows that the slots no longer need.
    void showPrize(int partsLeft);
    void showStars(int count);
    void endfly(int part);

    std::vector<Ref<starMap1obj>> starMap1objList;
    Ref<Label> title_;
    Ref<Node> Tostart;  // the window on the scene
    Ref<Node> flystart;
    Ref<Image> lineImage;
    Ref<Label> Linetext;
    Ref<Label> nowstar;
    int intcount = 0;
    Ref<Node> prize_;
    Ref<Node> openbox;
    Ref<Node> UnMapObj;
    Ref<Node> witeupdateobj;
};

}  // namespace ostrel
