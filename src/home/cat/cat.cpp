/*
 * Shows the cat, dresses her from the save and plays her animations and sounds. dress sets the
 * slots of every item from the stored outfit and the dirt flag, and clear adds the animation that
 * suits where she is shown. SetSkin writes to the save first and then dresses her again. Feeding
 * and playing run one animation and go back to idle. CatLevel turns a growth total into a level
 * and the progress within it.
 */
#include "home/cat/cat.h"

#include <algorithm>
#include <array>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "home/cat/cat_tasks.h"
#include "platform/bridge.h"

namespace ostrel {

namespace {

// The slots of an item are its prefix followed by 1, 2 and so on.
struct Garment {
    std::string_view prefix;
    int parts;
};

constexpr int kHats = 4;
constexpr int kNeckPieces = 3;
constexpr std::array<Garment, 2> kClothes{{{"yifu1_", 5}, {"yifu2-", 2}}};
constexpr int kDirtSpots = 10;

// Goes 1, 2, 3 and back to 1. Values out of range are clamped first: -5 becomes 0 and gives 1, 9
// becomes 3 and gives 1.
int nextOfThree(int last) {
    constexpr int kSounds = 3;
    return std::clamp(last, 0, kSounds) % kSounds + 1;
}

}  // namespace

// Each level costs 20 times its number. A growth of 70 pays 20 for level 1 and 40 for level 2,
// which leaves level 3 with 10 of 60. Level 50 is reached at 24500 and has a progress of 0 from
// there on; negative growth counts as 0.
CatLevel CatLevel::of(int growth) {
    CatLevel reached{1, std::max(growth, 0)};
    while (reached.level < kHighest && reached.progress >= reached.span()) {
        reached = {reached.level + 1, reached.progress - reached.span()};
    }
    return reached.level < kHighest ? reached : CatLevel{kHighest, 0};
}

MySkin& MySkin::addTo(Node& parent, Vec2 at, float scale) {
    Node& node = parent.addChild("Cat", at).setScale(scale);
    Skeleton& skeleton = AnimPuppet::AddToGameObject(node, "cat");
    auto& cat = node.add<MySkin>();
    cat.skeleton_ = skeleton;
    cat.dress();
    return cat;
}

MySkin& MySkin::addInDivingBell(Node& parent, Vec2 at, float size) {
    constexpr float kDrawnSize = 300;
    // The scale is relative to 300, so a size of 150 shrinks the bell and the cat inside it by
    // half.
    Node& bell = kit::bob(kit::group(parent, at).setScale(size / kDrawnSize), 7, 3.4f);
    bell.addChild("Back").add<Sprite>("cat/bell_back");
    MySkin& cat = addTo(bell, {0, -108}, 0.47f);
    bell.addChild("Glass").add<Sprite>("cat/bell_front");
    return cat;
}

bool MySkin::hasCome() {
    return UserData::DB_PassLevel.get() >= UserData::CatOpenLevel();
}

int MySkin::worn(OutfitKind kind) {
    return UserData::DB_CatSkin(static_cast<int>(kind));
}

void MySkin::zysound() {
    constexpr StoredInt kLastVoice{"zysound", 1};
    kLastVoice.set(nextOfThree(kLastVoice.get()));
    AudioManage::PlayME(fmt::format("zy{}", kLastVoice.get()));
}

void MySkin::SetSkin(OutfitKind kind, int item) {
    // Choosing the item she already wears stores 0, which takes it off.
    UserData::DB_CatSkin(static_cast<int>(kind), item == worn(kind) ? 0 : item, true);
    dress();
}

void MySkin::dress() {
    // Called for the items she does not wear too, or the last outfit would stay on.
    const auto show = [this](std::string_view prefix, int number, bool shown) {
        skeleton_->setAttachment(fmt::format("{}{}", prefix, number), shown ? kDefaultLook : "");
    };
    const bool dirty = TarviSDK::getxizao();
    for (int spot = 1; spot <= kDirtSpots; ++spot) show("wd", spot, dirty);
    for (int hat = 1; hat <= kHats; ++hat) show("maozi", hat, hat == worn(OutfitKind::Hat));
    for (int piece = 1; piece <= kNeckPieces; ++piece)
        show("bozi", piece, piece == worn(OutfitKind::NeckPiece));
    for (int item = 1; item <= std::ssize(kClothes); ++item) {
        const Garment& garment = kClothes.at(item - 1);
        for (int part = 1; part <= garment.parts; ++part) {
            show(garment.prefix, part, item == worn(OutfitKind::Clothes));
        }
    }
}

void MySkin::clear() {
    dress();
    // The first flag that is set wins. With isui alone she is dressed but no animation is started.
    if (iswinpanel) {
        skeleton_->play(CatAnimName::clickfly, true);
    } else if (isgamein) {
        skeleton_->play(CatAnimName::gamedaiji, true);
    } else if (!isui) {
        skeleton_->play(CatAnimName::daiji, true);
    }
}

void MySkin::playOnce(std::string_view animation) {
    skeleton_->play(animation);
    skeleton_->queue(CatAnimName::daiji, true);
}

void MySkin::ClickFood() {
    if (isui) return;
    isound = nextOfThree(isound);
    AudioManage::PlayME(fmt::format("chi{}", isound));
    CatTaskManager::PlayCat();
    playOnce(CatAnimName::chidongxi);
}

void MySkin::ClickPlay() {
    if (isui) return;
    zysound();
    CatTaskManager::PlayCat();
    playOnce(CatAnimName::clickfly);
}

void MySkin::startBath() {
    skeleton_->play(CatAnimName::daijixizao);
}

void MySkin::endBath() {
    playOnce(CatAnimName::clickfly);
    // Reads the dirt flag again, so that her spots match it after the bath.
    dress();
}

}  // namespace ostrel
