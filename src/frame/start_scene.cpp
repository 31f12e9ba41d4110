/*
 * Leaves the title by a timer or by the button, whichever acts first. Both record the launch under
 * one stored key, which the timer reads to choose the scene.
 */
#include "frame/start_scene.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/transition.h"

namespace ostrel {

namespace {

constexpr float kTitleSeconds = 0.5f;
constexpr StoredInt kLaunchedBefore{"fishgame"};

}  // namespace

void HomeScene::onStart() {
    after(kTitleSeconds, [this] {
        if (cancelled_) return;
        const bool firstLaunch = kLaunchedBefore.get() == 0;
        if (firstLaunch) kLaunchedBefore.set(1);
        loadScene(sceneName(firstLaunch ? SceneType::ZorvexGame : SceneType::ZorvexMap));
    });
}

void HomeScene::cancel() {
    cancelled_ = true;
}

void home::click() {
    timedLoad_->cancel();
    // The cancelled timer no longer records the launch, so without this the next start would still
    // count as the first.
    kLaunchedBefore.set(1);
    if (UserData::DB_InitInGame.get()) {
        (*onEnterHome)();
        Transition::LoadLevel(SceneType::ZorvexMap);
    } else {
        UserData::DB_InitInGame.set(true);
        Transition::LoadLevel(SceneType::ZorvexGame);
    }
}

}  // namespace ostrel
