// How far the scenes of the home screen have been restored, and what their parts cost.
#pragma once

namespace ostrel::restoration {

inline constexpr int kScenes = 3;
inline constexpr int kPartsPerScene = 5;

// In home stars.
constexpr int partCost(int scene, int part) {
    return 3 * part + 10 * scene + 3;
}

// Both stay within their ranges, whatever the save holds.
int currentScene();
int partsRestored();
// Only once its prizes have been granted: until then the box stays on offer.
bool boxOpened();
// Whether the main page should point the player to the restoration panel.
bool worthALook();

// Each of these three does nothing, and answers false, unless it is the thing to do next.
bool payForPart(int part);
bool openBox();
bool moveToNextScene();
// The box that openBox brought out has given its prizes.
void markBoxEmptied();

}  // namespace ostrel::restoration
