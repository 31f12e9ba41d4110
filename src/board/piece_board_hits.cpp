// Who a clear touches, and what a hit does to a piece.
#include <algorithm>
#include <array>

#include "board/codes.h"
#include "board/piece_board.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "obstacles/breakage.h"
#include "obstacles/obstacle.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"

namespace ostrel {

namespace {

using Column = DataGameObjType;

// Milliseconds.
constexpr double kEggRest = 100;          // after the cover over it was hit
constexpr double kSafeFromPlanes = 1000;  // a new special piece, from a plane taking off beside it
constexpr double kSafeFromChain = 501;    // a new plane, from being set off by its neighbour

// The pieces beside a cell that pass a test: left, right, above, below.
Pieces neighbours(int row, int col, const auto& passes) {
    // The four cells are tried in a fixed order, so the result has at most four pieces and no
    // piece twice unless pieceAt gives the same one for two cells. Cells where pieceAt returns
    // null are skipped before the test runs, so a test may use its argument freely.
    const Cell cell{row, col};
    Pieces found;
    for (const Cell next : {cell.left(), cell.right(), cell.up(), cell.down()}) {
        Obj* piece = ObjGeneration::instance->pieceAt(next);
        if (piece != nullptr && passes(*piece)) found.emplace_back(piece);
    }
    return found;
}

bool isListed(const Pieces& list, const Ref<Obj>& piece) {
    return std::ranges::find(list, piece) != list.end();
}

// A match's colour or a colour bomb's, as against a wave or a shot.
bool clearsByColour(SkillType cause) {
    return cause == SkillType::None || cause == SkillType::C_SKILL;
}

// These take one hit from a match however many of their cells it touches.
bool isHitAtAnchor(std::string_view key) {
    return code::isAnyOf(key, code::kStrawberryBox, code::kGrassBlock, code::kPlateBlock, code::kSlotBlock,
                         code::kBlastBlock, code::kLayeredGroup, code::kMarkedGroup, code::kMarkedGroup2,
                         code::kLauncherBlock, code::kStrongbox);
}

// 1 to 10; 0 for any other code.
int coralNumber(std::string_view key) {
    // The digits after the prefix are the number, so "SJ7" gives 7; when they cannot be parsed the
    // result is 0, which lies outside both families in GetGroundObjs_SJ.
    return key.starts_with("SJ") ? parseInt(key.substr(2)).value_or(0) : 0;
}

}  // namespace

void ObjGeneration::Clear() {
    removeStr_List.clear();
}

// Returns true the first time a piece meets a given removeStr and records the pair; a repeat
// returns false. The same piece with another removeStr counts as a new hit. The log only grows
// until Clear empties it.
bool ObjGeneration::logHit(Obj& piece, const std::string& removeStr) {
    const bool known = std::ranges::any_of(removeStr_List, [&](const LoggedHit& hit) {
        return hit.piece.get() == &piece && hit.removeStr == removeStr;
    });
    if (!known) removeStr_List.push_back({piece, removeStr});
    return !known;
}

// Only a five-character crate key is tied to a colour, held in its fourth character: with inkey1
// "2" such a key passes when the character at index 3 is 2. Any other key passes whatever the
// colour.
bool ObjGeneration::checkmuban(std::string_view inkey1, std::string_view removekey) {
    const bool namesColour = removekey.size() == 5 && code::contains(removekey, code::kCrateFamily);
    return !namesColour || removekey.substr(3, 1) == inkey1;
}

// Crates are decided before the cause is looked at, so a wave or shot can reach them as long as
// checkmuban agrees. The remaining pieces answer only to a match or a colour bomb, and an egg also
// has to be past its rest of 100 ms.
Pieces ObjGeneration::IsObjGround(int row, int col, std::string_view inkey1, SkillType isSkill) const {
    return neighbours(row, col, [&](const Obj& piece) {
        const Obj::Data& data = piece.data;
        if (!data.b_ByGroundRemove || piece.isCovered()) return false;
        if (code::contains(data.key, code::kCrateFamily)) return checkmuban(inkey1, data.key);
        const bool resting = data.key == code::kEgg && Ulti::isRecent(data.jdremovetime, kEggRest);
        return clearsByColour(isSkill) && !resting;
    });
}

// The hit is logged here under removeStr, and DesObjObj is then given an empty string. Passing
// removeStr on would make it find the pair just logged and refuse the hit. The empty string also
// tells DesObjObj, for a plain match, that it has to remove the piece itself.
void ObjGeneration::DesGroundObjObj(std::string mainKey, const Pieces& objs, std::string removeStr,
                                    SkillType isSkill, std::string skillid) {
    for (const Ref<Obj>& piece : objs) {
        // An earlier hit of this very list may have cleared the whole block.
        if (!piece || !piece->isOnBoard()) continue;
        if (code::isAnyOf(piece->data.key, code::kBringDown, code::kBalloon)) continue;
        // Cells of one block are all turned into the piece at its anchor, so a match touching
        // three of them yields the same target three times and logHit lets only the first through.
        Obj* target = isHitAtAnchor(piece->data.key) ? pieceAt(piece->GetPanziObjPos()) : piece.get();
        if (target != nullptr && logHit(*target, removeStr)) DesObjObj(mainKey, target, "", isSkill, skillid);
    }
}

// True means the piece is finished and may be removed. False covers a piece off the board, a
// repeated hit, a hit that routeHit took over and a layer that was shed, so a caller must not
// remove the piece on false.
bool ObjGeneration::DesObjObj(std::string mainKey, Ref<Obj> obj, std::string removeStr, SkillType isSkill,
                              std::string skillid) {
    if (!obj || !obj->isOnBoard()) return false;
    // Waves are told apart by their skill ids instead.
    if (!removeStr.empty() && !logHit(*obj, removeStr) && clearsByColour(isSkill)) return false;

    // A copy, because the key still selects the effect at the end, after DesObjGame has had the
    // piece.
    const std::string key = obj->data.key;
    if (const std::string& sound = DataGameObj::GetKeyAndType(key, Column::s_SoundName); !sound.empty()) {
        AudioManage::Play3DME(sound);
    }
    // Colours and colour bombs never reach routeHit, since the type test comes first. For other
    // types a true from routeHit settles the hit here.
    if (obj->data.type > kColourBombType && obj->routeHit({isSkill, skillid, mainKey})) return false;

    const std::string& nextLayer = DataGameObj::GetKeyAndType(key, Column::s_NextLevelKey);
    // A piece with a further layer takes on that layer's key and stays on the board. WJJ_SKILL
    // skips this step and so goes through all remaining layers at once.
    if (!nextLayer.empty() && isSkill != SkillType::WJJ_SKILL) {
        obj->RefreshKeyImg(nextLayer);
        return false;
    }

    // Nobody goes on to remove a piece that was hit from next door.
    const Vec2 position = positionOf(obj->data.pos);
    if (isSkill == SkillType::None && removeStr.empty()) {
        RemoveManager::instance->DesObjGame(obj);
    }
    if (!DataGameObj::GetKeyAndType(key, Column::s_Anim).empty()) FxRemoveObjEspecially(key, position);
    return true;
}

void ObjGeneration::FxRemoveObjEspecially(std::string_view key, Vec2 pos) {
    const int type = DataGameObj::GetKeyAndType_Int(key, Column::type);
    Node& effect = FxGeneration::instance->play(MyResources::GetObj_Anim(type), pos, kBreakSeconds);
    if (!code::isAnyOf(DataGameObj::GetKeyAndType(key, Column::aniname), "mb", "mbc", "st")) return;
    // The table counts layers from 1 and ShowIndex from 0, so an fxindex of 3 shows index 2. Zero
    // leaves the effect as it was played.
    const int layer = DataGameObj::GetKeyAndType_Int(key, Column::fxindex);
    if (layer > 0) effect.require<fxLayer>().ShowIndex(layer - 1);
}

// Ordinary pieces pass at any age; only a special piece whose SkillTime lies within the last 1000
// ms is left out.
Pieces ObjGeneration::IsObjGroundAllforX(int row, int col) const {
    return neighbours(row, col, [](const Obj& piece) {
        return !piece.isSpecial() || !Ulti::isRecent(piece.SkillTime, kSafeFromPlanes);
    });
}

// Gathers planes that touch one another, going on from each plane found. Although the method is
// const, it changes the planes: each is marked ReMoveIng before the recursion, which keeps it from
// being collected again and lets the recursion end.
void ObjGeneration::IsObjGroundXAll(Pieces& listXObj, int row, int col) const {
    const auto isPlane = [](const Obj& piece) { return piece.data.skillType == SkillType::X_SKILL; };
    for (const Ref<Obj>& plane : neighbours(row, col, isPlane)) {
        if (plane->data.objState == ObjState::ReMoveIng || isListed(listXObj, plane)) continue;
        // A plane this young is left unmarked, and the chain does not go on through it.
        if (Ulti::isRecent(plane->SkillTime, kSafeFromChain)) continue;
        plane->data.objState = ObjState::ReMoveIng;
        listXObj.push_back(plane);
        IsObjGroundXAll(listXObj, plane->data.pos.row, plane->data.pos.col);
    }
}

// Looks one step only and appends without checking for duplicates, so calls from two cells that
// share a neighbour can list that neighbour twice.
void ObjGeneration::IsGroundNT(Pieces& listXObj, int row, int col, std::string_view ntkey) const {
    const Pieces links = neighbours(row, col, [ntkey](const Obj& piece) {
        return piece.data.key == ntkey && piece.data.objState != ObjState::RemoveOK;
    });
    listXObj.insert(listXObj.end(), links.begin(), links.end());
}

// Collects the whole connected patch of bzkey pieces. The list doubles as the record of visited
// pieces, so each is added before the recursion; otherwise two neighbours would call each other
// without end. A piece already listed on entry is not searched from.
void ObjGeneration::IsGroundBZ(Pieces& listXObj, int row, int col, std::string_view bzkey) const {
    const auto hasKey = [bzkey](const Obj& piece) { return piece.data.key == bzkey; };
    for (const Ref<Obj>& piece : neighbours(row, col, hasKey)) {
        if (isListed(listXObj, piece)) continue;
        listXObj.push_back(piece);
        IsGroundBZ(listXObj, piece->data.pos.row, piece->data.pos.col, bzkey);
    }
}

Pieces ObjGeneration::GetGroundObjs_SJ(const Ref<Obj>& obj) const {
    constexpr int kFamilySize = 5;
    // The starting key picks the number range: kCoral5 gives 1 to 5, any other key 6 to 10.
    const int first = obj->data.key == code::kCoral5 ? 1 : 1 + kFamilySize;
    Pieces group{obj};
    // The group grows while it is walked, so pieces found late have their own surroundings
    // searched too. It goes by index because push_back may move the storage and would invalidate
    // iterators.
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Ref<Obj>& piece : Ulti::GetObjGround_NoType(group[i])) {
            const int number = coralNumber(piece->data.key);
            if (number >= first && number < first + kFamilySize && !isListed(group, piece))
                group.push_back(piece);
        }
    }
    return group;
}

}  // namespace ostrel
