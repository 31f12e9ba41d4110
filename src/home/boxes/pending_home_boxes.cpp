/*
 * Puts a star box in its place on the home screen.
 */
#include "home/boxes/star_box.h"
#include "home/home_screen.h"

namespace ostrel {

void LevelSceneUI::addBoxes() {
    StarBox::addTo(*places.starBox, {});
}

}  // namespace ostrel
