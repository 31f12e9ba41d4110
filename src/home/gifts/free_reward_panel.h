#pragma once

#include <cstdint>
#include <vector>

#include "frame/panel.h"
#include "platform/placements.h"

namespace ostrel {

class Image;
class Label;

namespace kit {
class Slab;
}

// Five gifts, claimed in turn for a video each, with a wait between two claims.
class FreeRewardPanel final : public MyUIBase, public VideoRewarded {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void Click(int index) const;
    using MyUIBase::Click;
    // `key` names the row of DataShop.
    void Reward(std::string_view key);

private:
    struct Slot {
        Ref<Image> card;
        Ref<kit::Slab> button;
        Ref<Node> claimed;
        Ref<Node> locked;
    };

    void onVideoWatched(std::string_view placementKey) override { Reward(placementKey); }
    void addSlot(Node& page, int index);
    void startCountdown();
    Routine countDown(std::int64_t endMilliseconds);
    void setReady(bool ready);

    std::vector<Slot> slots_;
    Ref<kit::Slab> button_;  // of the slot whose turn it is
    Ref<Node> timeObj_No;    // while a claim is possible
    Ref<Node> waitNote_;     // while it is not
    RoutineHandle countdown_;
    bool click = false;
};

}  // namespace ostrel
