#include "app/game.h"

#include "app/wiring.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {
namespace {

std::string_view messageFor(Settings::Trouble trouble) {
    switch (trouble) {
        case Settings::Trouble::RestoredFromBackup:
            return "Your saved game could not be read, so an earlier copy was restored.";
        case Settings::Trouble::StartedAfresh:
            return "Your saved game could not be read. It was set aside, and a new game was started.";
        case Settings::Trouble::CannotSave:
            return "Your progress cannot be saved. The disk may be full or read-only.";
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
        logWarning("{}", messageFor(*trouble));
        host_.inform(messageFor(*trouble));
    }
}

}  // namespace ostrel
