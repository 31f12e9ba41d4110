/*
 * Builds the overlay when its component starts: a tray of buttons hung from the top edge and a row
 * of readings above the bottom edge. The level is written once, while the labels of the other
 * readings are handed to GameUI and ShowFPS, so that they can be updated during play.
 */
#include "board/level.h"
#include "devtools/button_grid.h"
#include "devtools/frame_rate.h"
#include "devtools/overlay.h"
#include "engine/engine.h"
#include "frame/game_entry.h"
#include "frame/kit/kit.h"
#include "play/level_display.h"

namespace ostrel {

void GameDebug::onStart() {
    // In a full window the tray hangs 54 lower.
    const float belowDeck = GameEntry::GetFullWindow() ? -280 : -226;
    Node& tray = kit::group(node(), {0, belowDeck}).setAnchor(anchor::kTop).setAlpha(0.85f);
    addButtons(tray);
    addReadings(kit::group(node(), {0, 168}).setAnchor(anchor::kBottom));
}

void GameDebug::addButtons(Node& tray) {
    // Nine to a line makes two lines: the first changes or ends the level and opens the cheat
    // panel, the second acts on the board. Loose and Strict share one handler and differ only in
    // the argument bound to it.
    addButtonGrid(tray, 9, {79, 52},
                  {{"-100", ON_CLICK(GameDebug::LeftLevel100)},
                   {"-10", ON_CLICK(GameDebug::LeftLevel10)},
                   {"-1", ON_CLICK(GameDebug::LeftLevel)},
                   {"+1", ON_CLICK(GameDebug::RightLevel)},
                   {"+10", ON_CLICK(GameDebug::RightLevel10)},
                   {"+100", ON_CLICK(GameDebug::RightLevel100)},
                   {"Win", ON_CLICK(GameDebug::Win)},
                   {"Pass", ON_CLICK(GameDebug::ClickWin)},
                   {"More", ON_CLICK(GameDebug::Click)},
                   {"Colour", ON_CLICK(GameDebug::C)},
                   {"Row", ON_CLICK(GameDebug::H)},
                   {"Col", ON_CLICK(GameDebug::V)},
                   {"Bomb", ON_CLICK(GameDebug::L)},
                   {"Plane", ON_CLICK(GameDebug::X)},
                   {"Last", ON_CLICK(GameDebug::StepSub)},
                   {"Mix", ON_CLICK(GameDebug::clickDebugXipai)},
                   {"Loose", ON_CLICK(GameDebug::M, true)},
                   {"Strict", ON_CLICK(GameDebug::M, false)}});
}

void GameDebug::addReadings(Node& tray) {
    // The name is aligned right and ends at -3, the value is aligned left and starts at 2, so they
    // meet in the middle of the cell whatever their lengths. The value's label is returned for the
    // caller to keep.
    const auto reading = [&tray](int index, const char* name, std::string value) -> Label& {
        Node& cell = kit::group(tray, {kit::spread(index, 4, 172), 0});
        kit::label(cell, {-42, 0}, {78, 30}, kit::outlined(20, kit::Hue::Teal, Align::Right), name);
        return kit::label(cell, {44, 0}, {84, 30}, kit::outlined(20, kit::Hue::Coral, Align::Left),
                          std::move(value));
    };
    reading(0, "level", std::to_string(LevelManager::level()));
    // GameUI must exist by now. giveSpecial rewrites this label whenever the meter pays for a
    // piece.
    GameUI::instance->DropCreateSkill =
        reading(1, "assist", fmt::format("{}", *LevelManager::DropCreateSkill));
    GameUI::instance->nd = reading(2, "a move", "0");
    tray.add<ShowFPS>().FPSTEXT = reading(3, "fps", "0.00");
}

}  // namespace ostrel
