/*
 * Builds a bed with three tufts, sheds them as hits arrive and sows grass once it is bare. The
 * caller calls Remove first and PD_Count after it, and clears the block on false, because every
 * PD_Count on a bare bed sows again.
 */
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

// An ordinary hit sheds one tuft and a cannon shot all that are left. The goal is credited once,
// from where the last tuft stood.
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
    // The count serves twice: only the first tile gets true, and the total raises the grass goal,
    // so five sown tiles ask for five more.
    for (const Cell free : Ulti::CreateCXDown(cell())) {
        DownGeneration::instance->initDown(free.row, free.col, code::kThickGrass).createdownani(laid++ == 0);
    }
    GameUI::instance->TargetAdd(code::kGrass, laid);
}

}  // namespace ostrel
