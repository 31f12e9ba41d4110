#include "engine/backend/window.h"

#include <SDL2/SDL.h>
#include <glib.h>
#include <langinfo.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <thread>

#include "engine/backend/sdl_gpu.h"
#include "engine/core/log.h"
#include "engine/links.h"
#include "engine/render/picture.h"
#include "engine/render/picture_data.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/ui/input.h"

namespace ostrel {
namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// An input method would swallow plain keys, so it is on only while there is something to type into.
void followTextFocus() {
    if (textFieldHasFocus() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (textFieldHasFocus()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    if (event.repeat == 0 || key == SDLK_BACKSPACE)
        sendInput({.kind = Kind::KeyDown, .text = SDL_GetKeyName(key)});
}

void handleWindowChange(const SDL_WindowEvent& event, Engine& engine) {
    const bool gone = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
                      event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (engine.paused() ? back : gone) engine.setPaused(gone);
}

// The box takes its character set from the environment's locale, as it stood when the game started. Where
// that is not a UTF-8 one that the system has, the box drops every letter beyond ASCII.
bool localeIsUnicode() {
    const char* const current = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = current != nullptr ? current : "C";
    const bool unicode =
        std::setlocale(LC_CTYPE, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, kept.c_str());
    return unicode;
}

// The system's box draws each character on its own with the X core fonts, on one line from the left: it has
// the letters of the alphabets that need no joining, marks or other direction, and no others.
bool boxCanDraw(std::string_view text) {
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kLastAscii = 0x7e;
    constexpr std::array<std::pair<char32_t, char32_t>, 4> kDrawn{{
        {kFirstPrintable, 0x24f},  // Latin, and the extended Latin of Europe
        {0x370, 0x52f},            // Greek and Cyrillic
        {0x1e00, 0x1fff},  // Latin letters with several marks, as in Vietnamese, and Greek with accents
        {0x2010, 0x2027},  // dashes, quotation marks and the ellipsis
    }};
    const bool unicode = localeIsUnicode();
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char_validated(at, text.data() + text.size() - at);
        if (character >= kFirstPrintable && character <= kLastAscii) continue;
        const bool drawn = std::ranges::any_of(kDrawn, [character](const auto& range) {
            return character >= range.first && character <= range.second;
        });
        if (!unicode || !drawn) return false;
    }
    return true;
}

// The box is as wide as its line of text, whatever the screen. Its font is mostly 7 pixels to a character;
// this reckons with a wider one.
bool boxFitsDisplay(std::string_view text) {
    constexpr int kCharacterWidth = 9;
    constexpr int kMargins = 40;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;  // the box finds out for itself
    SDL_Rect display{};
    const bool known = SDL_GetDisplayBounds(0, &display) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const auto characters = static_cast<int>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
    return !known || characters * kCharacterWidth + kMargins <= display.w;
}

}  // namespace

bool Window::alert(const char* title, const char* text) {
    if (!boxCanDraw(text)) {
        logInfo("the system's message box cannot draw this text");
        return false;
    }
    if (!boxFitsDisplay(text)) {
        logInfo("the system's message box would be wider than the screen");
        return false;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0) return true;
    logInfo("the system cannot show a message box: {}", SDL_GetError());
    return false;
}

Window::Window(const char* title) : gpu_(SdlGpu::openWindow(title, kDesignSize)) {}
Window::~Window() = default;

void Window::setIcon(Picture picture) const {
    if (!picture) return;
    constexpr int kPixelBytes = sizeof(std::uint32_t);
    Bitmap bitmap;
    picture.data()->atlas->readPixels(*picture.data()->entry, bitmap);
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 0,
                                           bitmap.width * kPixelBytes, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(gpu_->window(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::pixels() const {
    return gpu_->pixels();
}

void Window::run(Engine& engine) {
    linkOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open a link: {}", SDL_GetError());
    };
    Renderer renderer(*gpu_);
    SteadyClock::time_point due = SteadyClock::now();
    while (!engine.quitting()) {
        SDL_Event event;
        if (engine.paused()) {
            if (SDL_WaitEvent(&event) != 0) handle(event, engine);
            continue;
        }
        while (SDL_PollEvent(&event) != 0) handle(event, engine);
        if (const Vec2 size = pixels(); size != engine.screen().windowPixels()) engine.screen().resize(size);

        engine.runFrame();
        followTextFocus();
        renderer.drawFrame();
        gpu_->present();
        if (engine.frameNumber() == 1) logInfo("the first frame is on screen");

        // A late frame is not made up for.
        const auto period =
            SteadyClock::duration(std::chrono::seconds(1)) / std::max(engine.targetFrameRate, 1);
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::handle(const SDL_Event& event, Engine& engine) const {
    switch (event.type) {
        case SDL_QUIT: engine.quit(); break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window, engine); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: sendInput({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_MOUSEMOTION: sendInput({Kind::PointerMove, toScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL:
            sendInput({Kind::Wheel, toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                sendInput({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                           toScreen(event.button.x, event.button.y)});
            }
            break;
        default: break;
    }
}

Vec2 Window::toScreen(int x, int y) const {
    // Events come in points, of which a HiDPI window has fewer than pixels.
    int points = 1;
    SDL_GetWindowSize(gpu_->window(), &points, nullptr);
    const float density = pixels().x / static_cast<float>(points);
    return screen().fromWindow(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

}  // namespace ostrel
