#include "obstacles/conversion.h"

#include <vector>

#include "board/codes.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "board/tile_layer.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "play/level_display.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"

namespace ostrel {

namespace {

constexpr int kLastConvertibleColour = 3;
constexpr Vec2 kDip{-0.2f, -1};
constexpr float kLaunchGapSeconds = 0.1f;
// How often a sender, and an item that has missed, look for a piece to aim at.
constexpr float kSenderPollSeconds = 0.3f;
constexpr float kItemPollSeconds = 0.1f;

// The same however far the item has to go.
float flightSeconds() {
    constexpr float kLeast = 0.135f;
    constexpr float kPerRow = 0.09f;
    return kLeast + kPerRow * static_cast<float>(ObjGeneration::instance->objArray.rows());
}

Picture pictureOf(Conversion kind) {
    switch (kind) {
        case Conversion::Violet: return "pieces/scallop";
        case Conversion::Cinder: return "obstacles/cinder_1";
        case Conversion::Grass: return "obstacles/pod_seed";
        case Conversion::Goblet: return "obstacles/goblet";
    }
    return {};
}

// False when the cell is no longer what it was when it was chosen.
bool convert(Conversion kind, Cell cell) {
    Obj* piece = ObjGeneration::instance->pieceAt(cell);
    if (piece == nullptr || !piece->isIdle() || !piece->isPlain() ||
        piece->data.type > kLastConvertibleColour) {
        return false;
    }
    if (kind == Conversion::Grass && !Ulti::isDownNull(cell)) return false;

    FxGeneration::instance->RangeChangeSkillFx_Skill(DataManager::GetPositionByRowCol(cell.row, cell.col));
    AudioManage::Play3DME("magic_self_blast");
    switch (kind) {
        case Conversion::Violet:
            piece->changeZ();
            RemoveManager::instance->CheckObj(piece);
            break;
        case Conversion::Cinder: piece->changeNG(); break;
        case Conversion::Grass:
            DownGeneration::instance->initDown(cell.row, cell.col, code::kThickGrass, 0);
            break;
        case Conversion::Goblet: piece->changeNTGH(); break;
    }
    return true;
}

// Empty only when the level has been won: there is then no point in waiting.
Routine waitForTargets(std::vector<Cell>* targets, int count, float pause) {
    for (*targets = Ulti::GetMaoziObj(count); targets->empty() && !GameUI::instance->isWin;
         *targets = Ulti::GetMaoziObj(count)) {
        co_await seconds(pause);
    }
}

// One item, until it has changed a piece. While it has nowhere to go it has no flyer, so that a board with
// nothing left to change can still come to rest.
Routine moveto(Conversion kind, Vec2 from, Cell target) {
    const float duration = flightSeconds();
    for (std::vector<Cell> next;; target = next.front()) {
        Node& flyer = instantiate(FlyGeneration::flyPrefabNMAOZI, *FlyGeneration::instance->flyParent);
        flyer.setPosition(from).find("Img")->require<Sprite>().picture = pictureOf(kind);
        const Vec2 to = DataManager::GetPositionByRowCol(target.row, target.col);
        AudioManage::Play3DME("target_fly");
        AudioManage::Play3DME("coin_appear");
        GameUI::instance->SetWinflytime(static_cast<int>(duration * 1000));
        tween::path(flyer, {from + kDip, FlyGeneration::GetCenterPost(from, to, 4, true), to}, duration,
                    PathShape::CatmullRom)
            .ease(Ease::OutSine);
        co_await seconds(duration);

        flyer.destroy();
        if (convert(kind, target)) co_return;
        co_await waitForTargets(&next, 1, kItemPollSeconds);
        if (next.empty()) co_return;
        from = to;
    }
}

}  // namespace

Routine sendConversions(Conversion kind, Vec2 start, int count) {
    std::vector<Cell> targets;
    co_await waitForTargets(&targets, count, kSenderPollSeconds);
    if (targets.empty()) co_return;
    for (const Cell target : targets) {
        FlyGeneration::instance->run(moveto(kind, start, target));
        co_await seconds(kLaunchGapSeconds);
    }
    AudioManage::Play3DME("magic_double");
}

}  // namespace ostrel
