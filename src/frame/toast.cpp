#include "frame/toast.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"

namespace ostrel {

namespace {

constexpr float kPadding = 50;
constexpr float kWidest = 750;
constexpr float kHeight = 92;
constexpr float kStaySeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void wubWarnUI::layOut() {
    node().setTakesInput(false);
    canvasGroup = kit::group(kit::clearBody(*this), {0, 140});
    rectBack = kit::image(*canvasGroup, "ui/plate", {}, {kWidest, kHeight}).node();
    text = kit::label(*canvasGroup, {}, {}, {.size = 32});
}

void wubWarnUI::Show(const PanelArgs& objs) {
    // Unseen and on its way out before the argument is read, so that a wrong one leaves nothing behind.
    MyUIBase::Show(objs);
    canvasGroup->setAlpha(0);
    Close();
    text->setText(objs.get<std::string>(0));

    const float width = std::min(text->preferredWidth() + kPadding, kWidest);
    rectBack->setSize({width, kHeight});
    // The widest strip runs off a narrow screen; its text must not.
    text->node().setSize({std::min(kWidest, screen().size().x) - kPadding, kHeight - 12});
    canvasGroup->setAlpha(1);
    kit::popIn(*canvasGroup);

    // Two messages in one place could not be read.
    if (newest && newest.get() != this) newest->rect->setActive(false);
    newest = this;
}

Routine wubWarnUI::HideAnim() {
    co_await seconds(kStaySeconds);
    tween::fade(*canvasGroup, 0, kFadeSeconds);
    co_await seconds(kFadeSeconds);
    co_await endOfFrame();
    MyUiManager::DesUI(*this);
}

}  // namespace ostrel
