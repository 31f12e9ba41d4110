/*
 * Adds the debug keys and two pause menu buttons to a level. On each frame the mode keys are read
 * before the cheat keys. Arming a mode writes to GameManager, as debugMove or as a function to
 * call on a pressed piece, and armedKey_ remembers which key did it. Each change disarms first, so
 * no two modes are armed together.
 */
#include "devtools/level_hooks.h"

#include "data/user_data.h"
#include "devtools/level_cheats.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/bridge.h"
#include "platform/settings/settings_panel.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr int kMostCrowns = 3;

// A template, so that each kind yields a plain function whose address fits TapMode::onPress.
template <SkillType Kind>
void makeSpecial(Obj& piece) {
    piece.ChangeToSkill(Kind);
}

struct TapMode {
    std::string_view key;
    void (*onPress)(Obj& piece);  // none for the mode in which any two pieces swap
};

// The lambda must capture nothing, or it would not convert to a function pointer. DeveloperKeys
// listens to some of these keys too: A also starts the autoplay.
constexpr TapMode kTapModes[] = {
    {"A", nullptr},
    {"D", [](Obj& piece) { RemoveManager::instance->KillObj(piece); }},
    {"C", makeSpecial<SkillType::C_SKILL>},
    {"H", makeSpecial<SkillType::H_SKILL>},
    {"V", makeSpecial<SkillType::V_SKILL>},
    {"L", makeSpecial<SkillType::L_SKILL>},
    {"T", makeSpecial<SkillType::T_SKILL>},
    {"X", makeSpecial<SkillType::X_SKILL>},
};

struct LevelStep {
    std::string_view key;
    int levels;
};

constexpr LevelStep kLevelSteps[] = {{"Keypad 1", -1}, {"Keypad 4", -10}, {"Keypad 7", -100},
                                     {"Keypad 2", 1},  {"Keypad 5", 10},  {"Keypad 8", 100}};

// Unlike the cheat panel's handler of this name, it reloads the level, since the overlay is added
// only while a level is built.
void clickdebugshow1() {
    kDeveloperOverlay.set("1");
    level_cheats::reloadLevel();
}

void clikdebugide1() {
    kDeveloperOverlay.set("0");
    level_cheats::reloadLevel();
}

}  // namespace

void LevelHooks::onStart() {
    // The buttons need mode 1 exactly, while the keys work in any mode but 0, for which this
    // component is not added at all.
    if (TarviSDK::getDebug() != 1) return;
    // They are part of the level display, and scripts know them by its name. They go under its dialog.
    constexpr float kRowY = -470;
    // At 230 wide and 120 either side of the centre, the two buttons leave a gap of 10.
    const auto addButton = [](float x, const char* name, ClickHandler onClick) {
        kit::button(*GameUI::instance->pauseMenu, {x, kRowY},
                    {.hue = kit::Hue::Grey, .size = {230, kit::kSmallestSlab}}, std::move(onClick))
            .label->setText(name);
    };
    addButton(-120, "Overlay on", {"GameUI::clickdebugshow1", clickdebugshow1});
    addButton(120, "Overlay off", {"GameUI::clikdebugide1", clikdebugide1});
}

void LevelHooks::onUpdate() {
    if (GameManager::instance->CheckQuic()) return;
    readModeKeys();
    readCheatKeys();
}

void LevelHooks::readModeKeys() {
    if (keyPressed("Y") || keyPressed("Escape")) disarm();
    for (const TapMode& mode : kTapModes) {
        if (!keyPressed(mode.key)) continue;
        // Must be read before disarm empties armedKey_. Pressing D twice thus arms and disarms; D
        // and then C goes over to C.
        const bool wasArmed = armedKey_ == mode.key;
        disarm();
        if (wasArmed) continue;
        armedKey_ = mode.key;
        if (mode.onPress == nullptr) {
            GameManager::instance->debugMove = true;
        } else {
            GameManager::instance->onDebugPress = mode.onPress;
        }
    }
}

void LevelHooks::disarm() {
    // The three are cleared together, so that armedKey_ never names a mode that GameManager no
    // longer has.
    armedKey_ = {};
    GameManager::instance->debugMove = false;
    GameManager::instance->onDebugPress = {};
}

void LevelHooks::readCheatKeys() {
    // Level steps come before the check of the board, so they work on a level that is not ready or
    // is already over.
    for (const LevelStep& step : kLevelSteps) {
        if (keyPressed(step.key)) level_cheats::stepLevel(step.levels);
    }
    if (keyPressed("E")) UserData::DB_WubCrownNumber.set(kMostCrowns);
    if (!level_cheats::boardInPlay()) return;
    if (keyPressed("M") || keyPressed("Keypad 0")) level_cheats::leaveOneMove();
    // Goes straight to the board and not through giveSpecial, so the assist meter pays nothing for
    // it.
    if (keyPressed("M")) board_view::board().RangeChangeSkill(SkillType::X_SKILL);
    if (keyPressed("N")) board_view::board().RangeChangeSkill(SkillType::L_SKILL);
    if (keyPressed("W")) level_cheats::win({});
}

}  // namespace ostrel
