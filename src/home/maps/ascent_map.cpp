/*
 * Labels the climbing map for the player's progress and keeps four tall panels cycling around the
 * view. onStart fixes passLevel, sizes the content, labels the opening panel and scrolls to the
 * level reached; scrolling then goes through RefreshMap, which moves and relabels the panels that
 * changed place. Labelling also reports where the reached level and the one before it lie, and
 * those positions place the balloon and the marker. After a win the balloon waits on the earlier
 * level until flyBalloon sends it on and drops the crown there.
 */
#include "home/maps/ascent_map.h"

#include <algorithm>

#include "data/level_counters.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/transition.h"

namespace ostrel {

namespace {

constexpr int kFirstRepeatingLevel = LevelMap::kOpeningLevels + 1;
constexpr int kLevelsAhead = 200;

// Level 8 is the first on panel 0 and level 38 the first on panel 1.
int panelOf(int level) {
    return (level - kFirstRepeatingLevel) / LevelMap::kRepeatingLevels;
}

// Panel 0 begins where the opening panel ends, at 1884, and panel 1 at 1884 + 3967 = 5851.
float bottomOf(int panel) {
    return LevelMap::kOpeningHeight + static_cast<float>(panel) * LevelMap::kRepeatingHeight;
}

}  // namespace

void LevelBtItem::onStart() {
    node().add<Sprite>("ui/crown");
    auto& animator = node().add<Animator>("level_crown");
    animator.onEvent = {this, [this](const AnimationEvent& /*landing*/) { Play(); }};
    animator.play("drop", {this, [this] { End(); }});
}

void LevelBtItem::Play() const {
    AudioManage::Play3DME("ui_win_crown");
    kit::sparkleBurst(*node().parent(), node().position(), 90);
}

void LevelBtItem::End() const {
    node().setActive(false);
}

void LevelMapButton::layOut() {
    stone_ = LevelStone::addTo(node(), ON_CLICK(LevelMapButton::Click));
}

void LevelMapButton::Init(int level, LevelState state) {
    num = level;
    stone_.show(level, state);
    // Other states need no count, because show() hides the whole star group for them.
    if (state == LevelState::Won) stone_.showStars(UserData::DB_LevelStar(level));
}

void LevelMapButton::Click() const {
    LevelMapManager::ClickLevel(num);
}

LevelMap::LevelMap(LevelMapManager& map) : map_(map) {}

void LevelMap::RefreshInit(int firstLevel) {
    int level = firstLevel;
    for (const Ref<LevelMapButton>& button : levelMapButtons) {
        // In the content's space, so the panel must be moved before it is labelled.
        const Vec2 place = node().position() + button->node().position();
        button->Init(level, stateOfLevel(level, map_->passLevel));
        if (level == map_->passLevel - 1) map_->SetLastPassBt(place);
        if (level == map_->passLevel) map_->SetPassBt(place);
        ++level;
    }
}

void LevelMapManager::onStart() {
    passLevel = std::clamp(UserData::DB_PassLevel.get(), 1, DataManager::iLevelMax + 1);
    // Set before any panel is labelled, because SetPassBt and SetLastPassBt read it.
    balloonWaits_ = justWonANewLevel();
    // With passLevel 1 this looks up level 201, which is on panel 6, and so makes room for 7
    // panels.
    totalGapPanelCount = panelOf(passLevel + kLevelsAhead) + 1;
    scrollRect->content().setSize({kDesignSize.x, bottomOf(totalGapPanelCount)});
    scrollRect->onMoved = {this, &LevelMapManager::RefreshMapPos};
    opening_->RefreshInit(1);
    MoveLevelBtPos(passLevel);
    if (balloonWaits_) run(flyBalloon());
}

void LevelMapManager::ClickLevel(int level) {
    AudioManage::Bt();
    offerLevel(level);
}

void LevelMapManager::MoveLevelBtPos(int level) {
    constexpr float kLongestGlide = 0.2f;
    constexpr float kGlideSeconds = 0.2f;
    float y = 0;
    if (level < kFirstRepeatingLevel) {
        y = opening_->GetBt(level - 1).node().position().y;
    } else {
        const int button = (level - kFirstRepeatingLevel) % LevelMap::kRepeatingLevels;
        // The ring's panels share one path, so the front one can stand in for whichever will hold
        // the level. Level 40 is button 2 of panel 1.
        y = bottomOf(panelOf(level)) + levelMapRects.front()->GetBt(button).node().position().y;
    }
    const float height = node().size().y;
    // Centres the level in the view; the clamp stops at the ends of the map, where centring is
    // impossible.
    const float target = std::clamp((y - height / 2) / (scrollRect->content().size().y - height), 0.0f, 1.0f);
    const float from = scrollRect->normalisedPosition();
    if (std::abs(target - from) > kLongestGlide) {
        scrollRect->setNormalisedPosition(target);
    } else {
        tween::value(*this, from, target, kGlideSeconds,
                     [this](float at) { scrollRect->setNormalisedPosition(at); });
    }
    // A jump has already arrived here. A glide has not, so the panels it crosses are left to
    // RefreshMapPos.
    RefreshMapPosAll();
}

// The panel in view and its two neighbours show; the fourth waits below them.
void LevelMapManager::RefreshMap(bool full) {
    const int inView =
        static_cast<int>(scrollRect->normalisedPosition() * static_cast<float>(totalGapPanelCount));
    // The exchange comes first so that a full refresh also records the panel in view.
    if (std::exchange(currentMapValue, inView) == inView && !full) return;
    for (int index = inView - 2; index <= inView + 1; ++index) {
        // Four successive indexes fall on four different slots. Adding kRing keeps the slot from
        // going negative, as the lowest index is -2.
        LevelMap& panel = *levelMapRects.at((index + kRing) % kRing);
        // Going from panel 1 to 2, only slot 3 moves, from index -1 to 3; the others keep their
        // labels.
        const bool moved = panel.node().position().y != bottomOf(index);
        panel.SetPos(0, bottomOf(index));
        panel.node().setActive(index >= 0 && index > inView - 2);
        if (index >= 0 && (moved || full))
            panel.RefreshInit(kFirstRepeatingLevel + index * LevelMap::kRepeatingLevels);
    }
}

void LevelMapManager::SetLastPassBt(Vec2 place) {
    mapLastPassButtonPos = place;
    if (balloonWaits_) balloon->setPosition(place);
}

// Only the first report places the marker and the balloon; later ones merely store the position
// again.
void LevelMapManager::SetPassBt(Vec2 place) {
    // The panel may be relabelled while the balloon is on its way.
    if (std::exchange(mapPassButtonPos, place)) return;
    mapPassBtWarnImg->setPosition(place).setActive(true);
    balloon->setPosition(balloonWaits_ ? mapLastPassButtonPos.value_or(place) : place).setActive(true);
}

Routine LevelMapManager::flyBalloon() {
    constexpr int kMostWaits = 20;
    constexpr float kWaitSeconds = 0.2f;
    constexpr float kFlightSeconds = 1;
    // Waits at most 20 times 0.2 s, or 4 s, for loading to end and both positions to be known,
    // then goes on with whichever it has.
    for (int wait = 0; wait < kMostWaits; ++wait) {
        co_await seconds(kWaitSeconds);
        if (!LoadingObj::instance && mapPassButtonPos && mapLastPassButtonPos) break;
    }
    // Cleared before the flight, or a relabelled panel would pull the balloon back to its start.
    balloonWaits_ = false;
    if (mapPassButtonPos) tween::move(*balloon, *mapPassButtonPos, kFlightSeconds).ease(Ease::InOutSine);
    if (mapLastPassButtonPos) {
        Node& crown = scrollRect->content().addChild("Crown", *mapLastPassButtonPos);
        crown.setAnchor(anchor::kBottom).setDepth(kMapMarkerDepth).add<LevelBtItem>();
    }
}

}  // namespace ostrel
