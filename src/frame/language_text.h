#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class Label;

// Translates labels whose first texts are their keys, and can do so again after a change of language. A
// label that never outlives one needs only kit::caption.
class languagetext final : public Component {
public:
    std::vector<Ref<Label>> texts;

    void RefreshText();

private:
    void onStart() override;

    std::vector<std::string> str;
};

}  // namespace ostrel
