// A piece's set-up, and its changes into special pieces and other codes.
#include "board/piece.h"

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/level.h"
#include "board/piece_animator.h"
#include "board/piece_board.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/resources.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

using enum SkillType;
using Column = DataGameObjType;

constexpr std::string_view kRandomGift = "R";

constexpr int kVioletType = 4;
constexpr int kBringDownType = 49;
constexpr int kConvertedType = 136;
constexpr int kStageItemType = 139;

void playCreationSound(SkillType kind) {
    const bool bonusPhase = GameUI::instance->bwinsendskill;
    if (kind == C_SKILL) {
        AudioManage::Play3DME("magic_compose");
    } else if (kind == L_SKILL || (kind == T_SKILL && !bonusPhase)) {
        AudioManage::Play3DME("tnt2");
    } else if ((kind == X_SKILL || kind == H_SKILL || kind == V_SKILL) && !bonusPhase) {
        AudioManage::Play3DME("hvcreate2");
    }
}

}  // namespace

bool Obj::isOnBoard() const {
    return data.objState != ObjState::RemoveOK && ObjGeneration::instance->pieceAt(data.pos) == this;
}

bool Obj::isCovered() const {
    return static_cast<bool>(TopGeneration::instance->TopObjArray[data.pos]);
}

// A gift's code may carry a letter right behind kGift. The letter goes into fdconfig and the code
// is cut down to kGift, so the table is searched for the bare code. The special kind comes last,
// because Init_data would overwrite the type that it sets.
void Obj::Init(int row, int col, std::string_view key, int iCreateSkillType) {
    fdconfig = kRandomGift;
    if (code::contains(key, code::kGift) && key != code::kGift) {
        fdconfig = key.substr(code::kGift.size(), 1);
        key = code::kGift;
    }
    // These are not part of Data, so the fresh one made in InitData would leave them as they were.
    SkillTime = 0;
    dltime = 0;
    bremove = false;

    InitData();
    SetOrderLayer(true, draw_order::kPieces);
    clearChild();
    Init_data(key, {row, col});
    InitObjSprite({row, col});
    // In a cannon's cell that number is its countdown.
    if (!code::contains(key, code::kCannonFamily)) InitCreateSkill(iCreateSkillType);
}

void Obj::InitData() {
    animManager = node().require<ObjAnimManager>();
    animManager->Init(*this);
    // A whole Data is copied past PieceState's rules, so even a piece at RemoveOK starts again
    // from None.
    data = Data{};
    dropPath.clear();
}

void Obj::Init_data(std::string_view key, Cell cell) {
    data.key = key;
    data.pos = cell;
    data.type = DataGameObj::GetKeyAndType_Int(key, Column::type);
    if (data.type == kColourBombType) data.skillType = C_SKILL;
    readTableFlags();

    LevelManager& level = *LevelManager::instance;
    // The flags are only raised here: they tell that such a piece was set up, not that one is
    // left.
    if (key == code::kPostBuoy) level.isNE = true;
    if (key == code::kWhale) level.isGT = true;
    if (key == code::kHat) level.isNMAOZI = true;
    data.qw = data.qwTiao = key == code::kBalloon;
}

// Goes by data.key, which must be set first. A code without a row gives empty texts, which replace
// Data's own defaults all the same.
void Obj::readTableFlags() {
    const Table::Row* row = DataGameObj::table().find(data.key);
    const auto text = [row](Column column) -> std::string_view {
        return row != nullptr ? std::string_view((*row)[static_cast<std::size_t>(column)].text) : "";
    };
    const auto flag = [&text](Column column) { return text(column) == DataGameObj::kTrue; };
    data.clearkey = text(Column::clearkey);
    data.drop = flag(Column::b_Drop);
    data.drop2 = flag(Column::b_Drop2);
    data.b_ByGroundRemove = flag(Column::b_ByGroundRemove);
    data.b_RemoveBySkill = flag(Column::b_RemoveBySkill);
    data.b_Change = flag(Column::b_Change);
    data.can_Des = flag(Column::can_Des);
}

void Obj::restoreDrop() {
    data.drop = DataGameObj::flag(data.key, Column::b_Drop);
}

