#pragma once

#include "frame/panel.h"

namespace ostrel {

class Label;

// Says why a purchase failed, and offers to try again. Its argument is a key of the text table.
class PayErrorPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;
    static void clickrepay();

private:
    Ref<Label> reason_;
};

}  // namespace ostrel
