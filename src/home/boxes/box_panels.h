// The three reward boxes: what fills each, and where the game goes on from it.
#pragma once

#include "home/boxes/box_panel.h"

namespace ostrel {

class StarBoxPanel final : public BoxPanelBase {
public:
    StarBoxPanel();

private:
    void showPage() override;
    void emptyBox() override;
    void afterClose() override;
};

// Also the prize for a scene that has been restored, so it opens with any number of keys.
class KeyBoxPanel final : public BoxPanelBase {
public:
    // Its argument, which may be left out for the first.
    enum class Occasion { KeyHunt, RestoredScene };

    KeyBoxPanel();

    void Show(const PanelArgs& objs) override;

private:
    void showPage() override { ShowOpenPanel(); }
    void emptyBox() override;
    void afterClose() override;

    Occasion occasion_ = Occasion::KeyHunt;
};

class LevelBoxPanel final : public BoxPanelBase {
public:
    LevelBoxPanel();

private:
    void showPage() override;
    void emptyBox() override;
    void afterClose() override;
};

}  // namespace ostrel
