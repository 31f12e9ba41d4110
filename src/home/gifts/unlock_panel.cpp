/*
 * Presents a new booster and hands over its first stock. Show does the giving, so the Claim button
 * has only to close the panel.
 */
#include "home/gifts/unlock_panel.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/resources.h"
#include "frame/transition.h"
#include "specials/booster_words.h"

namespace ostrel {

namespace {

constexpr int kFirstStock = 5;

}  // namespace

void UnlockPanel::layOut() {
    Node& page = kit::dialog(*this, {.title = "New booster!", .page = {544, 700}}).page;
    Node& grotto = kit::image(page, "boxes/grotto", {0, 152}, {496, 348}).node();
    kit::rays(grotto, {0, 10}, 400);
    kit::icon(grotto, "ui/halo", {0, 10}, 320);
    // The group bobs while Show pops in the icon inside it, so the two movements work on different
    // nodes.
    image = kit::icon(kit::bob(kit::group(grotto, {0, 10})), {}, {}, 210);
    kit::twinkles(grotto, {}, {360, 240});
    kit::label(grotto, {128, -84}, {140, 90}, kit::outlined(68, kit::Hue::Coral),
               fmt::format("x{}", kFirstStock));

    titletext = kit::label(page, {0, -70}, {480, 70}, kit::outlined(50, kit::Hue::Violet));
    use_ = kit::label(page, {0, -146}, {480, 80}, kit::ink(32));
    kit::button(page, {0, -260}, {.size = {380, 116}, .caption = "Claim"}, ON_CLICK(UnlockPanel::Close));
}

void UnlockPanel::Show(const PanelArgs& objs) {
    // The first argument has to be the booster to unlock.
    const auto booster = objs.get<PropsSkillType>(0);
    MyUIBase::Show(objs);
    // Both open states and the stock are written on each Show, before the player presses anything.
    // The stock is the same constant that layOut prints on the panel.
    UserData::DB_PropsSkill_OpenState_UI(booster, true, true);
    UserData::DB_PropsSkill_OpenState(booster, true, true);
    UserData::DB_PropsSkill(booster, true, kFirstStock);

    image->picture = MyResources::GetRewardPropsSkillSprite(booster);
    kit::popIn(image->node(), 0.2f);
    titletext->setText(translate(wordsFor(booster).name));
    use_->setText(translate(wordsFor(booster).use));
}

void UnlockPanel::Close() {
    // A second press while the panel is closing would otherwise open the level start window again.
    if (!isOpenIng || closing()) return;
    MyUIBase::Close();
    if (*Transition::currentSceneType == SceneType::ZorvexGame)
        MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

}  // namespace ostrel
