// Counts what the player does towards the pet cat's daily tasks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

// The TaskType column of DataCatTask.
enum class CatTaskKind { ColourA = 1, ColourB, ColourC, ColourD, Specials, Stars, Boosters, Play, Wins };

// One row of DataCatTask, with the player's progress in it.
struct CatTask {
    std::string id;

    static std::vector<CatTask> today();

    CatTaskKind kind() const;
    int target() const;
    int progress() const;  // may pass the target
    void advance(int amount) const;
    bool done() const { return progress() >= target(); }
    bool claimed() const;
    bool claimable() const { return done() && !claimed(); }
};

// The home scene and the game scene each have one. Without one, nothing counts.
class CatTaskManager final : public Component {
public:
    static inline Ref<CatTaskManager> instance;

    static void addToScene();

    static void RemoveObj(std::string_view objKey);
    static void TriggerSkill() { count(CatTaskKind::Specials, 1); }
    static void GetStar(int stars) { count(CatTaskKind::Stars, stars); }
    static void UseProp() { count(CatTaskKind::Boosters, 1); }
    static void PlayCat() { count(CatTaskKind::Play, 1); }
    static void WinLevel() { count(CatTaskKind::Wins, 1); }

private:
    static void count(CatTaskKind kind, int amount);

    void onWake() override { instance = this; }
    void onStart() override;

    // Today's tasks, by kind.
    std::array<std::vector<CatTask>, static_cast<int>(CatTaskKind::Wins) + 1> type_key_Dic;
};

}  // namespace ostrel
