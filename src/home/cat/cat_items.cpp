/*
 * Builds and runs the two kinds of entry in the cat's panel: rows for daily tasks and tiles for
 * outfits. layOut() makes an entry's nodes, then Init() fills them from the saved state and can
 * run again after a change. Clicks that change something write to UserData or go to the CatPanel,
 * which runs Init() on its entries again, so what an entry shows follows the stored data and not
 * the click itself.
 */
#include "home/cat/cat_items.h"

#include <algorithm>
#include <array>

#include "data/tables.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/cat/cat_panel.h"

namespace ostrel {

namespace {

constexpr int kFoodPerTask = 2;

// The pictures stand in the order of CatTaskKind, which starts at 1: Play is 8, so it takes index
// 7, the yarn. A number outside the enum makes at() throw.
Picture pictureOf(CatTaskKind kind) {
    static constexpr std::array kPictures{
        "pieces/crab", "pieces/starfish",   "pieces/fish", "pieces/turtle", "pieces/special_bomb",
        "ui/star",     "ui/booster_hammer", "cat/yarn",    "ui/crown"};
    return kPictures.at(static_cast<int>(kind) - static_cast<int>(CatTaskKind::ColourA));
}

}  // namespace

TaskItem::TaskItem(CatPanel& panel) : catPanel(panel) {}

void TaskItem::layOut() {
    constexpr Vec2 kStateAt{198, 0};
    constexpr Vec2 kStateSize{156, kit::kSmallestSlab};
    icon_ = kit::icon(node(), {}, {-232, 0}, 88);
    contentText = kit::label(node(), {-70, 28}, {216, 58}, kit::ink(26, Align::Left));
    const kit::Bar bar = kit::progressBar(node(), {-70, -28}, {220, 40}, kit::Hue::Green);
    fillImg = bar.fill;
    fillText = bar.label;
    kit::icon(node(), "ui/cat_food", {80, 6}, 68);
    rewardCount = kit::label(node(), {96, -26}, {50, 44}, kit::outlined(32));

    // The claim button, the grey button and the tick share one place. Init() shows exactly one of
    // them.
    claim_ = kit::breathe(
        kit::button(node(), kStateAt, {.size = kStateSize, .caption = "Claim"}, ON_CLICK(TaskItem::Click))
            .node());
    notReady_ = kit::button(node(), kStateAt, {.hue = kit::Hue::Grey, .size = kStateSize, .caption = "Claim"},
                            ON_CLICK(TaskItem::ClickNo))
                    .node();
    yesObj = kit::icon(node(), "ui/tick", kStateAt, 84).node();
}

void TaskItem::Init(const CatTask& task) {
    task_ = task;
    const int progress = task.progress();
    const int target = task.target();
    icon_->picture = pictureOf(task.kind());
    contentText->setText(translate(DataCatTask::GetKeyAndType(task.id, DataCatTaskType::TaskInfo)));
    fillText->setText(fmt::format("{}/{}", progress, target));
    // Asking done() first keeps the bar at full once progress passes the target, and keeps a
    // target of zero out of the division. With 3 of 4 the bar stands at 0.75.
    fillImg->fillAmount = task.done() ? 1 : static_cast<float>(progress) / static_cast<float>(target);
    rewardCount->setText(DataCatTask::GetKeyAndType(task.id, DataCatTaskType::TaskReward));
    notReady_->setActive(!task.done());
    claim_->setActive(task.claimable());
    yesObj->setActive(task.done() && task.claimed());
}

void TaskItem::Click() {
    AudioManage::Bt();
    // An unfinished or already claimed task pays nothing.
    if (!task_.claimable()) return;
    UserData::DB_CatTaskGet(task_.id, true, true);
    UserData::DB_CatFoodCount.add(kFoodPerTask);
    catPanel->refreshTasks();
    catPanel->RefreShFood();
    // The tick can pop in only now: refreshTasks() has run Init() on this row after the claim was
    // stored, which made the tick active.
    kit::popIn(*yesObj);
    kit::sparkleBurst(node(), yesObj->position(), 100);
}

void TaskItem::ClickNo() {
    AudioManage::Bt();
}

SkinItem::SkinItem(CatPanel& panel, Outfit outfit) : catPanel(panel), outfit_(outfit) {}

void SkinItem::layOut() {
    constexpr Vec2 kSize{144, 168};
    Node& tile = kit::pressable(node(), {}, kSize, ON_CLICK(SkinItem::ClickSkin));
    bgImg = kit::image(tile, {}, {}, kSize);
    kit::icon(tile, outfit_.picture, {0, 6}, 124);
    wornMark_ = kit::icon(tile, "ui/tick", {44, -54}, 54).node();
    lockObj = kit::image(tile, "ui/plate", {0, -58}, {136, 48}).node();
    kit::icon(*lockObj, "ui/lock", {-44, 2}, 40);
    kit::label(*lockObj, {18, 0}, {80, 38}, {.size = 25, .wrap = false},
               translate("Lv.*", outfit_.openLevel));
}

void SkinItem::Init(int catLevel) {
    const bool worn = MySkin::worn(outfit_.skinType) == outfit_.skinIndex;
    bgImg->picture = kit::cardPicture(worn ? kit::Card::Green : kit::Card::Inset);
    wornMark_->setActive(worn);
    // An outfit with openLevel 5 is locked at cat level 4 and free at 5. ClickSkin() takes the
    // plate's visibility as the lock itself.
    lockObj->setActive(outfit_.openLevel > catLevel);
}

void SkinItem::ClickSkin() {
    AudioManage::Bt();
    if (lockObj->active()) return kit::bump(*lockObj);
    // Counted before the panel is told, because ClickSkinItem() ends by refreshing the task rows.
    CatTaskManager::PlayCat();
    catPanel->ClickSkinItem(outfit_.skinType, outfit_.skinIndex);
}

}  // namespace ostrel
