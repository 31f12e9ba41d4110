#pragma once

#include "play/panels/start_panel.h"

namespace ostrel {

namespace kit {
class Slab;
}

// The start panel of a level that has just been lost. Showing it books the loss.
class LosePanel final : public PlayPanel {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickReStart();
    void ClickExit();

private:
    Routine awaitLife();

    Ref<kit::Slab> retry_;
};

}  // namespace ostrel
