/*
 * Counts frames until a sample is longer than f_UpdateInterval, then shows the average over the
 * time that really passed.
 */
#include "devtools/frame_rate.h"

#include "engine/engine.h"

namespace ostrel {

void ShowFPS::onStart() {
    f_LastInterval = gameSeconds();
    show(0);
}

void ShowFPS::onUpdate() {
    ++i_Frames;
    const double elapsed = gameSeconds() - f_LastInterval;
    if (elapsed <= f_UpdateInterval) return;
    // For example, 31 frames in 0.52 s show as 59.62. The exchange also empties the count for the
    // next sample.
    show(std::exchange(i_Frames, 0) / elapsed);
    f_LastInterval = gameSeconds();
}

void ShowFPS::show(double framesPerSecond) const {
    if (FPSTEXT) FPSTEXT->setText(fmt::format("{:.2f}", framesPerSecond));
}

void qkshowfpsx::onStart() {
    setTargetFrameRate(kFramesPerSecond / 2);
    ShowFPS::onStart();
}

}  // namespace ostrel
