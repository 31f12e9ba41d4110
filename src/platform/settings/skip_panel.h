#pragma once

#include "frame/panel.h"

namespace ostrel {

class Label;
namespace kit {
class Slab;
}

// Once a day the player may pass a level without playing it, for coins or for a video.
class SkipGKPanel final : public MyUIBase {
public:
    static constexpr int kPrice = 1000;

    void layOut() override;
    void Show(const PanelArgs& objs) override;

    // Shows the level and the skips left.
    void astart();
    static void clickJinbiupdate();
    static void clickadsupdate();

private:
    Ref<Label> Level;
    Ref<Label> DayCount;
    Ref<kit::Slab> coinButton_;
    Ref<kit::Slab> videoButton_;
};

}  // namespace ostrel
