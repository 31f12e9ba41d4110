#include "app/refusal.h"

#include "engine/backend/window.h"
#include "engine/core/log.h"

namespace ostrel {

void tellWhyNotStarted(const char* title, const std::string& sentence) {
    if (Window::alert(title, sentence.c_str())) return;
    try {
        showNotice(title, refusalNotice(title, sentence));
    } catch (const Error& error) {
        // No display, or the data folder lacks what the window is drawn with. The refusal still goes to
        // standard error.
        logInfo("cannot show why the game did not start: {}", error.what());
    }
}

}  // namespace ostrel
