// How a piece looks: its nodes, its picture and its place in the drawing order.
#include <algorithm>

#include "board/codes.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_animator.h"
#include "engine/engine.h"
#include "frame/puppets.h"
#include "frame/resources.h"
#include "obstacles/factory.h"

namespace ostrel {

namespace {

// Crates, stones and the like fill their cells, so that they close up into walls.
Vec2 scaleOf(std::string_view key) {
    if (code::contains(key, code::kCrateFamily)) return {1.02f, 1.02f};
    if (code::contains(key, code::kStoneFamily)) return {1.09f, 1.02f};
    if (code::contains(key, code::kPlateBlock)) return {1, 1.04f};
    if (code::contains(key, code::kBarrel3)) return {1.07f, 1.1f};
    return {LevelManager::candysize, LevelManager::candysize};
}

// A kind without a case gives an empty name, and showSpecialLook then leaves the piece's present
// picture as it was.
std::string_view lookOf(SkillType kind) {
    switch (kind) {
        case SkillType::X_SKILL: return MyResources::Flyfeijiobj1;
        case SkillType::H_SKILL: return MyResources::HskillAni0;
        case SkillType::V_SKILL: return MyResources::VskillAni0;
        case SkillType::L_SKILL:
        case SkillType::T_SKILL: return MyResources::TskillAni0;
        case SkillType::C_SKILL: return MyResources::C_ChangeAnimObj;
        default: return {};
    }
}

// At once as far as anybody can tell, although the node itself lasts to the end of the frame.
void discard(Node& node) {
    // renew makes older handles to the node read as absent at once, so nobody goes on using a look
    // that only waits for the end of the frame.
    node.renew();
    node.setActive(false).destroy();
}

}  // namespace

void Obj::buildTemplate(Node& node) {
    Obj& piece = node.add<Obj>();
    node.add<ObjAnimManager>();
    Node& picture = node.addChild("Img");
    piece.imgTr = picture;
    piece.img = picture.add<Sprite>();
    piece.lightObj = picture.addChild("Light").setActive(false).add<Sprite>();
    piece.otherObj = picture.addChild("Other");
}

// Nodes are recycled, so scale, rotation, depth, alpha, colour and picture are all set back here.
// The key and type in data must already be filled in, because the name, the scale and the look
// depend on them. Children of otherObj are not removed here; clearChild does that.
void Obj::InitObjSprite(Cell cell) {
    node().setName(fmt::format("{}_{}_{}", data.key, cell.row, cell.col));
    node().setPosition(positionOf(cell)).setScale(scaleOf(data.key)).setRotation(0).setDepth(0).setAlpha(1);
    imgTr->setPosition({}).setScale(1);
    lightObj->node().setActive(false);
    img->colour = kWhite;
    img->picture = {};

    if (data.key == code::kFallingFish) {
        renwuani = AnimPuppet::AddToGameObject(otherObj->addChild("Fish"), "diaoluoyu");
        renwuani->play("fish1", true);
    } else if (data.key == code::kColourBomb) {
        showSpecialLook();
    } else if (!attachObstacle(*this)) {
        img->picture = MyResources::GetObjImg(data.type);
        // Types above 6 share the colour bomb's light: type 3 asks for light 3, type 100 for light
        // 6.
        lightObj->picture = MyResources::GetObjImg_Light(std::min(data.type, kColourBombType));
    }
}

void Obj::showSpecialLook() {
    const std::string_view look = lookOf(data.skillType);
    if (look.empty()) return;
    // The former look goes first, or a piece that changes from a row clearer to a bomb would show
    // both.
    if (specialLook_) discard(*specialLook_);
    specialLook_ = instantiate(look, *otherObj);
    img->picture = {};
    lightObj->picture = MyResources::GetObjImg_Light(kColourBombType);
}

void Obj::showNextLayer() {
    // Lightning gets an empty picture here, whatever its type.
    img->picture = data.key == code::kLightning ? Picture() : MyResources::GetObjImg(data.type);
    imgTr->setPosition({});
    if (code::contains(data.key, code::kBarrel1)) node().setScale(1);
}

// The two orders are kept apart and the higher one counts. With 5 as default and 20 from the guide
// the node draws at 20, and setting the guide's back to 0 brings it down to 5 again.
void Obj::SetOrderLayer(bool defOrderLayer, int i) {
    (defOrderLayer ? data.defOrderLayer : data.guideOrderLayer) = i;
    node().setOrder(std::max(data.defOrderLayer, data.guideOrderLayer));
}

void Obj::clearChild() {
    // A special look hangs under otherObj too, so it goes with the rest.
    for (const Ref<Node>& child : otherObj->children()) discard(*child);
    MainDJ = nullptr;
    MainXDJ = nullptr;
}

Vec2 Obj::GetImgPostion() const {
    return node().position();
}

}  // namespace ostrel
