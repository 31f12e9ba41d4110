#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/text/label.h"
#include "engine/ui/input.h"

namespace ostrel {

// One line of UTF-8 text, edited at its end and shown by a label. A press on it takes the focus; Return, a
// press elsewhere or hiding it gives the focus up.
class TextField final : public PointerHandler {
public:
    TextField(Label& label, int maxCharacters);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    bool focused() const;
    void focus();
    void blur();

    bool digitsOnly = false;
    Callback<> onSubmit;

    void type(std::string_view typed);
    void pressKey(std::string_view key);

    void onPointerDown() override { focus(); }
    void onBeforeDraw() override;

private:
    void onWake() override;
    void onUpdate() override;
    void onDisable() override { blur(); }

    Ref<Label> label_;
    Ref<Node> caret_;
    int maxCharacters_;
    std::string text_;
};

}  // namespace ostrel
