#include "app/refusal.h"

#include "engine/backend/window.h"
#include "engine/core/log.h"

namespace ostrel {

void tellWhyNotStarted(const char* title, const std::string& sentence) {
    if (Window::alert(title, sentence.c_str())) return;
    try {
        showNotice(title, refusalNotice(title, sentence));
    } catch (const Error& error) {
        // The caller still reports the refusal itself.
        logWarning("cannot show why the game did not start: {}", error.what());
    }
}

}  // namespace ostrel
