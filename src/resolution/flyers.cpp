// The things that fly.
#include "engine/engine.h"
#include "frame/resources.h"
#include "resolution/flights.h"

namespace ostrel {

namespace {

// These three index MyResources::R4SPrites, which must therefore hold at least 20 pictures.
constexpr int kLetterItem = 1;
constexpr int kDropItem = 18;
constexpr int kFlapItem = 19;

// A wake of small things that stay where they were shed.
void addWake(Node& flyer, Picture picture, Colour colour, float rate) {
    // The wake is a child of the flyer, so it needs no cleaning up of its own when the flyer is
    // destroyed.
    flyer.addChild("Wake").add<Particles>(ParticleStyle{.pictures = {picture},
                                                        .colours = {kWhite, colour},
                                                        .rate = rate,
                                                        .life = {0.25f, 0.45f},
                                                        .radius = {0, 14},
                                                        .speed = {5, 30},
                                                        .size = {0.3f, 0.6f},
                                                        .endSize = 0.3f,
                                                        .trail = true});
}

Sprite& addLoad(Node& flyer, Picture picture = {}) {
    // The name is a contract: FlyGeneration::launch looks up "Img" to set the picture. The sprite
    // is returned for builders that keep hold of it.
    return flyer.addChild("Img").add<Sprite>(picture);
}

void addBubbleWake(Node& flyer) {
    addWake(flyer, "effects/bubble", rgb(0xc8fbff), 22);
}

void addSparkWake(Node& flyer, float rate) {
    addWake(flyer, "effects/spark", rgb(0xffe98a), rate);
}

void buildPlainFlyer(Node& flyer) {
    addBubbleWake(flyer);
    // Left blank, because the picture differs by flight and is handed to launch.
    addLoad(flyer);
}

void buildPlatedFlyer(Node& flyer) {
    addBubbleWake(flyer);
    // showPlate finds this child by its name and gives it a picture. It stays blank when the
    // credited key is no colour.
    flyer.addChild("Img2").add<Sprite>();
    addLoad(flyer);
}

void buildCoin(Node& flyer) {
    addSparkWake(flyer, 12);
    // The picture is set here because flyBonusCoin launches the coin without one.
    addLoad(flyer, "play/bonus_coin");
}

void buildWinIcon(Node& flyer) {
    addSparkWake(flyer, 160);
    flyer.addChild("Glow").add<Sprite>("effects/glow").colour = rgb(0xffe98a);
    // A fixed star, since sendSkillWin passes no picture. The gift shows only on landing.
    addLoad(flyer, "play/star_lit");
}

void buildConverterItem(Node& flyer) {
    addSparkWake(flyer, 40);
    // The load starts empty, so whoever spawns this item has to fill it in.
    addLoad(flyer);
}

void buildEmitterItem(Node& flyer) {
    addBubbleWake(flyer);
    // flyobj3 keeps the sprite so that its setters can change the picture after the item is made.
    // Without such a call the letter picture stays.
    flyer.add<flyobj3>().img = addLoad(flyer, MyResources::R4SPrites[kLetterItem]);
}

void buildGoalBarToken(Node& flyer) {
    addSparkWake(flyer, 22);
    addLoad(flyer, "play/pearl_token");
}

}  // namespace

void flyobj3::SetGT() {
    img->picture = MyResources::R4SPrites[kDropItem];
}

void flyobj3::SetHDJ() {
    img->picture = MyResources::R4SPrites[kFlapItem];
}

void flyobj3::SetHFEID() {
    // Comes from the general piece pictures, unlike the other two setters, which use R4SPrites.
    img->picture = MyResources::objSprites[slot::kCompassItem];
}

// Only H, V and L change the picture. With any other kind the previous one stays, but "dir" still
// reaches the animator. L has its own picture here, while FlyGeneration::iconOf shows T for it.
void Flyfeijiobj2obj::setPrite(SkillType carried, int dir) {
    if (carried == SkillType::H_SKILL) spimage->picture = MyResources::skillSprites_H[0];
    if (carried == SkillType::V_SKILL) spimage->picture = MyResources::skillSprites_V[0];
    if (carried == SkillType::L_SKILL) spimage->picture = MyResources::skillSprites_L[0];
    MyAnimator->setInt("dir", dir);
}

// Has to run before the first launch, which looks the templates up by these same names.
void registerFlyers() {
    registerTemplate(std::string(FlyGeneration::flyPrefab), buildPlainFlyer);
    registerTemplate(std::string(FlyGeneration::flyPrefab2), buildPlatedFlyer);
    registerTemplate(std::string(FlyGeneration::flyPrefabGB), buildCoin);
    registerTemplate(std::string(FlyGeneration::flyWinPrefab), buildWinIcon);
    registerTemplate(std::string(FlyGeneration::flyPrefabNMAOZI), buildConverterItem);
    registerTemplate(std::string(FlyGeneration::flyPrefab3zz), buildEmitterItem);
    registerTemplate(std::string(FlyGeneration::goalBarToken), buildGoalBarToken);
}

}  // namespace ostrel
