#pragma once

#include <vector>

#include "frame/panel.h"
#include "home/fish/collection.h"

namespace ostrel {

class Image;
class Label;

// The row of one feeding task: counting, ready to claim, or claimed until midnight.
class fishrenwu final : public Component {
public:
    explicit fishrenwu(FeedingTask task) : task_(task) {}

    void layOut();

    void init();
    void clickR();

private:
    Routine countDownToMidnight();

    FeedingTask task_;
    Ref<Label> renwutitle;
    Ref<Image> LineImage;
    Ref<Label> lineText;
    Ref<Node> ok;
    Ref<Node> no;
    Ref<Node> claimed_;
    Ref<Label> BtCliamText;  // the countdown
};

class RenwuPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void clickweiyu();

private:
    std::vector<Ref<fishrenwu>> Myfishrenwu;
};

}  // namespace ostrel
