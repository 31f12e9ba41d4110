/*
 * Owns the parts of one run and drives them frame by frame in a fixed order. The constructor
 * registers the engine in `running`, and the free functions at the end reach it through current(),
 * which fails when there is none. The host calls launch() once for the first scene and then
 * runFrame() repeatedly.
 */
#include "engine/runtime.h"

#include "engine/application.h"
#include "engine/audio/sound_output.h"
#include "engine/core/global.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/store/settings.h"
#include "engine/tween/tweener.h"
#include "engine/ui/input_router.h"

namespace ostrel {

Engine::Engine(Clock& clock, Settings& settings, EngineOptions options)
    : clock_(clock),
      settings_(settings),
      options_(std::move(options)),
      random_(options_.seed),
      scheduler_(std::make_unique<Scheduler>()),
      tweener_(std::make_unique<Tweener>()),
      input_(std::make_unique<InputRouter>()),
      stage_(std::make_unique<Stage>()) {
    if (running != nullptr) fail("an engine is already running");
    screen_.resize(options_.windowPixels);
    // Set last, so an engine that fails above never becomes the current one.
    running = this;
}

Engine::~Engine() {
    // Still registered at this point, because components call Engine::current() while they retire.
    // The commit comes after, so that settings written during destruction are kept.
    stage_->destroyEverything();
    settings_.commit();
    GlobalBase::resetAll();
    running = nullptr;
}

Engine& Engine::current() {
    if (running == nullptr) fail("no engine is running");
    return *running;
}

void Engine::launch(std::string_view scene) {
    // The request is only noted; loading follows at once here, but at the end of the frame when a
    // running game asks.
    stage_->requestScene(scene);
    stage_->loadRequestedScene();
}

void Engine::runFrame() {
    // All clocks move before any game code runs, so everything in a frame sees the same time. The
    // total is a double, as small steps would get lost in a large float.
    const double step = clock_.beginFrame();
    frameSeconds_ = static_cast<float>(step);
    gameSeconds_ += step;
    ++frameNumber_;

    beforeFrame();
    input_->dispatch();
    stage_->runStarts();
    stage_->runUpdates();
    scheduler_->resumeDue(gameSeconds_);
    tweener_->step(step);
    scheduler_->resumeAtEndOfFrame();
    // The doomed go before a requested scene loads, and after the last routines of the frame have
    // had their turn.
    stage_->destroyDoomed();
    stage_->loadRequestedScene();
    // Again, so that nothing is ever drawn before it has started.
    stage_->runStarts();
    settings_.commit();
}

void Engine::setPaused(bool paused) {
    // Repeated reports of the same state end here. The new state is already stored when the
    // callback runs, and the commit after it saves what the callback changed.
    if (paused == std::exchange(paused_, paused)) return;
    if (options_.soundOutput != nullptr) options_.soundOutput->setSuspended(paused);
    onPauseChanged(paused);
    settings_.commit();
}

float frameSeconds() {
    return Engine::current().frameSeconds();
}
double gameSeconds() {
    return Engine::current().gameSeconds();
}
std::int64_t frameNumber() {
    return Engine::current().frameNumber();
}
std::int64_t utcMilliseconds() {
    return Engine::current().clock().utcMilliseconds();
}

// The clock gives the offset in seconds, which chrono turns into milliseconds: 3600 becomes
// 3,600,000.
std::int64_t localMilliseconds() {
    const std::chrono::milliseconds offset =
        std::chrono::seconds(Engine::current().clock().localOffsetSeconds());
    return utcMilliseconds() + offset.count();
}

// Both random functions draw from the one generator seeded by the options, so an extra call shifts
// the results of later ones.
int randomInt(int min, int max) {
    return Engine::current().random().integer(min, max);
}
float randomFloat(float min, float max) {
    return Engine::current().random().real(min, max);
}

Screen& screen() {
    return Engine::current().screen();
}
Camera& camera() {
    return Engine::current().camera();
}
Settings& settings() {
    return Engine::current().settings();
}

// Only raises a flag; the current frame still runs to its end, and the host has to look at
// quitting().
void quitApplication() {
    Engine::current().quit();
}
void setTargetFrameRate(int framesPerSecond) {
    Engine::current().targetFrameRate = framesPerSecond;
}
const std::string& systemLanguage() {
    return Engine::current().options().systemLanguage;
}

}  // namespace ostrel
