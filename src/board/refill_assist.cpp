// Helps a player who has gone without special pieces: colours new pieces so that they land as a shape that
// makes one.
#include <algorithm>

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/level.h"
#include "board/piece_board.h"
#include "board/refill.h"
#include "board/weighted_draw.h"
#include "engine/engine.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

using enum SkillType;

constexpr float kShapeCost = 1;
constexpr int kRowsWithoutShapes = 2;  // at the top
constexpr std::string_view kBottomAnchoredLetter = "S";

bool createSkill() {
    return LevelManager::DropCreateSkill > kShapeCost;
}

void skillCut() {
    LevelManager::DropCreateSkill -= kShapeCost;
    if (Label* label = GameUI::instance->DropCreateSkill.get()) {
        label->setText(fmt::format("{}", *LevelManager::DropCreateSkill));
    }
}

SkillType getRskillT() {
    const std::string letter = drawByWeight(LevelManager::instance->gemSpawnChanceSkill, "X");
    if (Label* label = GameUI::instance->LastCreateSkill.get()) label->setText(letter);
    if (letter == "C") return C_SKILL;
    if (letter == "T") return T_SKILL;
    if (letter == "H") return H_SKILL;
    if (letter == "V") return V_SKILL;
    return letter == kBottomAnchoredLetter ? S_SKILL : X_SKILL;
}

std::string geteasyRandKey() {
    const auto& colours = LevelManager::instance->gemSpawnChance;
    if (colours.empty()) return {};
    return colours[static_cast<std::size_t>(randomInt(0, static_cast<int>(colours.size())))].key;
}

bool isColourKey(std::string_view key) {
    return key.size() == 1 && key >= code::kRed && key <= code::kOrange;
}

bool hidesPiece(Cell cell) {
    const TopObj* cover = TopGeneration::instance->TopObjArray[cell].get();
    return cover != nullptr && cover->top.Key != code::kCage;
}

// The cells of the lowest rows, each row from the centre outward as far as five columns.
std::vector<Cell> slotsOf(int rows, int cols) {
    constexpr int kLastVisit = 10;
    std::vector<Cell> slots;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < cols; ++i) {
            const int visit = std::min(i, kLastVisit);
            const int offset = visit % 2 == 0 ? visit / 2 : -(visit + 1) / 2;
            slots.push_back({row, std::clamp(cols / 2 + offset, 0, cols - 1)});
        }
    }
    return slots;
}

}  // namespace

void Refill::CreateSkill() {
    if (!createSkill()) return;
    FullObjInTempObj();
    if (getRskillT() == S_SKILL) Sskill = true;

    for (const Cell cell : slotsOf(cobjArry.rows(), cobjArry.cols())) {
        if (Sskill && isOpen(cell) && !groudSkill(cell) && CreateAllSkill(cell, S_SKILL)) Sskill = false;
    }
    for (const Cell cell : slotsOf(cobjArry.rows() - kRowsWithoutShapes, cobjArry.cols())) {
        if (!createSkill()) return;
        if (!isOpen(cell)) continue;
        const SkillType kind = getRskillT();
        if (kind != S_SKILL && CreateAllSkill(cell, kind)) skillCut();
    }
}

void Refill::FullObjInTempObj() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->objArray) {
        if (!piece || !isColourType(piece->data.type) || !piece->isIdle()) continue;
        cobjArry[piece->data.pos] = CObj{.key = piece->data.key, .skill = piece->isSpecial()};
    }
}

bool Refill::isOpen(Cell cell) const {
    return cobjArry[cell] && cobjArry[cell]->key == code::kOpen;
}

// Completes the first shape of a family that fits around a new cell.
bool Refill::CreateAllSkill(Cell cell, SkillType kind) {
    for (const AssistShape& shape : assistShapes(kind)) {
        const std::string key = CheckSKillE(cell, shape);
        if (key.empty()) continue;
        cobjArry[cell]->key = key;
        SetAtKey(cell, shape, key);
        return true;
    }
    return false;
}

// The colour that would complete the shape, if one would.
std::string Refill::CheckSKillE(Cell cell, const AssistShape& shape) const {
    std::string key;
    for (const Cell offset : shape) {
        const Cell other = cell + offset;
        if (!cobjArry.contains(other) || hidesPiece(other) || !cobjArry[other]) return {};
        if (isOpen(other)) continue;
        const CObj& taken = *cobjArry[other];
        // Copying anything but a colour would slip it past its allowance, and match nothing.
        if (taken.bChange || taken.skill || !isColourKey(taken.key)) return {};
        if (!key.empty() && key != taken.key) return {};
        key = taken.key;
    }
    return key.empty() ? geteasyRandKey() : key;
}

void Refill::SetAtKey(Cell cell, const AssistShape& shape, const std::string& key) {
    for (const Cell offset : shape) {
        if (isOpen(cell + offset)) cobjArry[cell + offset] = CObj{.key = key, .bChange = true};
    }
}

// Whether a special piece stands beside or below the cell.
bool Refill::groudSkill(Cell cell) const {
    for (const Cell other : {cell.left(), cell.right(), cell.down()}) {
        if (!cobjArry.contains(other) || hidesPiece(other)) continue;
        if (!cobjArry[other]) return false;
        if (cobjArry[other]->skill) return true;
    }
    return false;
}

}  // namespace ostrel
