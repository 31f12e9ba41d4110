/*
 * Runs the shelf of fish and the purchase itself. A press on an unlocked fish passes its picture,
 * price and kind to BuyFishWarnPanel, which tests coins and room before it changes the save. A
 * purchase then adds the fish to the tank, takes the coins, raises the count of that kind, and
 * closes both panels to show the main page.
 */
#include "home/fish/shop.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "home/fish/tank.h"
#include "home/home_screen.h"
#include "home/top_bar.h"

namespace ostrel {

namespace {

constexpr std::string_view kTooFewCoins = "Not enough fish coins";
constexpr Colour kSilhouette = rgb(0x000000, 0.34f);

// The message swells on its plate, floats up and shrinks away.
void floatUp(Label& message, std::string_view key) {
    message.setText(translate(key));
    // The label must sit directly in its plate, as addMessage() builds it, because the whole plate
    // moves.
    Node& plate = *message.node().parent();
    tween::killAll(plate);
    plate.setActive(true).setScale(0).setPosition({});
    Sequence()
        .then(tween::scale(plate, 1, 0.3f))
        .with(tween::moveY(plate, 100, 1.5f))
        .then(tween::scale(plate, 0, 0.2f));
}

void hide(Label& message) {
    message.node().parent()->setActive(false);
}

}  // namespace

void FishBuyItem::Init(int kind) {
    i = kind;
    const FishKind& sold = kFishKinds.at(kind);
    const bool unlocked = UserData::DB_PassLevel.get() >= sold.unlockLevel;
    yuCoinText->setText(std::to_string(sold.price));
    // The offset changes only the number on the lock, not the test above. With an offset of 100,
    // level 21 is shown as 121.
    const int shownLevel = saturatingAdd(sold.unlockLevel, UserData::PassLevelOld1.get());
    lvText->setText(translate("Lv.*", shownLevel));
    image->picture = fmt::format("fish/{}", sold.look);
    image->colour = unlocked ? Colour{} : kSilhouette;
    bt->setActive(unlocked);
    lock_->setActive(!unlocked);
}

void FishBuyItem::Click() const {
    AudioManage::Bt();
    // BuyFishWarnPanel::Show() reads these by position: 0, 1 and 2.
    MyUiManager::OpenUI<BuyFishWarnPanel>(image->picture, kFishKinds.at(i).price, i);
}

void BuyFishPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    MyStart();
}

void BuyFishPanel::MyStart() {
    for (int kind = 0; kind < std::ssize(yuBuyItems); ++kind) yuBuyItems[kind]->Init(kind);
    hide(*warnText);
    mask2->setActive(!UserData::FishUIGuide.get());
    refreshCoins();
}

void BuyFishPanel::refreshCoins() {
    kit::showNumber(*fishCountText, UserData::DB_FishCoin.get());
}

void BuyFishPanel::onBackKey() {
    // A panel in front, such as the purchase question, gets the back key first.
    if (!MyUiManager::passBackKeyToFront(*this)) Close();
}

void BuyFishPanel::closemap() {
    Close();
    LevelSceneUI::instance->DownBtClick(home_page::kScenes);
}

void BuyFishPanel::CLickMask1() {
    AudioManage::Bt();
}

void BuyFishPanel::CLickMask2() {
    yuBuyItems.front()->Click();
    mask2->setActive(false);
    // The guide is done after this one press, whether or not the fish is then bought.
    UserData::FishUIGuide.set(true);
}

void BuyFishPanel::WarnText() {
    floatUp(*warnText, kTooFewCoins);
}

void BuyFishWarnPanel::Show(const PanelArgs& objs) {
    hide(*warnText);
    MyUIBase::Show(objs);
    image->picture = objs.get<Picture>(0);
    count = objs.get<int>(1);
    index = objs.get<int>(2);
    countText->setText(std::to_string(count));
    title_->setText(translate(kFishKinds.at(index).name));
}

void BuyFishWarnPanel::ClickBuy() {
    AudioManage::Bt();
    if (UserData::DB_FishCoin.get() < count) return floatUp(*warnText, kTooFewCoins);
    // Empty when all 100 copies of the kind are taken. Neither refusal has changed the save.
    const std::optional<OwnedFish> bought = OwnedFish::nextOf(index);
    if (!bought) return floatUp(*warnText, "No room for more of these");

    // Add() enrols the fish as well, which marks this copy as taken for the next nextOf().
    Fish::instance->Add(bought->kind, bought->copy);
    UserData::DB_FishCoin.add(-count);
    UserData::DB_FishCount(index, 1, true);
    settings().syncThisFrame();
    AudioManage::PlayME("fishin");
    TopUIPanel::instance->RefreshYuAnim(1);
    LevelSceneUI::instance->resweiyubtn();
    Close();
    if (BuyFishPanel::action) {
        BuyFishPanel::action->refreshCoins();
        BuyFishPanel::action->Close();
    }
    LevelSceneUI::instance->DownBtClick(home_page::kMain);
}

}  // namespace ostrel
