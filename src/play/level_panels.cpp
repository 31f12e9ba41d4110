/*
 * Turns the requests of a running level into calls on MyUiManager. Panels whose classes are
 * included here are registered and opened by type; the others are opened by a name from
 * panel_names.h, so this code needs no header of theirs.
 */
#include "play/level_panels.h"

#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "play/panels/buy_moves_panel.h"
#include "play/panels/crown_help_panel.h"
#include "play/panels/lose_panel.h"
#include "play/panels/timed_intro_panel.h"
#include "play/panels/timed_win_panel.h"

namespace ostrel::level_panels {

void registerAll() {
    MyUiManager::registerPanel<PlayPanel>();
    MyUiManager::registerPanel<LosePanel>();
    MyUiManager::registerPanel<LoseBuyStepPanel>();
    MyUiManager::registerPanel<TimeGuidePanel>();
    MyUiManager::registerPanel<TimewinPanel>();
    MyUiManager::registerPanel<VictoryGiftPanel>();
}

// showCount is static and outlasts the attempt, so each new attempt has to clear it as it is set
// up.
void resetBuyMoves() {
    LoseBuyStepPanel::showCount = 0;
}

void openBuyMoves() {
    // Showing it again would raise the price.
    if (!MyUiManager::isShown(panel_name::kBuyMoves)) MyUiManager::OpenUI<LoseBuyStepPanel>();
}

// Only a question that is showing gets closed, so the call does nothing when neither is.
void closeQuestions() {
    for (const std::string_view question : {panel_name::kBuyMoves, panel_name::kGiveUp}) {
        if (MyUiManager::isShown(question)) MyUiManager::CloseUI(question);
    }
}

void openTimedIntro() {
    MyUiManager::OpenUI<TimeGuidePanel>();
}

void openTimedWin() {
    MyUiManager::OpenUI<TimewinPanel>();
}

void openEventWin() {
    MyUiManager::OpenUIWindow(panel_name::kEventWin);
}

void openEventLoss() {
    MyUiManager::OpenUIWindow(panel_name::kEventLoss);
}

void openLoss() {
    MyUiManager::OpenUI<LosePanel>();
}

void openBoosterShop(RewardType booster) {
    // The booster travels as the panel's argument, which tells the shop what to offer.
    MyUiManager::OpenUIWindow(panel_name::kBoosterShop, PanelArgs::of(booster));
}

void openQuit() {
    MyUiManager::OpenUIWindow(panel_name::kGiveUp);
}

}  // namespace ostrel::level_panels
