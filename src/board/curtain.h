// A curtain hangs from its head over the covers below it, and rolls up by one cell for each hit.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ostrel {

class TopObj;

class Fx_ChuangLian final : public Component {
public:
    // `body` is nearest first.
    void Init(std::vector<Ref<TopObj>> body, TopObj& head);
    void Sub();

    void draw(Painter& painter) override;

private:
    void rollUpTo(float cells);

    std::vector<Ref<TopObj>> downTop_;
    Ref<TopObj> top_;
    float shownLength_ = 0;  // cells
    Picture cloth_{"board/curtain_cloth"};
    Picture rod_{"board/curtain_rod"};
    Picture roll_{"board/curtain_roll"};
};

}  // namespace ostrel
