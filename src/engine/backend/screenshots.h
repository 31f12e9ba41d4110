#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace ostrel {

class Renderer;
class SdlGpu;

// Draws the running engine's screen as its window would, with no display. Costs nothing until the first
// shot, which opens a GL context; keep one for many shots. Raises an Error on failure.
class Screenshots final {
public:
    Screenshots();
    ~Screenshots();

    Bitmap take();
    void save(const std::string& pngFile);

private:
    std::unique_ptr<SdlGpu> gpu_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace ostrel
