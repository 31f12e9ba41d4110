#pragma once

#include "data/stored_value.h"
#include "frame/panel.h"
#include "frame/sound_switches.h"

namespace ostrel {

// "1" shows the developer overlay in levels, in debug mode.
inline constexpr StoredText kDeveloperOverlay{"gamedebug"};

class SettingPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickE() { switches_.flipMusic(); }    // NOLINT(bugprone-virtual-near-miss)
    void ClickS() { switches_.flipEffects(); }  // NOLINT(bugprone-virtual-near-miss)
    static void ClickLanguage();
    static void clickSkiplevel();
    static void ClickSave();
    static void ClickUs();

    // Enough taps on the title turn debug mode on.
    void gmdebug1();
    // The developer overlay: on, and off.
    void debugkai() { switchOverlay("1"); }
    void debugkai1() { switchOverlay("0"); }

private:
    void switchOverlay(std::string_view value);

    SoundSwitches switches_;
    Ref<Node> developerButtons_;
    int gmindex = 0;  // taps on the title
};

}  // namespace ostrel
