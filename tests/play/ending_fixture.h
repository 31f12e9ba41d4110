// A small level that one known swap wins, or leaves open.
#pragma once

#include "board/level.h"
#include "data/level_counters.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "support/panel_fixture.h"

namespace ostrel {

class EndingTest : public PanelsTest {
protected:
    using PanelsTest::PanelsTest;

    // `rules` are the lines before the board, and `steps` those after it.
    static std::string level(std::string_view rules, std::string_view steps = {}) {
        const bool sideEvent = rules.find("lhd100") != std::string_view::npos;  // which has no drop scripts
        return fmt::format("{}\n board\n CDABE\n AABCD\n DCEAB\n EEDEC\n{}{}", rules,
                           sideEvent ? "" : "drops\n ECE..\n", steps);
    }
    // Clears three crabs, and nothing else.
    void matchCrabs() { swap({3, 2}, {2, 2}); }

    template <class Condition>
    void waitUntil(Condition holds) {
        constexpr int kLongestWait = 60 * kFramesPerSecond;
        for (int frame = 0; !holds(); ++frame) {
            if (frame == kLongestWait) fail("waited in vain");
            driver.runFrames();
        }
    }

    static GameUI& display() { return *GameUI::instance; }
    static int stored(std::string_view key) { return settings().getInt(key); }
    static int specialPieces() {
        return static_cast<int>(std::ranges::count_if(pieces(), [](char drawn) {
            return std::string_view("-|*+G").find(drawn) != std::string_view::npos;
        }));
    }
};

}  // namespace ostrel
