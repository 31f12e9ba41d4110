#include "app/game.h"

#include "app/wiring.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {
namespace {

// In the player's language, with the file or folder in place of the "*".
std::string messageFor(Settings::Trouble trouble, const std::string& place) {
    using Trouble = Settings::Trouble;
    switch (trouble) {
        case Trouble::RestoredFromBackup:
            return translate("Your saved game could not be read, so an earlier copy was restored.");
        case Trouble::StartedAfresh:
            return translate(
                "Your saved game could not be read. It was set aside, and a new game was started.");
        case Trouble::StartedAfreshBesideIt:
            return translate(
                "Your saved game could not be read, so a new game was started. The damaged save is still at "
                "*.",
                place);
        case Trouble::CannotSave:
            return translate("Your progress cannot be saved. The disk may be full or read-only.");
        case Trouble::OutOfReach:
            return translate(
                "Your saved game cannot be opened: the game cannot read *. Nothing was changed, and "
                "what you play now will not be saved.",
                place);
        case Trouble::CannotRead:
            return translate(
                "Your saved game at * could not be read: the disk reported an error. Nothing was "
                "changed, and what you play now will not be saved.",
                place);
        case Trouble::FromNewerVersion:
            return translate(
                "Your saved game at * comes from a newer version of the game. Nothing was changed, "
                "and what you play now will not be saved.",
                place);
        case Trouble::FolderIsAFile:
            return translate("Your progress cannot be saved: * is a file, not a folder.", place);
    }
    return {};
}

}  // namespace

double Game::HoldableClock::beginFrame() {
    realFrameSeconds = source_.beginFrame();
    return held ? 0 : realFrameSeconds;
}

Game::Game(Clock& clock, Settings& settings, const GameOptions& options)
    : clock_(clock), host_(options.home, options.host), engine_(clock_, settings, options.engine) {
    TarviSDK::nativeSide = &host_;
    registerEverything();
    connectCallbacks();
    engine_.beforeFrame = [this] { betweenFrames(); };
    engine_.onPauseChanged = PayManager::OnApplicationPause;
}

void Game::launch() {
    engine_.launch(sceneName(SceneType::ZorvexHome));
    runStartUpHooks();
}

void Game::betweenFrames() {
    reportSaveTrouble();
    runContained([this] { host_.update(static_cast<float>(clock_.realFrameSeconds)); });
    if (clock_.held != host_.coversGame()) {
        clock_.held = host_.coversGame();
        MyUiManager::backKeyTaken = clock_.held;
        PayManager::OnApplicationPause(clock_.held);
    }
    TarviSDK::deliverCallbacks();
}

void Game::reportSaveTrouble() {
    if (const std::optional<Settings::Trouble> trouble = settings().takeTrouble()) {
        const std::string message = messageFor(*trouble, settings().troubleAt());
        logWarning("{}", message);
        host_.inform(message);
    }
}

}  // namespace ostrel
