// The scene on the main page, and the home screen's share in its restoration.
#include "home/restoration/scene_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/flourishes.h"
#include "home/home_screen.h"
#include "home/restoration/scenery.h"

namespace ostrel {

namespace {

// The events of the parts' animations each play one of a few numbered sounds.
struct EventSound {
    // Names separated by spaces; an event belongs to the entry whose text contains its name.
    std::string_view events;
    std::string_view sound;
    // Sounds are numbered from 1: map1-1 plays mu1 or mu2.
    int variants;
};

constexpr std::array<EventSound, 4> kEventSounds{{
    {"map1-1 map2-2 map2-5 map3-1", "mu", 2},
    {"map1-2 map1-3 map1-4 map2-1 map2-3 map2-4 map3-4 map3-5", "caocrush", 2},
    {"map1-5", "combo_sound", 12},
    {"map3-2 map3-3", "ui_star_fly", 1},
}};

void onRestorationEvent(const AnimationEvent& event) {
    // This event ends what playmapani began. Without it the main page would go on refusing input.
    if (event.name == "mapover") {
        LevelSceneUI::instance->playmapaniover();
        AudioManage::Play3DME("cheer");
    }
    for (const auto& [events, sound, variants] : kEventSounds) {
        if (contains(events, event.name))
            AudioManage::Play3DME(fmt::format("{}{}", sound, randomInt(1, variants + 1)));
    }
}

// A boil of bubbles and glints, under which the ruin turns into the real thing.
void celebrate(Node& scene, Vec2 at) {
    // Outlasts both kinds of particle: the bubbles are gone after at most 1.1 + 1.7 = 2.8 seconds,
    // the glints after 2 + 1 = 3.
    constexpr float kLastsSeconds = 3.5f;
    Node& effect = scene.addChild("Restoration", at);
    effect.add<Particles>(ParticleStyle{.pictures = {"ui/bubble"},
                                        .burst = 26,
                                        .rate = 45,
                                        .duration = 1.1f,
                                        .life = {0.9f, 1.7f},
                                        .area = {380, 170},
                                        .heading = {50, 130},
                                        .speed = {70, 260},
                                        .wobble = 8,
                                        .size = {0.4f, 1.4f},
                                        .fadeIn = 0.12f});
    effect.add<Particles>(ParticleStyle{.pictures = {"ui/sparkle"},
                                        .colours = {kWhite, rgb(0xffe066), rgb(0xffb8e6)},
                                        .rate = 36,
                                        .duration = 2,
                                        .life = {0.6f, 1},
                                        .area = {480, 300},
                                        .size = {0.5f, 1.5f},
                                        .endSize = 0.3f,
                                        .spin = {-120, 120},
                                        .fadeIn = 0.3f});
    kit::sparkleBurst(effect, {}, 260);
    effect.destroy(kLastsSeconds);
}

}  // namespace

newmapobj& newmapobj::addTo(Node& page, int scene) {
    return page.addChild("Scene").add<newmapobj>(scene);
}

void newmapobj::onWake() {
    mapani = Scenery::of(scene_).build(node(), restoration::partsRestored());
}

void newmapobj::Unmap() {
    // The payment has already been counted: buying part 2 raises the count to 3, and 3 - 1 leads
    // back to it. With nothing restored the index would be -1 and at() would throw, so this must
    // follow a successful payForPart.
    const int part = restoration::partsRestored() - 1;
    Skeleton& skeleton = *mapani.at(part);
    // Attached before the animation starts, so that its events find a listener.
    skeleton.onEvent = {this, onRestorationEvent};
    skeleton.reset();
    skeleton.play("unmap");
    // The looping state that Scenery::build gives a restored part, so the scene looks the same
    // when it is next built.
    skeleton.play("static", true, {}, 1);
    celebrate(node(), Scenery::of(scene_).parts.at(part).middle);
    LevelSceneUI::instance->playmapani();
}

void LevelSceneUI::SetMapObj() {
    // Shows the current scene but hides no other. The index is within range because currentScene
    // clamps it, provided the list holds all the scenes in order.
    ListMapObj.at(restoration::currentScene())->node().setActive(true);
}

void LevelSceneUI::shipei() {
    constexpr float kPhoneAspect = 0.562f;
    // Screens up to the phone's aspect get 1.1, and wider ones more: at 0.75 it is 1.1 + 0.188 *
    // 1.45, about 1.37.
    const float acrossScale = 1.1f + std::max(0.0f, screen().aspect() - kPhoneAspect) * 1.45f;
    // Never less than what makes the scene as high as the screen, so no gap is left above or
    // below.
    const float scale = std::max(acrossScale, screen().size().y / Scenery::kSize.y);
    for (const Ref<newmapobj>& scene : ListMapObj) scene->node().setScale(scale);
}

void LevelSceneUI::ResTaskTip() {
    TaskTip->setActive(restoration::worthALook());
}

void LevelSceneUI::UnMap() {
    ListMapObj.at(restoration::currentScene())->Unmap();
}

// Takes input from the main page until playmapaniover gives it back, so the two must come in
// pairs.
void LevelSceneUI::playmapani() {
    isAnimIng = true;
    mainObj->setTakesInput(false);
    // The home screen's own animator, not the list of skeletons that has the same name in
    // newmapobj.
    mapani->setBool("mapstatic", false);
}

void LevelSceneUI::playmapaniover() {
    isAnimIng = false;
    mainObj->setTakesInput(true);
    // The purchase changed both the stars and the parts on which the tip depends.
    ResTaskTip();
    mapani->setBool("mapstatic", true);
}

}  // namespace ostrel
