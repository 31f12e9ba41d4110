// The page that lists the scenes to restore.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Label;
class ScrollView;

class MapOpenBtn final : public Component {
public:
    void layOut();

    void initmapbtn(int scene);
    void resBtn();
    static void clickMapbtn();

private:
    int index = 0;
    Ref<Node> MapIcon;  // a window on the scene
    Ref<Node> suoObj;
    Ref<Label> title_;
    Ref<Image> progress_;
    Ref<Label> progressText_;
    Ref<Node> doneMark_;
};

class MapOpenPanel final : public Component {
public:
    static inline Ref<MapOpenPanel> action;

    static MapOpenPanel& addTo(Node& page);

    // Makes the buttons the first time, and refreshes them.
    void setUp();

private:
    void onStart() override { setUp(); }

    Ref<ScrollView> list_;
    std::vector<Ref<MapOpenBtn>> btnlist;
};

}  // namespace ostrel
