// What obstacles, and the end of a move, ask to have done to the whole board.
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "obstacles/emitters.h"
#include "play/level_display.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/removal.h"
#include "specials/cell_lookups.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"
#include "specials/target_choice.h"

namespace ostrel {

namespace {

constexpr int kItemsPerLauncher = 3;
constexpr float kHoverSeconds = 0.5f;  // an item with nowhere to go waits this long, and looks again
constexpr float kClosingEffectSeconds = 2;
constexpr double kOysterOpenMilliseconds = 5000;

float itemFlightSeconds() {
    // Taller boards get longer flights, whatever the distance: nine rows give (1.8 + 0.3) * 0.45,
    // or 0.945 seconds.
    return (static_cast<float>(board_view::rows()) * 0.2f + 0.3f) * 0.45f;
}

void dismissEmitters(std::string_view key) {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece->data.key != key) continue;
        FxGeneration::instance->play(MyResources::GetObj_Anim(slot::kEmitterClosing),
                                     board_view::centreOf(piece->data.pos), kClosingEffectSeconds);
        RemoveManager::instance->KillObj(piece);
    }
    // Asked for once, after the whole pass, and also when no piece had the key.
    requestGravity();
}

}  // namespace

void SkillManager::XNFlyTOp(Vec2 start) {
    const Picture look =
        MyResources::GetObjImg(DataGameObj::GetKeyAndType_Int(code::kBringDown, DataGameObjType::type));
    for (int i = 0; i < kItemsPerLauncher; ++i) {
        Node& item = instantiate(FlyGeneration::flyPrefab, *FlyGeneration::instance->flyParent);
        item.setPosition(start).find("Img")->require<Sprite>().picture = look;
        // Each item gets a routine of its own, so the three look for their cells and land
        // independently. The launcher itself is credited once, not once for each item.
        run(moveto(item));
    }
    creditGoal(code::kLauncherBlock, start);
}

Routine SkillManager::moveto(Ref<Node> item) {
    // A won level waits for whatever flies, so the search must not go on into the win.
    do {
        const Cell cell = Ulti::GetListTopObj();
        if (cell == kNoCell) {
            co_await seconds(kHoverSeconds);
            // In a do-while loop this goes to the condition below, so an item that hovers also
            // stops searching once the level is won.
            continue;
        }
        const Vec2 target = board_view::centreOf(cell);
        const float duration = itemFlightSeconds();
        AudioManage::Play3DME("target_fly");
        GameUI::instance->SetWinflytime(static_cast<int>(duration * 1000));
        AudioManage::Play3DME("madness_collect_fly");
        const Vec2 bend = FlyGeneration::GetCenterPost(item->position(), target, 4, true);
        tween::path(*item, {bend, target}, duration, PathShape::CatmullRom).ease(Ease::OutSine);
        co_await seconds(duration);

        // The mark goes on arrival, before the piece is looked at, so it is cleared even if the
        // landing fails.
        XNArray[cell] = false;
        AudioManage::Play3DME("rw0");
        Obj* piece = board_view::pieceAt(cell);
        // The board may have changed during the flight, so the piece is looked up afresh. If it is
        // gone, special or busy, the loop picks another cell, and the next path starts from where
        // the item is now.
        if (piece != nullptr && piece->isPlain() && piece->isIdle()) {
            FxGeneration::instance->RangeChangeSkillFx_Skill(target);
            piece->changeXN();
            break;
        }
    } while (!GameUI::instance->isWin);
    // Reached after a successful change and also when a win ends the search, so the node is
    // destroyed either way.
    item->destroy();
}

void SkillManager::CloseAllEmail() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece->objscr) piece->objscr->closestate();
    }
}

void SkillManager::CloseAllGT() {
    dismissEmitters(code::kWhale);
}

void SkillManager::CloseAllFEID() {
    dismissEmitters(code::kBinnacle);
}

void SkillManager::ChangeHDJ() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece->objHdj) piece->objHdj->MoveChange();
    }
}

void SkillManager::ChangeDL() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece->data.key != code::kOysterOpen) continue;
        // An oyster that has only just opened gets one more move.
        if (Ulti::gethaomiao() - piece->dltime > kOysterOpenMilliseconds) {
            piece->data.key = code::kOysterShut;
            piece->img->picture = MyResources::GetObjImg(slot::kShutOyster);
        }
        // With the time zeroed, the next call measures from 0. An oyster whose dltime is 3000 ms
        // back stays open on this call, and shuts on the next one if the clock then reads more
        // than 5000.
        piece->dltime = 0;
    }
}

}  // namespace ostrel
