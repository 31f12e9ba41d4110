#pragma once

namespace ostrel {

class Driver;

// From wherever the game stands, gets to a level and makes a move in it, as a player would: with buttons, the
// back key and, when the lives are gone, a wait of a few hours. It never restarts the game. Raises an error
// when it finds no way.
void findWayToLevel(Driver& driver);

}  // namespace ostrel
