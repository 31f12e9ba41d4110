// The kinds of fish, and what is saved about the player's own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct FishKind {
    std::string_view look;  // its skin, and the start of its pictures' names
    std::string_view name;  // a key of the text table
    int price;              // fish coins
    int unlockLevel;
};

inline constexpr std::array<FishKind, 12> kFishKinds{{{"clownfish", "Clownfish", 800, 0},
                                                      {"tang", "Blue tang", 1000, 21},
                                                      {"goldfish", "Fantail", 1300, 51},
                                                      {"puffer", "Pufferfish", 2000, 201},
                                                      {"angelfish", "Angelfish", 3000, 301},
                                                      {"parrotfish", "Parrotfish", 4000, 401},
                                                      {"cowfish", "Cowfish", 5000, 501},
                                                      {"veiltail", "Veiltail", 5000, 601},
                                                      {"lionfish", "Lionfish", 8000, 701},
                                                      {"eel", "Ribbon eel", 10000, 801},
                                                      {"angler", "Anglerfish", 12000, 901},
                                                      {"shark", "Whale shark", 14000, 1001}}};

// One fish of the player's. Its name starts or ends each of its keys in the save.
struct OwnedFish {
    static constexpr int kCopiesPerKind = 100;

    int kind = 0;
    int copy = 0;

    // In the order in which they were bought. An entry that names no fish is passed over.
    static std::vector<OwnedFish> all();
    // The lowest copy of that kind that is not taken.
    static std::optional<OwnedFish> nextOf(int kind);
    // Early saves hold only a count of each kind. This gives those fish their names, once.
    static void nameCountedFish();

    std::string name() const;
    void enrol() const;  // hungry, and at level 1
    bool hungry() const;
    int level() const;
    // Raises its level, and counts for every feeding task.
    void feed() const;
};

// To feed so many times. It can be claimed once a day.
struct FeedingTask {
    int target;
    std::string_view rewardRow;  // of DataShop

    int feedings() const;
    bool claimedToday() const;
    bool claimable() const { return feedings() >= target && !claimedToday(); }
    void markClaimed() const;
};

inline constexpr std::array<FeedingTask, 3> kFeedingTasks{
    {{1, "fishrenwukey1"}, {5, "fishrenwukey2"}, {10, "fishrenwukey3"}}};

}  // namespace ostrel
