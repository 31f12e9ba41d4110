#pragma once

#include <vector>

#include "frame/panel.h"
#include "platform/placements.h"

namespace ostrel {

class DayObjInit;

// Seven days of gifts, one for each day on which the player signs in. The days need not follow each other.
class SignDayPanel final : public MyUIBase, public VideoRewarded {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickSignBtn();
    static void ClickAdsSignBtn();
    void AdsSignBtnReward();
    void CloseButton() { Close(); }

    void InitUI();
    void InitSignBtn();

private:
    // Where the sign buttons stand: the plain one moves aside for the video one.
    static constexpr float kButtonRow = -334;
    static constexpr float kButtonColumn = 153;

    void onVideoWatched(std::string_view /*placementKey*/) override { AdsSignBtnReward(); }
    void sign(void (DayObjInit::*pay)());

    std::vector<Ref<DayObjInit>> SignList;
    Ref<Node> SignButton;
    Ref<Node> SignButtonPanelAds;
    Ref<Node> tomorrow_;  // in place of the buttons
};

}  // namespace ostrel
