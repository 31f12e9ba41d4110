/*
 * Builds and runs one booster tile. Init reads the save, settles whether the tile is locked and
 * hands on to InitTimeSkill, which restarts the countdown of a timed booster and ends in redraw.
 * That derives the whole look from `locked_`, `timeState`, `useIng` and the stock, so a change to
 * any of them needs a redraw after it. A tap flips `useIng` or opens the shop. addTo only lays the
 * tile out; its look follows the save once Init has run.
 */
#include "play/panels/booster_slot.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/resources.h"

namespace ostrel {

namespace {

constexpr float kTileSize = 140;
constexpr Vec2 kCorner{52, -52};
constexpr int kFirstTimedBooster = static_cast<int>(RewardType::TimeSkill10);
constexpr int kShortestTimedBooster = 2;  // seconds

}  // namespace

PlayPropsItem& PlayPropsItem::addTo(Node& parent, Vec2 at, PlayPropsSkillType type) {
    auto& slot = kit::group(parent, at).add<PlayPropsItem>(type);
    slot.layOut();
    return slot;
}

void PlayPropsItem::layOut() {
    tile_ = kit::tileButton(node(), {}, MyResources::GetRewardPropsSkillSprite(playPropsSkillType),
                            ON_CLICK(PlayPropsItem::OnPointerClick), kit::Hue::Teal, kTileSize);
    Node& tile = tile_->node();
    image = tile_->icon;
    image->node().setScale(1.14f);
    lockObj = kit::icon(tile, "ui/lock", {0, 8}, 84).node();

    // The plus, the stock badge and the tick share one corner. That works because redraw shows at
    // most one of them at a time.
    addObj = kit::image(tile, "ui/round_green", kCorner, {60, 62}).node();
    kit::icon(*addObj, "ui/plus", {0, 2}, 38);
    numText = kit::countBadge(tile, kCorner);
    useObj = kit::icon(tile, "ui/tick", kCorner + Vec2{0, 6}, 76).node();

    // At half scale the plate measures 146 by 42, just enough to frame the 128 by 38 label, which
    // is not its child and so keeps its full size.
    timeObj = kit::image(tile, "ui/plate", {0, -58}, {292, 84}).node().setScale(0.5f);
    TimeText = kit::label(tile, {0, -58}, {128, 38}, {.size = 26, .wrap = false});
}

void PlayPropsItem::Init(bool Refresh) {
    if (UserData::DB_PassLevel.get() >= UserData::GetPlayPropsOpenLevel()) {
        UserData::DB_PlayPropsSkill_OpenState.set(true);
    }
    locked_ = !UserData::DB_PlayPropsSkill_OpenState.get();
    if (Refresh || locked_) useIng = false;
    InitTimeSkill();
}

int PlayPropsItem::secondsOwned(PlayPropsSkillType type) {
    const int secondsLeft = UserData::GetSkillTime(kFirstTimedBooster + static_cast<int>(type));
    // A last single second counts as nothing: 2 gives 2, but 1 gives 0.
    return secondsLeft >= kShortestTimedBooster ? secondsLeft : 0;
}

void PlayPropsItem::InitTimeSkill() {
    const int secondsLeft = secondsOwned(playPropsSkillType);
    timeState = secondsLeft > 0;
    // The old countdown must stop first, or two of them would write to the same label.
    countdown_.stop();
    if (timeState) countdown_ = run(countDown(secondsLeft));
    redraw();
}

Routine PlayPropsItem::countDown(int secondsLeft) {
    while (secondsLeft > 0) {
        // The count drops before it is shown: from 3 the label reads 2, 1 and 0, a second each, so
        // the whole still takes 3 seconds.
        TimeText->setText(kit::countdownText(--secondsLeft));
        co_await seconds(1);
    }
    timeState = false;
    redraw();
}

void PlayPropsItem::redraw() {
    const int stock = UserData::DB_PlayPropsSkill(playPropsSkillType);
    // Time left on a booster overrides the lock, so such a tile shows its picture in gold even
    // before boosters are open.
    const bool barred = locked_ && !timeState;
    const bool choosable = !locked_ && !timeState && !useIng;
    if (barred) {
        tile_->setHue(kit::Hue::Grey);
    } else {
        tile_->setHue(choosable ? kit::Hue::Teal : kit::Hue::Gold);
    }
    lockObj->setActive(barred);
    image->node().setActive(!barred);
    addObj->setActive(choosable && stock == 0);
    numText->node().setActive(choosable && stock > 0);
    numText->setText(std::to_string(stock));
    useObj->setActive(useIng);
    timeObj->setActive(timeState);
    TimeText->node().setActive(timeState);
}

void PlayPropsItem::OnPointerClick() {
    AudioManage::Bt();
    if (timeState || locked_) return;
    if (UserData::DB_PlayPropsSkill(playPropsSkillType) <= 0) {
        MyUiManager::OpenUIWindow(panel_name::kBoosterShop,
                                  PanelArgs::of(Ulti::PropsToRewardType(playPropsSkillType)));
        return;
    }
    // Selecting takes nothing from the stock here, so a second tap can simply undo it.
    useIng = !useIng;
    redraw();
    if (!useIng) return;
    kit::popIn(*useObj);
    kit::sparkleBurst(node(), {}, kTileSize * 0.7f);
}

void PlayPropsItem::UnLock() {
    AudioManage::PlayME("prop_hammer");
    // Puts the locked look back whatever the save says, so that there is a lock to burst. Init
    // then settles the real state.
    locked_ = true;
    useIng = false;
    countdown_.stop();
    timeState = false;
    redraw();
    run(burstLock());
}

Routine PlayPropsItem::burstLock() {
    constexpr float kSwellSeconds = 0.8f;
    const Tween swell = tween::scale(*lockObj, 1.5f, kSwellSeconds).ease(Ease::InBack);
    co_await seconds(kSwellSeconds);
    swell.kill();
    // The lock's node is used again, so it must not keep the swollen size.
    lockObj->setScale(1);
    kit::sparkleBurst(node(), {});
    Init(true);
    kit::popIn(image->node());
}

}  // namespace ostrel
