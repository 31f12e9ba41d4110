/*
 * Keeps one offscreen device and its renderer from shot to shot, and reopens both only when the
 * screen's size in pixels has changed.
 */
#include "engine/backend/screenshots.h"

#include "engine/backend/sdl_gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"

namespace ostrel {

Screenshots::Screenshots() = default;
Screenshots::~Screenshots() = default;

Bitmap Screenshots::take() {
    const Vec2 pixels = screen().windowPixels();
    if (!gpu_ || gpu_->pixels() != pixels) {
        // The renderer was built on the device, so it has to go first.
        renderer_.reset();
        gpu_.reset();
        gpu_ = SdlGpu::openOffscreen(pixels);
        renderer_ = std::make_unique<Renderer>(*gpu_);
    }
    renderer_->drawFrame();
    return gpu_->readPixels();
}

void Screenshots::save(const std::string& pngFile) {
    take().savePng(pngFile);
}

}  // namespace ostrel
