// The panels that a running level opens. They lie above it, so it knows them only through these calls.
#pragma once

#include "data/kinds.h"

namespace ostrel::level_panels {

void registerAll();

// A new attempt: the offer of more moves has not been shown yet.
void resetBuyMoves();
void openBuyMoves();
// The offer of more moves and the question whether to give up: at once, if they are open.
void closeQuestions();
void openTimedIntro();
void openTimedWin();
void openEventWin();
void openEventLoss();
void openLoss();
// Offers a booster of which the player has none.
void openBoosterShop(RewardType booster);
// Asks whether to give up.
void openQuit();

}  // namespace ostrel::level_panels
