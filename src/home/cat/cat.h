// The ship's cat, who went down with her ship and stayed dry.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Skeleton;

namespace CatAnimName {
inline constexpr std::string_view daiji = "daiji";            // idle
inline constexpr std::string_view gamedaiji = "gamedaiji";    // dozing
inline constexpr std::string_view clickfly = "clickfly";      // playing
inline constexpr std::string_view daijixizao = "daijixizao";  // in the bath
inline constexpr std::string_view chidongxi = "chidongxi";    // eating
}  // namespace CatAnimName

// The numbers are part of the save's keys. The items of each kind count from 1; 0 is none.
enum class OutfitKind { Hat, NeckPiece, Clothes };

struct CatLevel {
    static constexpr int kHighest = 50;

    int level;
    int progress;

    static CatLevel of(int growth);
    int span() const { return 20 * level; }
};

// The cat herself, in her outfits and her dirt.
class MySkin final : public Component {
public:
    // `at` is where she sits.
    static MySkin& addTo(Node& parent, Vec2 at, float scale = 1);
    // How she gets about outside her cabin. `at` is the middle of the bell.
    static MySkin& addInDivingBell(Node& parent, Vec2 at, float size);

    static bool hasCome();
    static int worn(OutfitKind kind);
    // The next of her three voices.
    static void zysound();

    bool isui = false;        // a still picture, which neither eats nor plays
    bool iswinpanel = false;  // she plays without end
    bool isgamein = false;    // she dozes

    // Puts the item on, or takes it off.
    void SetSkin(OutfitKind kind, int item);
    // Dresses her from the save, and starts her over.
    void clear();
    void ClickFood();
    void ClickPlay();
    void startBath();
    void endBath();

private:
    void onStart() override { clear(); }
    void dress();
    void playOnce(std::string_view animation);

    Ref<Skeleton> skeleton_;
    int isound = 1;  // the sound of eating that was played last
};

}  // namespace ostrel
