/*
 * One run of the game is joined together here: the engine, the desktop host and a clock that can
 * stand still. The constructor wires them up, after which launch() loads the start scene. From
 * then on the engine's frame hook reports save trouble, advances the host in real time, holds or
 * releases the game's clock, and hands over the bridge's callbacks, in that order.
 */
#include "app/game.h"

#include "app/save_notice.h"
#include "app/typefaces.h"
#include "app/wiring.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {

double Game::HoldableClock::beginFrame() {
    realFrameSeconds = source_.beginFrame();
    // The true length is kept even while the game sees 0, because the host still needs it.
    return held ? 0 : realFrameSeconds;
}

Game::Game(Clock& clock, Settings& settings, const GameOptions& options)
    : clock_(clock),
      host_(options.home, options.host, !settings.leavesTheFolderAlone()),
      engine_(clock_, settings, options.engine) {
    // The bridge keeps a plain pointer to host_, and the hook below captures this, so a Game must
    // stay where it was built.
    TarviSDK::nativeSide = &host_;
    registerEverything();
    connectCallbacks();
    engine_.beforeFrame = [this] { betweenFrames(); };
    engine_.onPauseChanged = PayManager::OnApplicationPause;
}

void Game::launch() {
    makeSureTheWordsCanBeDrawn();
    engine_.launch(sceneName(SceneType::ZorvexHome));
    runStartUpHooks();
}

void Game::betweenFrames() {
    reportSaveTrouble();
    // The host covers the game while time is held, so it must run on real seconds; with the game's
    // zero it would stand still.
    runContained([this] { host_.update(static_cast<float>(clock_.realFrameSeconds)); });
    // Acts on a change alone, so that the pause callback runs once when the host covers the game
    // and once when it uncovers it.
    if (clock_.held != host_.coversGame()) {
        clock_.held = host_.coversGame();
        MyUiManager::backKeyTaken = clock_.held;
        PayManager::OnApplicationPause(clock_.held);
    }
    TarviSDK::deliverCallbacks();
}

void Game::reportSaveTrouble() {
    if (const std::optional<Settings::Trouble> trouble = settings().takeTrouble()) {
        const std::string places[] = {settings().troubleAt(), settings().troubleAlsoAt()};
        const std::string_view message = saveNoticeFor(*trouble, places[0]);
        // The log gets the untranslated key with whole paths, the player the translation with
        // shortened ones.
        logWarning("{}", filledIn(message, places));
        const std::string shown[] = {shownPath(places[0]), shownPath(places[1])};
        host_.inform(filledIn(translate(message), shown));
    }
}

}  // namespace ostrel
