// While the player thinks: two frames around a swap worth making, or a shuffle when there is none.
#include <algorithm>
#include <array>
#include <tuple>

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "specials/area_queries.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kDeadBoardSeconds = 1;
// The special pieces that a hinted swap might make, best first.
constexpr std::array kShapes{SkillType::C_SKILL, SkillType::T_SKILL, SkillType::X_SKILL, SkillType::H_SKILL};

using Swap = std::pair<Ref<Obj>, Ref<Obj>>;

// Column by column from the left, each from the bottom.
Pieces piecesByColumn() {
    Pieces pieces;
    for (int col = 0; col < board_view::cols(); ++col) {
        for (int row = 0; row < board_view::rows(); ++row) {
            if (Obj* piece = board_view::pieceAt({row, col})) pieces.emplace_back(piece);
        }
    }
    return pieces;
}

// The swaps that the player could try now with such neighbours, in the order in which hints prefer them.
std::vector<Swap> possibleSwaps(Pieces (*neighboursOf)(const Ref<Obj>&)) {
    std::vector<Swap> swaps;
    for (const Ref<Obj>& piece : piecesByColumn()) {
        if (!piece->isIdle()) continue;
        for (const Ref<Obj>& neighbour : neighboursOf(piece)) {
            if (neighbour->isIdle()) swaps.emplace_back(piece, neighbour);
        }
    }
    return swaps;
}

// Two special pieces; else a swap that makes one; else any match. Absent pieces when there is none.
Swap bestSwap(Pieces& matched) {
    for (const auto& [a, b] : possibleSwaps(Ulti::GetObjGround_SKill)) {
        if (a->isSpecial() && ObjGeneration::PD_CanRemoveAndSkill(a, b, matched)) return {a, b};
    }
    const std::vector<Swap> swaps = possibleSwaps(Ulti::GetObjGround_NoType);
    for (const SkillType shape : kShapes) {
        for (const auto& [a, b] : swaps) {
            if (ObjGeneration::PD_CanRemoveSkill(a, b, matched, shape)) return {a, b};
        }
    }
    for (const auto& [a, b] : possibleSwaps(Ulti::GetObjGround_NoTypeXIAOYU5)) {
        if (ObjGeneration::GetTipList(a, b, matched)) return {a, b};
    }
    return {};
}

// A covered special piece cannot be tapped, so it is no way out of a dead board.
bool hasSpecialToTap() {
    return std::ranges::any_of(board_view::board().objArray, [](const Ref<Obj>& piece) {
        return piece && piece->isSpecial() && !piece->isCovered();
    });
}

void showFrame(Ref<Node>& frame, const Obj& piece) {
    if (!frame) {
        frame = GameUI::instance->boardRoot->addChild("HintFrame").setOrder(draw_order::kEffects - 1);
        frame->add<Skeleton>("hint_frame");
    }
    auto& look = frame->setPosition(board_view::centreOf(piece.data.pos)).setActive(true).require<Skeleton>();
    look.play("appear");
    look.queue("idle", true);
}

}  // namespace

Routine GameManager::tiptishiie() {
    while (!GameUI::instance->groupsHavePopped()) co_await seconds(kPollSeconds);
    warnObj1 = nullptr;
    warnObj2 = nullptr;
    if (const GuideUI* guide = GuideUI::running(); guide != nullptr && guide->game1) co_return;
    co_await seconds(PayManager::tiptimes);
    if (GuideUI::running() != nullptr) co_return;
    if (GameUI::instance->isWin) {
        closeTip();
        co_return;
    }

    warnObjs.clear();
    std::tie(warnObj1, warnObj2) = bestSwap(warnObjs);
    if (warnObj1) {
        showFrame(warnKuang1, *warnObj1);
        showFrame(warnKuang2, *warnObj2);
        warnObj1->nudgeToward(warnObj2->data.pos);
        for (const Ref<Obj>& piece : warnObjs) piece->pulse();
    } else if (!PD_DeadEnd()) {
        co_await seconds(kDeadBoardSeconds);
        if (!hasSpecialToTap()) ObjGeneration::instance->xipai();
    }
}

void GameManager::ClearWarn() {
    closeTip();
    warnCor.stop();
    if (SkillManager::insance->isCCSillIng) return;
    warnCor = run(tiptishiie());
    for (const Ref<Obj>& piece : board_view::board().objArray) {
        if (piece) piece->Close_Shake();
    }
}

void GameManager::GuideWarn() {
    if (!GameUI::instance->isWin) ClearWarn();
}

void GameManager::closeTip() const {
    for (const Ref<Node>& frame : {warnKuang1, warnKuang2}) {
        if (!frame) continue;
        frame->require<Skeleton>().reset();
        frame->setActive(false);
    }
}

bool GameManager::PD_DeadEnd() {
    return std::ranges::any_of(possibleSwaps(Ulti::GetObjGround_NoType), [this](const Swap& swap) {
        return ObjGeneration::PD_CanRemoveAndSkill(swap.first, swap.second, warnObjs);
    });
}

}  // namespace ostrel
