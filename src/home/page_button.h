#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class Label;

// One of the five buttons of the bottom bar.
class MainBtn final : public Component {
public:
    explicit MainBtn(int page) : iPage(page) {}

    void OnClickBtn() const;

    int iPage;
    Ref<Label> name;
};

}  // namespace ostrel
