/*
 * Polls the developer keys on every frame and passes them to one reader after another. A reader
 * acts only if its panel or bar is there, so one key can do several things at once: A adds to the
 * piggy bank or the cat food while that panel is open, and starts the autoplay as well.
 */
#include "devtools/keys.h"

#include <algorithm>
#include <array>

#include "data/user_data.h"
#include "devtools/autoplay.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "home/cat/cat_panel.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/shop/banks.h"
#include "platform/social/leaderboard.h"
#include "platform/social/ranking.h"

namespace ostrel {

namespace {

// Each key read below must be listed here too, or onUpdate returns before its reader is reached.
constexpr std::string_view kKeys[] = {"Space", "A", "S", "P", "L", "K", "C", "D", "E"};

void readPiggyBankKeys() {
    const Ref<pigbkPanel> panel = MyUiManager::GetUI<pigbkPanel>();
    if (!panel || !panel->isOpenIng) return;
    if (keyPressed("A")) UserData::DB_pigbkCoinCount.add(1000);
    if (keyPressed("S")) UserData::DB_pigbkCoinCount.set(0);
    // Runs for any listed key while the panel is open, even one that changed nothing here.
    panel->initdata();
}

void readCatKeys() {
    const Ref<CatPanel> panel = CatPanel::thiss;
    if (!panel || !panel->isOpenIng) return;
    if (keyPressed("A")) {
        UserData::DB_CatFoodCount.add(2);
        panel->RefreShFood();
    }
    if (keyPressed("C")) {
        for (const Ref<MySkin>& cat : findLive<MySkin>(panel->node())) cat->clear();
    }
    for (const auto& [key, item] : {std::pair{"D", 2}, std::pair{"E", 3}}) {
        if (!keyPressed(key)) continue;
        logInfo("1111111111111");
        panel->ClickSkinItem(OutfitKind::Clothes, item);
    }
}

void readLivesKeys() {
    if (!TopUIPanel::instance) return;
    if (keyPressed("L")) UserData::DelLoveCount(1);
    if (keyPressed("K")) UserData::AddLoveCount(1);
    TopUIPanel::instance->RefreshLive();
}

// Three of its players have kept the game's title as their name.
std::string trialBoard() {
    // reverse_copy checks no bounds, so there must not be more nicknames than kRows, and the index
    // 30 below needs at least 31 rows.
    std::array<std::string_view, ranking::kRows> names;
    std::ranges::reverse_copy(ranking::nicknames(), names.begin());
    names[1] = names[7] = names[30] = ranking::kGameTitle;
    return ranking::boardOf(names);
}

}  // namespace

void DeveloperKeys::onUpdate() {
    // In this order, so that the native side is not asked in every frame.
    if (std::ranges::none_of(kKeys, keyPressed) || TarviSDK::getDebug() == 0) return;

    readPiggyBankKeys();
    readCatKeys();
    readLivesKeys();
    if (keyPressed("P") && PhbUI::action) PhbUI::store(trialBoard());
    if (keyPressed("A")) {
        // The flag is set first because autoruns ends as soon as it finds it false. Pressing A
        // again during a run starts no second one; after a run has ended, it starts a new one.
        TarviSDK::autorun = true;
        if (!autoplay_.running()) autoplay_ = run(autoruns());
    }
    if (keyPressed("Space")) {
        logInfo("erasing the save");
        settings().eraseAll();
    }
}

}  // namespace ostrel
