/*
 * Dresses nodes with skeletons and counts the food a skeleton's animation turns up. On waking,
 * PuppetAnimItem uses its node's name as the key to a DataPuppet row, which gives the rig, the
 * animation, whether it loops and the drawing order. AnimEvents works apart from that: it needs a
 * Skeleton on its node by the time it starts, and turns one named event into stored food and a
 * callback.
 */
#include "frame/puppets.h"

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"

namespace ostrel {

namespace {

constexpr float kBoxScale = 0.6f;
constexpr std::string_view kFoodEvent = "Apuppetani11111pet1111111111";

std::string withoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    // Erasing closes the gap, so the search resumes at the same position: "Cat(Clone)(Clone)" ends
    // as "Cat".
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) {
        name.erase(at, kMark.size());
    }
    return name;
}

}  // namespace

const Rig& AnimPuppet::GetPuppetAnim(std::string_view puppetAnimName) {
    return loadRig(puppetAnimName);
}

Skeleton& AnimPuppet::AddToGameObject(Node& node, std::string_view puppetAnim) {
    return node.add<Skeleton>(GetPuppetAnim(puppetAnim));
}

void PuppetAnimItem::onWake() {
    const std::string id = withoutCloneMarks(node().name());
    const auto cell = [&id](DataPuppetType column) -> std::string {
        return DataPuppet::GetKeyAndType(id, column);
    };
    Skeleton& skeleton = AnimPuppet::AddToGameObject(node(), cell(DataPuppetType::PuppetAnimName));
    if (isUi && boxui) node().setScale(kBoxScale);

    const std::string animation = cell(DataPuppetType::Anim);
    // Without an animation the skeleton stays unplayed, and the layer and dijiStr are not applied
    // either.
    if (animation.empty()) return;
    skeleton.play(animation, cell(DataPuppetType::Loop) == "1");
    if (isUi) return;

    if (const std::string layer = cell(DataPuppetType::Layer); !layer.empty()) {
        const std::optional<int> order = parseInt(layer);
        if (!order) fail("DataPuppet: the layer of {} is not a number: {}", id, layer);
        node().setOrder(*order);
    }
    if (!dijiStr.empty()) skeleton.queue(dijiStr, true);
}

void AnimEvents::onStart() {
    node().require<Skeleton>().onEvent = {this, [](const AnimationEvent& event) {
                                              if (event.name == kFoodEvent)
                                                  Apuppetani11111pet1111111111(event.text);
                                          }};
}

void AnimEvents::Apuppetani11111pet1111111111(std::string_view msg) {
    logInfo("msg={}", msg);
    // Stored before the callback, so a listener that reads the count sees the new tin.
    UserData::DB_CatFoodCount.add(1);
    (*onFoodAdded)();
}

}  // namespace ostrel
