#pragma once

#include "frame/panel.h"

namespace ostrel {

class Label;

// The lives, coins and home stars at the top of the screen. Its clock is what turns time into lives, so a
// level has one too, hidden.
class TopUIPanel final : public MyUIBase {
public:
    // It covers this much of the top of the screen, over every ordinary panel.
    static constexpr float kHeight = 104;

    static inline Ref<TopUIPanel> instance;

    static TopUIPanel& addToScene(bool shown);

    void layOut() override;
    void Show(const PanelArgs& objs) override;

    // The coins: at once, or counting up for so many seconds.
    void Refresh();
    void Refresh(int value);
    void RefreshAnim(float duration);
    // The same for the home stars.
    void resfishcoin();
    void RefreshYuAnim(float duration);
    void RefreshLive();

    void ShowTop();
    void ShowTop_H() { ShowTop(); }
    void FlyCoinEndShakeAnim();

    static void ClickAddCoin();
    static void ClickAddFish();
    static void ClickAddLove();

    Ref<Label> LiveTime;  // until the next life
    // Where flying coins and home stars land.
    Ref<Node> coinTarget;
    Ref<Node> fishTarget;

private:
    void onWake() override { instance = this; }
    void onStart() override { showEverything(); }

    void layOutLives(Vec2 at);
    void showEverything();
    Routine keepLivesUpToDate();
    void InitLoveTime();
    void CalcTime();
    void LoadTime();
    void LoadLove();

    Ref<Node> ui;
    Ref<Label> coinText;
    Ref<Label> fishstarText;
    Ref<Node> LoveObj;
    Ref<Label> LoveText;
    Ref<Node> Full;
    Ref<Node> addobj;
    Ref<Node> LoveInfiniteObj;
    Ref<Label> liveInfiniteTime;
    int LoveFullTime = 0;  // seconds until the next life; 0 when none is missing
    RoutineHandle livesClock_;
};

}  // namespace ostrel
