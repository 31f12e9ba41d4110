// A window and its OpenGL renderer.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

struct SDL_Renderer;
struct SDL_Window;

namespace ostrel {

class SdlGpu final : public Gpu {
public:
    // Both raise an Error of one line if they cannot. Textures must not outlive the device.
    // A resizable window of that size, or smaller if the display is.
    static std::unique_ptr<SdlGpu> openWindow(const char* title, Vec2 size);
    // A window of fixed size for a message, shrunk to fit the display if need be.
    static std::unique_ptr<SdlGpu> openDialog(const char* title, Vec2 size);
    // Needs no display.
    static std::unique_ptr<SdlGpu> openOffscreen(Vec2 size);

    SdlGpu(const SdlGpu&) = delete;
    SdlGpu& operator=(const SdlGpu&) = delete;
    ~SdlGpu() override;

    std::unique_ptr<Texture> createTexture(int width, int height) override;

    SDL_Window* window() const { return window_; }
    // On a HiDPI display, more than the window's size in points.
    Vec2 pixels() const;
    void clear(Colour colour) override;
    void present();
    Bitmap readPixels();

private:
    SdlGpu();
    void open(const char* title, Vec2 size, std::uint32_t windowFlags);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ostrel