void Obj::InitCreateSkill(int iCreateSkillType) {
    constexpr SkillType kKinds[] = {H_SKILL, V_SKILL, L_SKILL, X_SKILL, C_SKILL};
    // The values count from 1, so 4 picks kKinds[3], the plane. Anything outside 1 to 5, such as
    // the default -1, leaves the piece as it is.
    if (iCreateSkillType < 1 || iCreateSkillType > std::ssize(kKinds)) return;
    ChangeToSkill(kKinds[iCreateSkillType - 1], false);
}

// The kind is stored before the id, the sound and the look are made from it. The tile is hit last,
// when the piece is already special.
void Obj::ChangeToSkill(SkillType newSkill, bool sound, int icount, bool cline, bool cleardown) {
    if (data.objState == ObjState::RemoveOK) return;
    if (cline) {
        newSkill = uncrowdedLine(newSkill);
    } else if (sound) {
        // Credited while data.type still holds the old type, which is overwritten below. A piece
        // made by a beam is not credited, even with sound.
        for (int i = 0; i < icount; ++i) RemoveManager::instance->RenwuNewFly(this, i);
    }
    // A held piece stays held, since PieceState ignores None in WaitRemove.
    data.objState = ObjState::None;
    if (newSkill != None) {
        data.skillType = newSkill;
        data.type = kPlacedSpecialType;
    }
    // Takes the stored kind, as newSkill may be None.
    data.skillid = newSkillId(data.skillType);
    if (cline && data.skillType == X_SKILL) data.CXSKILL = true;
    if (sound) playCreationSound(data.skillType);
    showSpecialLook();

    GameManager::instance->ChangeSkill();
    if (cleardown) RemoveManager::instance->hitTile(data.pos);
}

// Obstacles take one hit for each id, and one frame can make a boardful of special pieces: the random
// number alone would repeat.
std::string Obj::newSkillId(SkillType kind) {
    static Global<int> made;
    made += 1;
    return fmt::format("{:.0f}-{}-{}-{}", Ulti::gethaomiao(), randomInt(10, 100), *made, nameOf(kind));
}

// A second line piece in one line would clear nothing new, so it turns the other way.
SkillType Obj::uncrowdedLine(SkillType kind) const {
    if (kind != H_SKILL && kind != V_SKILL) return kind;
    // Only a piece of the same kind in the same line counts: with a column piece already in column
    // 3, a second one there becomes a row piece.
    for (const Ref<Obj>& other : ObjGeneration::instance->objArray) {
        if (!other || other->data.skillType != kind) continue;
        if (kind == V_SKILL && other->data.pos.col == data.pos.col) return H_SKILL;
        if (kind == H_SKILL && other->data.pos.row == data.pos.row) return V_SKILL;
    }
    return kind;
}

// The new code is also the goal that the piece counts for. The table's flags stay those of the old
// code unless the caller runs readTableFlags, which takes clearkey from the table as well.
void Obj::becomeCode(std::string_view key, int type) {
    data.key = key;
    data.clearkey = key;
    data.type = type;
    img->picture = MyResources::GetObjImg(type);
}

void Obj::changeZ() {
    becomeCode(code::kViolet, kVioletType);
}

void Obj::changeNG() {
    becomeCode(code::kConverted2, kConvertedType);
    readTableFlags();
}

void Obj::changeNTGH() {
    becomeCode(code::kStageItem1, kStageItemType);
    readTableFlags();
}

void Obj::changeXN() {
    becomeCode(code::kBringDown, kBringDownType);
    // The piece may already be at the bottom when it changes, so the arrival check starts here.
    TriggerXNIe();
}

void Obj::RefreshKeyImg(std::string_view key) {
    if (key == code::kOysterOpen) dltime = Ulti::gethaomiao();
    // The effect belongs to the layer that goes, so it has to be played before the code changes.
    if (!DataGameObj::GetKeyAndType(data.key, Column::s_Anim).empty()) {
        ObjGeneration::FxRemoveObjEspecially(data.key, otherObj->worldPosition());
    }
    if (isSpecial()) logError("data.skillType != SkillType.None________________");
    data.key = key;
    data.type = DataGameObj::GetKeyAndType_Int(data.key, Column::type);
    // Of the table's flags only this one is read anew, so a drop that a cover has cleared stays
    // cleared.
    data.b_ByGroundRemove = DataGameObj::flag(data.key, Column::b_ByGroundRemove);
    showNextLayer();
}

}  // namespace ostrel
