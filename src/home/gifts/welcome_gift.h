#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// The gift for a player who has been away for more than a day: the longer, the larger.
class welcome final : public Component {
public:
    void clickclaim();

private:
    // The home screen notes this visit as it starts, so the last one must be read before.
    void onWake() override;
    void onStart() override;
    void SetReard(int tier);
    void addLine(Node& page, int line, float y) const;

    int itime = 0;
    int lasttime = 0;
    int tempindex = 0;  // the tier on offer
};

}  // namespace ostrel
