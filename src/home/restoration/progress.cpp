/*
 * Keeps the restoration's progress in four stored values and lets it advance one step at a time.
 * For each scene, payForPart succeeds once per part in order, then openBox, markBoxEmptied and
 * moveToNextScene follow.
 */
#include "home/restoration/progress.h"

#include <algorithm>

#include "data/user_data.h"

namespace ostrel::restoration {

namespace {

constexpr StoredInt kScene{"NewMapID"};
constexpr StoredInt kParts{"NowMapLevel"};
constexpr StoredFlag kBoxOpened{"openboxmap"};
constexpr StoredFlag kBoxStillFull{"SceneBoxStillFull"};

bool onLastScene() {
    return currentScene() == kScenes - 1;
}

}  // namespace

int currentScene() {
    return std::clamp(kScene.get(), 0, kScenes - 1);
}

int partsRestored() {
    return std::clamp(kParts.get(), 0, kPartsPerScene);
}

bool boxOpened() {
    // Right after openBox both flags are set, so this is still false and openBox can succeed
    // again. Only markBoxEmptied makes it true.
    return kBoxOpened.get() && !kBoxStillFull.get();
}

// It waits for more stars than the next part costs, so as not to nag.
bool worthALook() {
    constexpr int kStarsAtFirst = 5;
    constexpr int kStarsPerPart = 10;
    constexpr int kStarsPerScene = 30;
    if (partsRestored() == kPartsPerScene) return !onLastScene();
    // On scene 1 with two parts restored this asks for 5 + 20 + 30 = 55 stars, while the next part
    // costs 19.
    return UserData::DB_NewStar.get() >=
           kStarsAtFirst + kStarsPerPart * partsRestored() + kStarsPerScene * currentScene();
}

bool payForPart(int part) {
    const int cost = partCost(currentScene(), part);
    if (part != partsRestored() || part >= kPartsPerScene || UserData::DB_NewStar.get() < cost) return false;
    UserData::DB_NewStar.add(-cost);
    kParts.set(part + 1);
    return true;
}

bool openBox() {
    if (partsRestored() < kPartsPerScene || boxOpened()) return false;
    kBoxOpened.set(true);
    kBoxStillFull.set(true);
    return true;
}

void markBoxEmptied() {
    kBoxStillFull.set(false);
}

bool moveToNextScene() {
    if (!boxOpened() || onLastScene()) return false;
    kBoxOpened.set(false);
    kParts.set(0);
    kScene.set(currentScene() + 1);
    return true;
}

}  // namespace ostrel::restoration
