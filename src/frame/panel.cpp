#include "frame/panel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"

namespace ostrel {

namespace {

constexpr float kBackgroundFadeIn = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kSlideSeconds = 0.15f;

// The body swells into view. This is for looks only: its buttons are in their places from the first frame.
void swellIn(Node& body) {
    constexpr float kSeconds = 0.22f;
    constexpr float kFirstScale = 0.82f;
    constexpr float kOpaqueAt = 0.4f;
    const auto pose = [&body](float t) {
        const float scale = mix(kFirstScale, 1.0f, eased(Ease::OutBack, t));
        body.pose().scale = {scale, scale};
        body.pose().alpha = std::min(1.0f, t / kOpaqueAt);
    };
    pose(0);
    tween::value(body, 0, 1, kSeconds, pose).ease(Ease::Linear);
}

}  // namespace

void PanelArgs::failOnArgument(std::size_t index) {
    fail("A panel's argument {} is missing or of the wrong type", index);
}

std::string panelName(const std::type_info& panelClass) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(panelClass.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : panelClass.name();
    return std::string(name.substr(name.rfind(':') + 1));
}

void MyUIBase::Show(const PanelArgs& /*objs*/) {
    if (isOpenIng) return;
    isOpenIng = true;
    setClosing(false);
    rect->setActive(true);
    node().setActive(true).moveToFront();
    MyUiManager::showFrontHeadings();
    BgAnim();
    run(ShowAnim());
}

Routine MyUIBase::ShowAnim() {
    // A panel that was hidden in mid-close is still sliding away.
    tween::killAll(*rect);
    rect->setPosition({});
    Sequence()
        .then(tween::scale(*rect, 1.005f, 0.1f))
        .then(tween::scale(*rect, 0.995f, 0.08f))
        .then(tween::scale(*rect, 1, 0.06f));
    if (bg) swellIn(*rect);
    co_await nextFrame();
}

void MyUIBase::BgAnim() {
    if (!bg) return;
    tween::killAll(*bg);
    tween::fade(bg->setAlpha(0), 1, kBackgroundFadeIn).ease(Ease::Linear);
}

void MyUIBase::Hide() {
    isOpenIng = false;
    setClosing(false);
    node().setActive(false);
}

void MyUIBase::Des() {
    MyUiManager::DesUI(*this);
}

void MyUIBase::Close() {
    if (!node().activeInScene() || closing_) return;
    setClosing(true);
    MyUiManager::showFrontHeadings();
    run(HideAnim());
}

Routine MyUIBase::HideAnim() {
    // Whatever goes wrong with the sound or in LastClose, the panel must not stay in the way.
    runContained(AudioManage::Bt);
    if (bg) {
        tween::killAll(*bg);
        tween::fade(*bg, 0, kCloseSeconds).ease(Ease::Linear);
    }
    tween::moveY(*rect, -2 * screen().size().y, kSlideSeconds);
    co_await seconds(kCloseSeconds);
    co_await endOfFrame();
    runContained([this] { LastClose(); });
    MyUiManager::CloseUI(*this);
}

bool MyUIBase::insideClosingPanel(const Node& part) {
    for (const Node* node = &part; node != nullptr; node = node->parent()) {
        if (const auto* panel = node->get<MyUIBase>(); panel != nullptr && panel->closing_) return true;
    }
    return false;
}

MyUIBase* MyUIBase::owning(const Node& part) {
    for (const Node* node = &part; node != nullptr; node = node->parent()) {
        if (auto* panel = node->get<MyUIBase>()) return panel;
    }
    return nullptr;
}

// The shield swallows presses, so that the second of two quick taps does not land on what lies behind.
void MyUIBase::setClosing(bool closing) {
    closing_ = closing;
    if (closing && !shield_) shield_ = node().addChild("Shield").fillParent().setBlocksPointer(true);
    if (shield_) shield_->setActive(closing).moveToFront();
}

}  // namespace ostrel
