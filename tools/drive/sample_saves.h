// Saves to start from, for runs that should not all begin with a new player.
#pragma once

namespace ostrel {

class Settings;

enum class SampleSave {
    Fresh,   // before the first launch
    Middle,  // everything has been unlocked, and the boxes are about to fill
    Late,    // rich, and about to run out of levels
};

// Takes the place of all that the settings hold.
void writeSampleSave(Settings& settings, SampleSave save);

}  // namespace ostrel
