#pragma once

#include <memory>

#include "engine/core/math.h"

union SDL_Event;

namespace ostrel {

class Engine;
class Picture;
class SdlGpu;

// The game's window, and the loop that runs an engine in it.
class Window final {
public:
    // Raises an Error of one line when there is no display, or no OpenGL.
    explicit Window(const char* title);
    ~Window();

    // The system's own message box, for when the game cannot start: a player who started it from a menu sees
    // no standard error. Returns once the player has read it, or at once with false where the system cannot
    // show this one: no display, none of the fonts that it needs, a script that it cannot draw, or a line
    // wider than the screen.
    static bool alert(const char* title, const char* text);

    void setIcon(Picture picture) const;
    Vec2 pixels() const;
    // Feeds the engine input, runs its frames at its target rate and draws them, until it quits or the window
    // is closed. While the window is minimised the engine is paused, and nothing runs.
    void run(Engine& engine);

private:
    void handle(const SDL_Event& event, Engine& engine) const;
    Vec2 toScreen(int x, int y) const;

    std::unique_ptr<SdlGpu> gpu_;
};

}  // namespace ostrel
