/*
 * Keeps the player's fish and feeding tasks in the settings, under keys built from a fish's name
 * or a task's target. One text lists the names in order, and each fish has further keys that hold
 * whether it is taken, its next meal and its level. Feeding writes the meal time and the level,
 * then raises the counter of each task.
 */
#include "home/fish/collection.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"

namespace ostrel {

namespace {

static_assert(kFishKinds.size() == UserData::kFishKinds);

constexpr StoredText kNames{"allfishname"};
constexpr StoredInt kCountedFishNamed{"firstsetold"};

std::string nextMealKey(const OwnedFish& fish) {
    return "NextFoot" + fish.name();
}

std::string levelKey(const OwnedFish& fish) {
    return "MyLevel" + fish.name();
}

std::string counterKey(const FeedingTask& task) {
    return fmt::format("fishrenwudb{}", task.target);
}

// The day is part of the key, so a claim lapses by itself when the day changes.
std::string claimKey(const FeedingTask& task) {
    return "today" + counterKey(task) + Ulti::GetNowTime_Day();
}

// "Fish,3,0" gives kind 3, copy 0. The first field is not compared, but the kind must fit the
// table, since it is later used as an index.
std::optional<OwnedFish> fishNamed(std::string_view name) {
    const std::vector<std::string_view> fields = split(name, ',');
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> kind = parseInt(fields[1]);
    const std::optional<int> copy = parseInt(fields[2]);
    if (!kind || !copy || *kind < 0 || *kind >= UserData::kFishKinds) return std::nullopt;
    return OwnedFish{*kind, *copy};
}

}  // namespace

std::vector<OwnedFish> OwnedFish::all() {
    std::vector<OwnedFish> owned;
    const std::string names = kNames.get();
    for (const std::string_view name : split(names, '-')) {
        if (const std::optional<OwnedFish> fish = fishNamed(name)) {
            owned.push_back(*fish);
        } else if (!name.empty()) {
            // An empty piece gets no warning, as enrol() puts a dash before each name, the first
            // included.
            logWarning("The save lists \"{}\", which is no fish", name);
        }
    }
    return owned;
}

std::optional<OwnedFish> OwnedFish::nextOf(int kind) {
    for (OwnedFish fish{kind, 0}; fish.copy < kCopiesPerKind; ++fish.copy) {
        if (settings().getInt(fish.name()) == 0) return fish;
    }
    return std::nullopt;
}

void OwnedFish::nameCountedFish() {
    // A second pass would append the same names again.
    if (kCountedFishNamed.get() != 0) return;
    for (int kind = 0; kind < UserData::kFishKinds; ++kind) {
        const int count = std::min(UserData::DB_FishCount(kind), kCopiesPerKind);
        for (int copy = 0; copy < count; ++copy) OwnedFish{kind, copy}.enrol();
    }
    kCountedFishNamed.set(1);
}

std::string OwnedFish::name() const {
    return fmt::format("Fish,{},{}", kind, copy);
}

void OwnedFish::enrol() const {
    kNames.set(kNames.get() + "-" + name());
    settings().setInt(name(), 1);
    // Zero lies before the present time, so hungry() holds at once.
    settings().setInt(nextMealKey(*this), 0);
    settings().setInt(levelKey(*this), 1);
}

bool OwnedFish::hungry() const {
    return settings().getInt(nextMealKey(*this)) < Ulti::GetNowTime();
}

int OwnedFish::level() const {
    const std::string key = levelKey(*this);
    return StoredCount(key, 1).get();
}

void OwnedFish::feed() const {
    // The sum stops at the limit instead of overflowing.
    settings().setInt(nextMealKey(*this), saturatingAdd(Ulti::GetNowTime(), Ulti::fishweiyutime));
    const std::string key = levelKey(*this);
    StoredCount(key, 1).add(1);
    for (const FeedingTask& task : kFeedingTasks) {
        const std::string counter = counterKey(task);
        StoredCount(counter).add(1);
    }
}

int FeedingTask::feedings() const {
    const std::string key = counterKey(*this);
    return StoredCount(key).get();
}

bool FeedingTask::claimedToday() const {
    return settings().getInt(claimKey(*this)) != 0;
}

void FeedingTask::markClaimed() const {
    settings().setInt(claimKey(*this), 1);
    // Later feedings, even on the same day, count towards the next claim.
    settings().setInt(counterKey(*this), 0);
}

}  // namespace ostrel
