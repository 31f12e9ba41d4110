// The window of a notice: its own small loop, since no engine runs while it shows.
#include <SDL2/SDL.h>

#include <array>

#include "engine/backend/notice.h"
#include "engine/backend/sdl_gpu.h"
#include "engine/render/gpu.h"

namespace ostrel {
namespace {

class NoticeWindow final {
public:
    NoticeWindow(const char* title, const Notice& notice)
        : notice_(notice), gpu_(SdlGpu::openDialog(title, notice.size)) {
        SDL_RaiseWindow(gpu_->window());
    }

    // Until the player has done with it.
    void run() {
        for (SDL_Event event; !done_;) {
            if (stale_) draw();
            if (SDL_WaitEvent(&event) == 0) return;
            handle(event);
        }
    }

private:
    void draw() {
        const Vec2 pixels = gpu_->pixels();
        const Bitmap bitmap = drawNotice(notice_, pixels.x / notice_.size.x, held_ && overButton_);
        const std::unique_ptr<Texture> texture = gpu_->createTexture(bitmap.width, bitmap.height);
        texture->upload(0, 0, bitmap);
        constexpr std::uint8_t kOpaque = 255;
        const auto corner = [&](float u, float v) {
            return Vertex{u * pixels.x, v * pixels.y, kOpaque, kOpaque, kOpaque, kOpaque, u, v};
        };
        const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
        gpu_->clear(notice_.background);
        texture->draw(vertices, kTriangles);
        gpu_->present();
        stale_ = false;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: done_ = true; break;
            case SDL_WINDOWEVENT:
                done_ = event.window.event == SDL_WINDOWEVENT_CLOSE;
                stale_ = stale_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                break;
            case SDL_KEYDOWN: {
                // A key still held from starting the game repeats, but is not an answer.
                const SDL_Keycode key = event.key.keysym.sym;
                done_ = event.key.repeat == 0 &&
                        (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE);
                break;
            }
            case SDL_MOUSEMOTION: point(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                point(event.button.x, event.button.y);
                // Like any button, it acts when let go over it, and not when the pointer slides off first.
                done_ = event.type == SDL_MOUSEBUTTONUP && held_ && overButton_;
                setHeld(event.type == SDL_MOUSEBUTTONDOWN && overButton_);
                break;
            default: break;
        }
    }

    // Events come in points, of which a HiDPI window has fewer than pixels.
    void point(int x, int y) {
        int points = 1;
        SDL_GetWindowSize(gpu_->window(), &points, nullptr);
        const float toDesign = notice_.size.x / static_cast<float>(points);
        const Vec2 at{static_cast<float>(x) * toDesign - notice_.size.x / 2,
                      notice_.size.y / 2 - static_cast<float>(y) * toDesign};
        const bool over = notice_.button.contains(at);
        stale_ = stale_ || (held_ && over != overButton_);
        overButton_ = over;
    }

    void setHeld(bool held) {
        stale_ = stale_ || held != held_;
        held_ = held;
    }

    const Notice& notice_;
    std::unique_ptr<SdlGpu> gpu_;
    bool stale_ = true;
    bool held_ = false;
    bool overButton_ = false;
    bool done_ = false;
};

}  // namespace

void showNotice(const char* title, const Notice& notice) {
    NoticeWindow(title, notice).run();
}

}  // namespace ostrel
