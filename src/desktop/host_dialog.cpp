/*
 * Opens a host dialog on a canvas that outlives scene changes, and runs it until it has an
 * outcome. The host calls advance with real seconds, which drives the fade, the dancers and an
 * ad's progress. Buttons and Escape only record an outcome; the host reads it from advance and
 * destroys the dialog.
 */
#include "desktop/host_dialog.h"

#include "engine/engine.h"
#include "frame/draw_order.h"

namespace ostrel {
namespace {

constexpr float kAppearSeconds = 0.14f;
constexpr float kAppearScale = 0.92f;

constexpr float kHopsPerSecond = 1.4f;
constexpr float kHopHeight = 44;
constexpr float kHopLag = 0.18f;  // of each dancer behind the one before, in hops
constexpr float kHopTilt = 7;

}  // namespace

HostDialog& HostDialog::open(const HostPrompt& prompt) {
    auto& dialog =
        createCanvas("HostDialog", draw_order::kNativeDialogs).keepAcrossScenes().add<HostDialog>();
    try {
        dialog.layOut(prompt);
    } catch (...) {
        dialog.node().destroy();  // half a dialog would block the screen for good
        throw;
    }
    return dialog;
}

HostDialog::Outcome HostDialog::advance(float seconds) {
    elapsed_ += seconds;
    const float shown = std::min(elapsed_ / kAppearSeconds, 1.0f);
    node().setAlpha(shown);
    // The scale eases out: halfway through, shown is 0.5, the factor 0.75 and the scale 0.98.
    frame_->setScale(mix(kAppearScale, 1.0f, shown * (2 - shown)));

    float phase = elapsed_ * kHopsPerSecond;
    for (const Ref<Node>& dancer : dancers_) {
        // The sign changes with each hop, so the dancers tilt to alternate sides while abs keeps
        // them above the ground.
        const float swing = std::sin(phase * kPi);
        dancer->pose().offset.y = std::abs(swing) * kHopHeight;
        dancer->pose().rotation = swing * kHopTilt;
        phase -= kHopLag;
    }

    if (progress_) {
        progress_->fillAmount = std::min(elapsed_ / runningTime_, 1.0f);
        if (elapsed_ >= runningTime_) Accept();
    }
    return outcome_;
}

void HostDialog::onUpdate() {
    if (keyPressed("Escape")) Cancel();
}

void HostDialog::Accept() {
    // The first outcome stands; later clicks cannot change it.
    if (outcome_ == Outcome::Open) outcome_ = Outcome::Accepted;
}

void HostDialog::Cancel() {
    if (outcome_ == Outcome::Open) outcome_ = Outcome::Cancelled;
}

void HostDialog::Rate(int stars) {
    // Rate(3) compares 3, 2, 1, 0 and -1 with zero, lighting the first three.
    for (const Ref<Node>& star : litStars_) star->setActive(stars-- > 0);
}

}  // namespace ostrel
