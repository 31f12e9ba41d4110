// Starting and playing a level through the driver. All of these raise an error when they cannot be done.
#pragma once

#include <string>

#include "board/cell.h"
#include "pack/level_source.h"

namespace ostrel {

class Driver;

// Panels outlive scenes, and a player would have closed the last level's before starting another.
void closeLeftOverPanels();
// Selects the level and loads the game scene at once, launching first if need be.
void startLevel(Driver& driver, int number, bool sideEvent = false);
// The same for a level that has not been packed. For the rest of the run it takes the place of its number.
void startLevel(Driver& driver, const pack::LevelSource& level);
// Puts it in that place without starting it.
void placeLevel(Driver& driver, const pack::LevelSource& level);
// What the running game's tables allow a level to say.
pack::LevelVocabulary gameVocabulary();

// A level has been built, and its scene is still there.
bool levelIsRunning();
// The running level has been won or lost.
bool levelIsOver();
// Nothing moves, flies or plays in this frame. More may follow: see settleBoard.
bool boardIsStill();
// Runs frames until the board has come to rest and would take a touch, or a panel is up.
void settleBoard(Driver& driver);

void swapCells(Driver& driver, Cell from, Cell to);
void tapCell(Driver& driver, Cell cell);

// Empty when every piece is idle, stands on its cell and is in the grid once; else a line for each that is
// not.
std::string boardFaults();

}  // namespace ostrel
