#include "obstacles/grass_block.h"

#include "board/codes.h"
#include "board/tile_layer.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "play/level_display.h"
#include "specials/area_queries.h"

namespace ostrel {

void Obj_CX::onAttach() {
    addPart("obstacles/seagrass_bed");
    for (const Vec2 root : {Vec2{0, -42}, Vec2{36, -38}, Vec2{-36, -38}}) {
        tufts_.emplace_back(addPart("obstacles/seagrass_tuft", root).node());
    }
}

void Obj_CX::Remove(const Hit& hit) {
    if (!firings_.admits(hit) || tufts_.empty()) return;
    flinch();
    Vec2 from;
    do {
        constexpr Vec2 kRootToMiddle{0, 0.4f};
        from = shedLast(tufts_) + kRootToMiddle;
        playChips(material::kLeaf, from);
    } while (hit.isCannonShot() && !tufts_.empty());

    if (tufts_.empty()) {
        creditGoal(code::kGrassBlock, from);
    } else {
        playRustle();
    }
}

bool Obj_CX::PD_Count() const {
    if (!tufts_.empty()) return true;
    createcx();
    return false;
}

void Obj_CX::createcx() const {
    playBreak(material::kLeaf, position(), 3);
    AudioManage::Play3DME("caocreate1");
    int laid = 0;
    for (const Cell free : Ulti::CreateCXDown(cell())) {
        createdownani(DownGeneration::instance->initDown(free.row, free.col, code::kThickGrass).node(),
                      laid++);
    }
    GameUI::instance->TargetAdd(code::kGrass, laid);
}

// The first tile swells over the whole patch, and the others appear as it shrinks back.
void Obj_CX::createdownani(Node& tile, int index) {
    constexpr float kSwollen = 3.4f;
    tile.setScale(0);
    if (index == 0) {
        Sequence()
            .then(tween::scale(tile, kSwollen, 0.5f).ease(Ease::OutSine))
            .then(tween::scale(tile, 1, 0.5f));
    } else {
        tween::scale(tile, 1, 0.1f).delay(0.45f);
    }
}

}  // namespace ostrel
