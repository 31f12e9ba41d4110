/*
 * Draws through SDL's OpenGL renderer, into a resizable window, one of fixed size, or one that
 * needs no display. Each factory sets its hints, then constructs the object, which starts SDL's
 * video subsystem, and then calls open() for the window and renderer. The driver hint has to come
 * before construction, because SDL picks its driver as video starts. Textures keep the device's
 * raw renderer pointer and send their triangles to it, and clear(), present() and readPixels()
 * work on that same renderer.
 */
#include "engine/backend/sdl_gpu.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace ostrel {
namespace {

constexpr int kBytesPerPixel = 4;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 420;

[[noreturn]] void failInSdl(std::string_view what) {
    fail("{} ({})", what, SDL_GetError());
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer),
          texture_(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
              SDL_DestroyTexture) {
        if (!texture_) failInSdl("cannot make a texture");
        // Takes colours as already multiplied by their alpha: source + destination * (1 - source
        // alpha). White at half alpha arrives as 0.5 and over black stays 0.5, where SDL's
        // ordinary blend mode would multiply again and give 0.25.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(texture_.get(), premultiplied);
    }

    void upload(int left, int top, const Bitmap& bitmap) override {
        const SDL_Rect area{left, top, bitmap.width, bitmap.height};
        // The last argument is the length of a row in bytes, so the rows must be packed without
        // gaps: 100 pixels make 400 bytes.
        SDL_UpdateTexture(texture_.get(), &area, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    }

    void draw(std::span<const Vertex> vertices, std::span<const int> indices) override {
        // There must be at least one vertex. SDL reads positions, colours and texture coordinates
        // out of this one array, stepping a whole Vertex each time; the cast needs four bytes in a
        // row from `red` on, in the order red, green, blue, alpha.
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer_, texture_.get(), &first.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.red), sizeof first, &first.u,
                              sizeof first, static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
    }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
};

// Left to itself, SDL settles for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
void chooseVideoDriver() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
}

}  // namespace

SdlGpu::SdlGpu() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // If this throws, the destructor does not run, so its SDL_QuitSubSystem is paired only with a
    // start that succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failInSdl("there is no display to open a window on");
}

SdlGpu::~SdlGpu() {
    // Either pointer may still be null if open() failed. The renderer goes before its window, and
    // video last.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlGpu> SdlGpu::openWindow(const char* title, Vec2 size) {
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    std::unique_ptr<SdlGpu> gpu(new SdlGpu);
    // Only the height is held to the display, and the shape is kept: with 1000 usable, 600 by 1150
    // is scaled by 920 / 1150 = 0.8 to 480 by 920.
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        size = size * std::min(1.0f, static_cast<float>(display.h) * kShareOfDisplay / size.y);
    }
    gpu->open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(gpu->window_, kLeastWidth, kLeastHeight);
    return gpu;
}

std::unique_ptr<SdlGpu> SdlGpu::openDialog(const char* title, Vec2 size) {
    chooseVideoDriver();
    std::unique_ptr<SdlGpu> gpu(new SdlGpu);
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // The tighter direction decides: 500 by 1000 on a display of 1000 by 500 has ratios 2 and
        // 0.5, so it is scaled by 0.5 * 0.92 = 0.46 to 230 by 460.
        const float room =
            std::min(static_cast<float>(display.w) / size.x, static_cast<float>(display.h) / size.y);
        size = size * std::min(1.0f, room * kShareOfDisplay);
    }
    gpu->open(title, size, SDL_WINDOW_ALLOW_HIGHDPI);
    return gpu;
}

std::unique_ptr<SdlGpu> SdlGpu::openOffscreen(Vec2 size) {
    // At override priority the hint wins even over SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlGpu> gpu(new SdlGpu);
    // The driver is chosen by now. Left in place, the hint would send a window opened later in
    // this process offscreen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    gpu->open("", size, 0);
    return gpu;
}

void SdlGpu::open(const char* title, Vec2 size, std::uint32_t windowFlags) {
    window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), windowFlags | SDL_WINDOW_OPENGL);
    if (window_ == nullptr) failInSdl("cannot open a window with OpenGL");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) failInSdl("cannot draw with OpenGL");
}

std::unique_ptr<Texture> SdlGpu::createTexture(int width, int height) {
    return std::make_unique<SdlTexture>(renderer_, width, height);
}

Vec2 SdlGpu::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlGpu::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer_, toByte(colour.r), toByte(colour.g), toByte(colour.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

void SdlGpu::present() {
    SDL_RenderPresent(renderer_);
}

Bitmap SdlGpu::readPixels() {
    Bitmap bitmap(static_cast<int>(pixels().x), static_cast<int>(pixels().y));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.width * kBytesPerPixel) != 0) {
        failInSdl("cannot read the screen");
    }
    return bitmap;
}

}  // namespace ostrel
