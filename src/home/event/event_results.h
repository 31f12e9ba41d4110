// The end of a level of the side event. Only their buttons lead on, so both refuse the back key.
#pragma once

#include "frame/panel.h"
#include "platform/placements.h"

namespace ostrel {

class huodong100winPanel final : public MyUIBase, public VideoRewarded {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void clickContinue();
    static void clickreard2();
    void video2hd100();

private:
    void onVideoWatched(std::string_view /*placementKey*/) override { video2hd100(); }
    void advance(int catFood);

    Ref<Node> continue_;
    Ref<Node> adsbtn;
};

class huodong100losePanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void clickreplay();
    void clickcloseandexit();
};

}  // namespace ostrel
