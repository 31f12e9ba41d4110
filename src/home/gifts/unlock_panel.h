#pragma once

#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;

// Announces a booster, unlocks it and gives the first few. It takes a PropsSkillType.
class UnlockPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void Close() override;

private:
    Ref<Image> image;
    Ref<Label> titletext;
    Ref<Label> use_;
};

}  // namespace ostrel
