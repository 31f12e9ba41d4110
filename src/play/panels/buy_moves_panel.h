#pragma once

#include <vector>

#include "engine/core/global.h"
#include "frame/panel.h"
#include "platform/placements.h"

namespace ostrel {

class Label;

// The moves have run out: offers five more and a plane, for coins or for a video.
class LoseBuyStepPanel final : public MyUIBase, public VideoRewarded {
public:
    static constexpr int kMoves = 5;

    static inline Global<int> showCount;  // offers made in this attempt, each dearer than the last

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void ResetUI() override;
    void onVideoWatched(std::string_view /*placementKey*/) override { Reward(); }

    void ClickBuyStep();
    void ClickBuyStep2() { ClickBuyStep(); }
    static void ClickLookStepAds();
    // Declines, and so loses the level.
    void ClickClose();
    void Reward();

private:
    int coin = 0;   // the price
    Ref<Node> bt1;  // the buttons with the video
    Ref<Node> bt2;  // and without
    std::vector<Ref<Label>> coinTexts;
    Ref<Label> MycoinTexts;
};

}  // namespace ostrel
