// For tests of the panels around a level, and of what they pay.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/dialog.h"
#include "frame/panel_manager.h"
#include "support/board_fixture.h"

namespace ostrel {

// A panel with nothing on it. A test derives a local class from it, named like the panel that it stands in
// for.
class BlankPanel : public MyUIBase {
public:
    void layOut() override { kit::body(*this); }
    void Show(const PanelArgs& objs) override {
        MyUIBase::Show(objs);
        arguments = objs;
    }

    PanelArgs arguments;
};

class PanelsTest : public BoardTest {
protected:
    using BoardTest::BoardTest;

    // A level at rest, as the furthest that the player has reached.
    void enterLevel(int number) {
        UserData::DB_PassLevel.set(number);
        play(fmt::format("level {}\nboard\n  CDAB\n  AABC\n  DCDA", number));
    }
    // The home scene of a player who has reached that level, and has been here before today.
    void goHome(int reached = 1) {
        drive(fmt::format(
            "set fishgame 1\n set PassLevel {0}\n set SelectLevel {0}\n set nowruntime {1}\n wait 1", reached,
            SimulatedClock::kDefaultStart));
    }

    std::vector<std::string> panels() { return state()["panels"]; }
    std::vector<std::string> buttons() { return state()["buttons"]; }
    std::vector<std::string> labels() { return state()["labels"]; }
    static int coins() { return UserData::DB_Coin.get(); }
    static int lives() { return UserData::GetUserLoveCount(); }
};

}  // namespace ostrel
