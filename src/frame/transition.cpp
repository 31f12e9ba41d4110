/*
 * Changes scenes behind a loading screen. LoadLevel drops any screen still up, creates a new one
 * and starts its fade routine, which fills half the bar, loads the scene, fills the rest and
 * removes the screen. LoadingObj does the drawing through tweens that run on their own, so the
 * routine waits out each one's length itself.
 */
#include "frame/transition.h"

#include "engine/engine.h"

namespace ostrel {

namespace {

constexpr float kDelayBeforeFadeIn = 0.3f;

}  // namespace

void Transition::LoadLevel(SceneType level, float duration, InLoad inLoad, bool isLoad) {
    currentSceneType = level;
    // Deactivating ends its routine now; destruction alone would leave it the rest of this frame.
    if (canvasObject) canvasObject->setActive(false).destroy();

    canvasObject = instantiate(LoadingObj::kTemplate, sceneRoot());
    auto& transition = canvasObject->add<Transition>();
    transition.run(transition.fade(level, duration, std::move(inLoad), isLoad));
}

void Transition::onWake() {
    // The fade routine runs on this node and has to outlive the scene load in its middle;
    // otherwise the bar would never finish.
    node().keepAcrossScenes();
}

Routine Transition::fade(SceneType level, float duration, InLoad inLoad, bool isLoad) {
    // With the default duration of 1, the load comes about 0.8 seconds after the call: 0.3 of
    // delay and 0.5 of filling.
    const float half = duration / 2;
    const Ref<LoadingObj> loading = node().require<LoadingObj>();
    loading->Init();
    co_await seconds(kDelayBeforeFadeIn);

    loading->ShowHide(1);
    loading->FillAnim(0.5f, half);
    co_await seconds(half);

    if (isLoad) {
        inLoad();
        // A scene that cannot be loaded must not leave this screen up for ever.
        runContained([level] { loadScene(sceneName(level)); });
    }
    loading->FillAnim(1, half);
    co_await seconds(half);

    loading->ShowHide(0);
    co_await seconds(LoadingObj::kFadeSeconds);
    co_await endOfFrame();
    node().destroy();
}

void LoadingObj::Init() {
    instance = this;
    image->picture = sprites_Img.at(randomInt(0, static_cast<int>(sprites_Img.size())));
    fillText->setText("0%");
    fillImg->fillAmount = 0;
}

void LoadingObj::FillAnim(float value, float f) {
    tween::value(*this, fillImg->fillAmount, value, f,
                 [this](float amount) { fillImg->fillAmount = amount; });
    // Counts on from the last percent shown, so the two calls in fade run from 0 to 50 and from 50
    // to 100.
    tween::value(*this, static_cast<float>(currentValue), std::trunc(value * 100), f, [this](float percent) {
        currentValue = static_cast<int>(percent);
        fillText->setText(fmt::format("{}%", currentValue));
    });
}

void LoadingObj::ShowHide(float showValue) {
    tween::fade(*canvasGroup, showValue, kFadeSeconds);
}

}  // namespace ostrel
