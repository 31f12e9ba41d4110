// A 9x9 board on which nothing matches by itself, and a record of when each of its pieces left.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "support/board_fixture.h"

namespace ostrel {

class FiringTest : public BoardTest {
protected:
    using Drawing = std::map<Cell, char>;
    // In frames after the start of the watch, by the cell on which the piece stood then.
    using Departures = std::map<Cell, int>;

    static constexpr int kSide = 9;
    static constexpr int kRedGoal = 500;

    // Five colours in a pattern that offers no move, with `drawn` on top. No red refills, and red is added to
    // the goals, which must be the header's last line.
    static std::string calmLevel(const Drawing& drawn, std::string_view header = {});
    void playCalm(const Drawing& drawn, std::string_view header = {});

    Departures watch(int frames);
    // Every cell for which `frameOf` is not negative.
    static Departures expected(const std::function<int(Cell)>& frameOf);
    // Settles, and checks that every red piece that has gone was credited, once.
    void expectRedsCreditedOnce();

    // At once, with no pointer and no move.
    static void fire(Cell cell);
    static void combine(Cell from, Cell to);

private:
    int redsAtStart_ = 0;
};

}  // namespace ostrel
