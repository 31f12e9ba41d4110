// Special pieces that no match makes: those brought into the level, the win streak's, and one for a video.
#include <algorithm>
#include <array>

#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "platform/bridge.h"
#include "platform/placements.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/panels/booster_slot.h"
#include "play/streak_tray.h"
#include "resolution/board_view.h"
#include "resolution/flights.h"

namespace ostrel {

using namespace board_view;

namespace {

// A head start takes the place of some of the refill's help.
constexpr std::array kAssistPerStreakPiece{0.1f, 0.15f, 0.2f};
// For three pieces the tray's show takes 0.8 + 3 * 0.2 + 0.5 = 1.9 seconds, and bsendskilling is
// set all that time.
constexpr float kTrayArrives = 0.8f;
constexpr float kSendInterval = 0.2f;
constexpr float kTrayLeaves = 0.5f;

constexpr int kOfferAtMovesLeft = 10;
constexpr int kSmallestGoalForOffer = 2;

// The second kind becomes a horizontal or a vertical piece with even chances, as the random number
// from 0 to 2 falls below 1 half of the time.
void placeBooster(PlayPropsSkillType kind) {
    switch (kind) {
        case PlayPropsSkillType::PlayPropsSkill_0: board().RangeChangeSkill(SkillType::T_SKILL); break;
        case PlayPropsSkillType::PlayPropsSkill_1:
            board().RangeChangeSkill(randomFloat(0, 2) < 1 ? SkillType::H_SKILL : SkillType::V_SKILL);
            break;
        case PlayPropsSkillType::PlayPropsSkill_2: board().RangeChangeSkill(SkillType::C_SKILL); break;
    }
}

}  // namespace

// Places boosters from three sources. The video's flag and the chosen list are spent by reading
// them, so a second call finds them empty. Boosters owned for a time are not used up, and come
// again in each level while seconds are left. A kind that is both owned and chosen is placed
// twice.
void GameUI::sendSelectInskill() {
    if (std::exchange(*DataManager::adPlay, false)) board().RangeChangeSkill(SkillType::C_SKILL);
    for (int slot = 0; slot < PlayPropsItem::kSlots; ++slot) {
        const auto kind = static_cast<PlayPropsSkillType>(slot);
        if (PlayPropsItem::secondsOwned(kind) > 0) placeBooster(kind);
    }
    for (const PlayPropsSkillType chosen : std::exchange(*DataManager::playUsePropsList, {})) {
        placeBooster(chosen);
    }
}

void GameUI::SendSkill() {
    if (!LevelManager::hd100 && !isWin && !isLost) run(IESendSkill());
}

// Gives the streak's pieces once: playCrown is cleared as it is read. Without crowns the check
// stops before that, and the flag stays as it was. Two crowns give the first two pieces and lower
// the meter by 0.1 + 0.15 = 0.25. Crowns beyond the length of kStreakPieces add nothing.
std::vector<SkillType> GameUI::GetSendSkill() {
    const int crowns = UserData::DB_WubCrownNumber.get();
    if (crowns <= 0 || !std::exchange(*GameManager::playCrown, false)) return {};

    std::vector<SkillType> skills;
    float& meter = LevelManager::DropCreateSkill;
    for (int i = 0; i < crowns && i < std::ssize(kStreakPieces); ++i) {
        skills.push_back(kStreakPieces[i]);
        // kAssistPerStreakPiece needs an entry for each of kStreakPieces, or at() throws.
        meter -= kAssistPerStreakPiece.at(i);
    }
    if (DropCreateSkill) DropCreateSkill->setText(fmt::format("{}", meter));
    return skills;
}

Routine GameUI::IESendSkill() {
    std::vector<SkillType> skills = GetSendSkill();
    if (skills.empty()) co_return;
    Pieces targets = board().pieces();
    // Only a plain, resting and uncovered piece may be replaced by a special one.
    std::erase_if(targets, [](const Ref<Obj>& piece) {
        return !piece->isPlain() || !piece->isIdle() || piece->isCovered();
    });
    if (targets.empty()) co_return;
    // Shuffling first and then taking targets from the front picks them at random, with no piece
    // chosen twice.
    Ulti::UpsetArr(targets);
    // Three skills with only two targets become two, so that the loop below can use one index for
    // both lists.
    skills.resize(std::min(skills.size(), targets.size()));

    bsendskilling = true;
    SendSkillObjX->arrive(skills);
    AudioManage::Play3DME("obj_fish_out");
    co_await seconds(kTrayArrives);
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        co_await seconds(kSendInterval);
        AudioManage::Play3DME("obj_portal");
        FlyGeneration::instance->sendSkill(SendSkillObjX->take(slot), targets[slot], skills[slot]);
    }
    SendSkillObjX->leave(kTrayLeaves);
    co_await seconds(kTrayLeaves);
    AudioManage::Play3DME("obj_fish_out");
    // Cleared before GuideWarn, so that the new hint is not asked for while the pieces still count
    // as being sent.
    bsendskilling = false;
    GameManager::instance->GuideWarn();  // there are better moves now
}

// Tests for exactly ten moves left, not for ten or fewer, so later moves do not bring the offer
// back. Whether a video is ready is asked only at that point.
void GameUI::PD_AdFreeCSkillIsShow(Vec2 pos) {
    if (DataManager::moveStep() == kOfferAtMovesLeft && TarviSDK::checkad("CSkill"))
        ShowAdFreeC_SkillObj(pos);
}

void GameUI::ShowAdFreeC_SkillObj(Vec2 pos) {
    // A single goal with fewer than 2 items left needs no help. A list of goals never counts as
    // nearly won here. An offer that is already open is left alone, or its entrance would start
    // over.
    const bool nearlyWon = !LevelManager::checkNew() && level().ObjTarget_Queue.value < kSmallestGoalForOffer;
    if (nearlyWon || AdFreeC_SkillObj->active()) return;

    // It starts under the player's finger, where it must not catch the next swap.
    Node& bubble = AdFreeC_SkillObj->setActive(true).child(0);
    // Grows from nothing to 1.5, then settles by way of 1.2 at 1, in 0.85 seconds. Touches are let
    // in only when the whole sequence is done.
    bubble.setTakesInput(false).setWorldPosition(camera().toWorld(pos)).setScale(0);
    Sequence()
        .then(tween::scale(bubble, 1.5f, 0.3f))
        .then(tween::scale(bubble, 1.2f, 0.25f))
        .then(tween::scale(bubble, 1, 0.3f))
        .with(tween::move(bubble, {}, 0.3f))
        .last()
        .onComplete({&bubble, [&bubble] { bubble.setTakesInput(true); }});
    adFreeC_SkillAnimObj->play("open");
    adFreeC_SkillAnimObj->queue("loop", true);
    dongwu->play("cheer", true);
}

// Only asks for the video. The piece itself comes with AdFreeC_SkillReward.
void GameUI::ClickAdFreeC_Skill() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(placement::kColourBomb);
}

void GameUI::AdFreeC_SkillReward() {
    board().RangeChangeSkill(SkillType::C_SKILL);
    withdrawColourBombOffer();
}

// The animal goes back to rest only if the offer was open, so a call without one does not break
// off whatever else it is playing. That is why the check comes before the bubble is hidden.
void GameUI::withdrawColourBombOffer() {
    if (AdFreeC_SkillObj->active()) dongwu->play("rest", true);
    AdFreeC_SkillObj->setActive(false);
}

}  // namespace ostrel
