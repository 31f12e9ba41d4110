#pragma once

#include "frame/panel.h"

namespace ostrel {

class Label;

// The toast: one line that stays for a second, fades for another and lets touches through.
//
//     MyUiManager::OpenUI<wubWarnUI>(translate("Not enough coins"));
class wubWarnUI final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    Routine HideAnim() override;

private:
    static inline Ref<wubWarnUI> newest;

    Ref<Label> text;
    Ref<Node> canvasGroup;
    Ref<Node> rectBack;
};

}  // namespace ostrel
