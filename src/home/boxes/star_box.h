#pragma once

#include "data/user_data.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Label;

// The button of the box that fills with the stars of won levels.
class StarBox final : public Component {
public:
    static constexpr int openStarCount = UserData::kStarsPerStarBox;

    static inline Ref<StarBox> instance;

    // About 150 each way.
    static StarBox& addTo(Node& parent, Vec2 at);

    void Refresh();
    void ClickStarReward();

    Ref<Node> targetTr;  // where flying stars land

private:
    Ref<Image> fill_;
    Ref<Label> count_;
};

}  // namespace ostrel
