/*
 * Builds a star box button as a gift picture over a bar, shows the saved star count on it and
 * opens the star box panel.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/boxes/star_box.h"

namespace ostrel {

StarBox& StarBox::addTo(Node& parent, Vec2 at) {
    auto& box = kit::group(parent, at).add<StarBox>();
    box.targetTr = kit::icon(box.node(), "ui/gift", {0, 14}, 124).node();
    const kit::Bar bar = kit::progressBar(box.node(), {0, -56}, {140, 38});
    box.fill_ = bar.fill;
    box.count_ = bar.label;
    box.Refresh();
    return box;
}

void StarBox::Refresh() {
    const int stars = UserData::DB_WubStarBoxCount.get();
    count_->setText(fmt::format("{}/{}", stars, openStarCount));
    // Capped at 1 for a count above the goal; the cast keeps the division from dropping the
    // fraction.
    fill_->fillAmount = std::min(1.0f, static_cast<float>(stars) / openStarCount);
}

void StarBox::ClickStarReward() {
    MyUiManager::OpenUIWindow(panel_name::kStarBox);
}

}  // namespace ostrel
