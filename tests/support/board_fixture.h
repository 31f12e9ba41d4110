// A level, drawn in the test as docs/levels.md describes, running in the real game scene.
//
//     TEST_F(BoardTest, AMatchBreaksTheIceUnderIt) {
//         play(R"(
//             key i tile:ICE1
//             board
//               CDA  ...
//               AAB  i..
//             drops
//               DEC)");
//         move({1, 2}, {0, 2});
//         EXPECT_EQ(pieces(), "DEC/CDB");
//         EXPECT_EQ(tileAt({0, 0}), "");
//     }
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "board/cell.h"
#include "board/piece.h"
#include "support/game_fixture.h"

namespace ostrel {

class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Starts the level, and returns as soon as it is built: nothing has fallen yet. Unless the text says
    // otherwise, it is level 1 with 20 moves, a goal that is out of reach, and no assisted or lucky refills.
    void load(std::string_view source);
    // load, then settle.
    void play(std::string_view source);

    // Through the pointer. Both return on release.
    void swap(Cell from, Cell to);
    void tap(Cell cell);
    // Runs until the board is at rest. Unless the level is over, then checks that every piece is idle,
    // stands on its cell and is in the grid once.
    void settle();
    // swap, then settle.
    void move(Cell from, Cell to);
    void wait(double seconds) { driver.wait(seconds); }

    // The board from the top row down, as in "AB-/C[NMB1]o/_GD": a piece's code, in brackets when it is
    // longer than a letter; - | * + G for the special pieces; o for an empty cell and _ for a hole.
    static std::string pieces();
    // One row of that.
    static std::string row(int row);

    // Raises an error when there is none.
    static Obj& piece(Cell cell);
    // Codes; empty when there is none.
    static std::string codeAt(Cell cell);
    static std::string coverAt(Cell cell);
    static std::string tileAt(Cell cell);
    // The pieces with this code.
    static int count(std::string_view code);

    // What that goal still wants; without a key, the first or only goal.
    static int goalLeft(std::string_view key = {});
    static int movesLeft();
    static bool won();
};

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '{' << cell.row << ", " << cell.col << '}';
}

}  // namespace ostrel
