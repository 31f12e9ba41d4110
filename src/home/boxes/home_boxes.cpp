/*
 * Fills the home screen's places with the star, level and key boxes, and spreads the welcome over
 * its overlay.
 */
#include "home/boxes/box_buttons.h"
#include "home/gifts/welcome_gift.h"
#include "home/home_screen.h"

namespace ostrel {

void LevelSceneUI::addBoxes() {
    StarBox::addTo(*places.starBox, {});
    LevelBox::addTo(*places.levelBox, {});
    KeyBox::addTo(*places.keyBox, {});
    places.overlay->addChild("Welcome").fillParent().add<welcome>();
}

}  // namespace ostrel
