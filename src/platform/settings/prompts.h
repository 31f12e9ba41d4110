// Three questions: will you rate the game, give up this level, leave the game?
#pragma once

#include "frame/panel.h"

namespace ostrel {

// Asks for a rating. However it ends, the start panel follows, once.
class HaoPing1Pane final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void Click() override;
    void Close() override;
    void Des() override;

private:
    void goOn();

    bool owesStartPanel_ = false;
};

// Giving up a level.
class ExitPanel final : public MyUIBase {
public:
    void layOut() override;

    void Exit();
};

// Leaving the game.
class ExitGamePanel final : public MyUIBase {
public:
    void layOut() override;

    static void ExitGame();
};

}  // namespace ostrel
