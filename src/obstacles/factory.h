// The one place where a piece's code is tied to the component that gives it its behaviour.
#pragma once

namespace ostrel {

class Obj;

// Gives a piece that is being set up the component of its code, if the cell is one that carries it.
// True when the code is drawn by a component, so that the piece must show no picture of its own.
bool attachObstacle(Obj& piece);

}  // namespace ostrel
