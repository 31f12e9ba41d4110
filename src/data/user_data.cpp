/*
 * Reads and writes the saved player values whose storage keys are built at run time, adjusts
 * values on their way into storage, and runs the daily reset. The helpers at the top write first
 * if asked and then read back, so an accessor returns what is stored after the call. The save_rule
 * functions are attached to stored values in the header and return the value to keep. The reset
 * counts the day, clears the hot offers, may start a new one and draws the cat's tasks, in that
 * order, since the offer depends on the new count.
 */
#include "data/user_data.h"

#include <algorithm>

#include "data/level_counters.h"
#include "data/utilities.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/letter_case.h"

namespace ostrel {
namespace {

constexpr int kHotOfferLevel = 12;
constexpr int kHotOfferSeconds = 3600;
constexpr int kCrownLevel = 21;
constexpr int kKeyBoxLevel = 25;
constexpr int kFreeRewardSteps = 5;
constexpr int kCatTaskKinds = 10;
constexpr std::size_t kCatTasksPerDay = 5;

constexpr StoredFlag kHot1{"Hot1_OpenState"};
constexpr StoredFlag kHot2{"Hot2_OpenState"};
constexpr StoredText kCatTasks{"ToDayCatTask", "1,2,3,4,5,"};

Global<bool> dailyResetDone;

// Appends the item's number to the base: "LevelStar" and 12 give "LevelStar12". Enumerators are
// saved by number too, so renumbering them would attach saved values to other items.
template <class Item>
std::string itemKey(std::string_view base, Item item) {
    return fmt::format("{}{}", base, static_cast<int>(item));
}

// Without isSave, `value` is ignored and this only reads.
int saveAndRead(const std::string& key, bool isSave, int value) {
    const StoredInt stored(key);
    if (isSave) stored.set(value);
    return stored.get();
}

// Flags are kept as the integers 1 and 0; any other stored number reads as false.
bool saveAndReadFlag(const std::string& key, bool isSave, bool value) {
    return saveAndRead(key, isSave, value ? 1 : 0) == 1;
}

int addToStock(const std::string& key, bool isAddSave, int amount) {
    const StoredCount stock(key);
    if (isAddSave) stock.add(amount);
    return stock.get();
}

void report(std::string_view name, std::int64_t value) {
    (*UserData::onEvent)(name, std::to_string(value));
}

// A value outside the four cases gives an empty name, which DB_PropsSkill takes as nothing to
// report.
std::string_view useEventOf(PropsSkillType booster) {
    switch (booster) {
        case PropsSkillType::PropsSkill_0: return "useskill11";
        case PropsSkillType::PropsSkill_1: return "useskill22";
        case PropsSkillType::PropsSkill_2: return "useskill33";
        case PropsSkillType::PropsSkill_3: return "useskill44";
    }
    return {};
}

void startHotOffer(const StoredFlag& offer) {
    UserData::DB_Hot_TodayOpenState.set(true);
    offer.set(true);
    UserData::DB_HotPackLastTime.set(Ulti::GetCurrentSecond() + kHotOfferSeconds);
}

// The end second itself no longer counts: an offer started at second 1000 runs through 4599 and is
// closed by the first question from 4600 on.
bool hotOfferRunning(const StoredFlag& offer) {
    if (offer.get() && UserData::DB_HotPackLastTime.get() > Ulti::GetCurrentSecond()) return true;
    offer.set(false);
    return false;
}

// Ids must differ, because progress and the claimed flag are stored per id, so a repeat is drawn
// again. The loop can end only while kCatTasksPerDay does not exceed kCatTaskKinds. Each drawn
// task starts anew, with progress 0 and its flag cleared.
void drawCatTasks() {
    std::vector<std::string> ids;
    while (ids.size() < kCatTasksPerDay) {
        const std::string id = std::to_string(randomInt(1, kCatTaskKinds + 1));
        if (std::ranges::find(ids, id) != ids.end()) continue;
        ids.push_back(id);
        UserData::DB_CatTaskValue(id, 0, false, true);
        UserData::DB_CatTaskGet(id, false, true);
    }
    UserData::DB_ToDayCatTask(ids);
}

}  // namespace

namespace save_rule {

// Must run before the new balance is stored, while get() still gives the old one. Going from 2000
// to 1900 reports 100; a gain reports nothing. The balance itself passes through unchanged, and
// the 64-bit subtraction cannot overflow.
int reportCoinsSpent(int coins) {
    const int before = UserData::DB_Coin.get();
    if (coins < before) report("usegb", std::int64_t{before} - coins);
    return coins;
}

int capGoldBank(int coins) {
    return std::min(coins, UserData::kGoldBankCapacity);
}

int capPiggyBank(int coins) {
    return std::min(coins, UserData::kPiggyBankCapacity);
}

// The limit is the current goal, so a write that should exceed the old goal needs the goal raised
// first. With a goal of 10, writing 12 keeps 10, which is enough for WubIsCanOpenLevelState.
int capLevelBox(int levels) {
    return std::min(levels, UserData::DB_WubLevelBoxPassNumber.get());
}

int capLevelBoxGoal(int levels) {
    return std::min(levels, DataManager::iLevelMax);
}

// Steps run from 0 to 4. Anything from 5 up starts over at 0 rather than wrapping by remainder, so
// 7 gives 0 as well.
int wrapFreeRewardStep(int step) {
    return step < kFreeRewardSteps ? step : 0;
}

// Commas and bars part the fields of the leaderboard's text.
std::string tidyPlayerName(std::string_view name) {
    std::string tidy = capitalised(name);
    std::ranges::replace_if(
        tidy, [](char c) { return c == ',' || c == '|'; }, ' ');
    return tidy;
}

}  // namespace save_rule

void UserData::ensureDailyReset() {
    // Marked done first, because the reset itself goes through the accessors.
    if (std::exchange(*dailyResetDone, true) || DB_ToDayInGame.get()) return;
    // Set before the work below, so a later run on the same day stops at the check above.
    DB_ToDayInGame.set(true);
    DB_GameDayCount.add(1);
    // Clears yesterday's leftovers before the next call may open an offer; the other way round, it
    // would close the new offer at once.
    ClearHot();
    startTodaysHotOffer();
    drawCatTasks();
}

int UserData::DB_LevelStar(int level, bool isSave, int value) {
    return saveAndRead(itemKey("LevelStar", level), isSave, value);
}

int UserData::DB_PropsSkill(PropsSkillType propsSkillType, bool isAddSave, int value) {
    const std::string_view event = useEventOf(propsSkillType);
    // Reports the requested change with its minus sign, even when the stock holds less than that.
    if (isAddSave && value < 0 && !event.empty()) report(event, value);
    return addToStock(itemKey("PropsSkill", propsSkillType), isAddSave, value);
}

bool UserData::DB_PropsSkill_OpenState(PropsSkillType propsSkillType, bool isSave, bool value) {
    return saveAndReadFlag(itemKey("PropsSkill_OpenState", propsSkillType), isSave, value);
}

bool UserData::DB_PropsSkill_OpenState_UI(PropsSkillType propsSkillType, bool isSave, bool value) {
    return saveAndReadFlag(itemKey("PropsSkill_OpenState_UI", propsSkillType), isSave, value);
}

int UserData::GetPropsOpenLevel(PropsSkillType propsSkillType) {
    switch (propsSkillType) {
        case PropsSkillType::PropsSkill_0: return 8;
        case PropsSkillType::PropsSkill_1: return 17;
        case PropsSkillType::PropsSkill_3: return 19;
        // PropsSkill_2 lands here as well.
        default: return 14;
    }
}

int UserData::DB_PlayPropsSkill(PlayPropsSkillType playPropsSkillType, bool isAddSave, int value) {
    return addToStock(itemKey("PlayPropsSkill", playPropsSkillType), isAddSave, value);
}

bool UserData::WubIsInCrownActiveIng() {
    return DB_PassLevel.get() >= kCrownLevel;
}

bool UserData::WubIsInKeyBoxActiveIng() {
    return DB_WubKeyBoxLastTime.get() > Ulti::GetCurrentSecond() && DB_PassLevel.get() >= kKeyBoxLevel;
}

bool UserData::WubIsCanOpenLevelState() {
    return DB_WubLevelBoxNumber.get() >= DB_WubLevelBoxPassNumber.get();
}

bool UserData::WubIsCanOpenStarState() {
    return DB_WubStarBoxCount.get() >= kStarsPerStarBox;
}

int UserData::DB_WubSignLastGetCount(int index, int value, bool isSave) {
    return saveAndRead(itemKey("SignLastGetCount", index), isSave, value);
}

int UserData::DB_WubSignLastGetCount_7(int index, int rewardIndex, int value, bool isSave) {
    return saveAndRead(fmt::format("SignLastGetCount_7{}{}", index, rewardIndex), isSave, value);
}

bool UserData::DB_Hot1_OpenState() {
    return hotOfferRunning(kHot1);
}

bool UserData::DB_Hot2_OpenState() {
    return hotOfferRunning(kHot2);
}

void UserData::StartHot1() {
    startHotOffer(kHot1);
}

void UserData::StartHot2() {
    startHotOffer(kHot2);
}

// Closes both offers. Starting one does not close the other, and as they share an end time, an
// offer still flagged open would run on with the new one.
void UserData::ClearHot() {
    kHot1.set(false);
    kHot2.set(false);
    DB_HotPackLastTime.set(0);
}

void UserData::startTodaysHotOffer() {
    if (DB_Hot_TodayOpenState.get() || DB_PassLevel.get() < kHotOfferLevel) return;
    // The day count alternates the offers: day 4 starts the first and day 5 the second.
    // startHotOffer sets the flag tested above, which stops a second start that day.
    if (DB_GameDayCount.get() % 2 == 0) {
        StartHot1();
    } else {
        StartHot2();
    }
}

int UserData::DB_FishCount(int index, int value, bool isAddSave) {
    return addToStock(itemKey("FishCount", index), isAddSave, value);
}

int UserData::GetCurrentFishCount() {
    int count = 0;
    // Called with its defaults, DB_FishCount only reads. Kinds are numbered from 0, and the
    // saturating sum cannot overflow.
    for (int kind = 0; kind < kFishKinds; ++kind) count = saturatingAdd(count, DB_FishCount(kind));
    return count;
}

std::vector<std::string> UserData::DB_ToDayCatTask() {
    const std::string text = kCatTasks.get();
    std::vector<std::string> ids;
    for (const std::string_view id : split(text, ',')) {
        // The saved list ends with a comma, so "1,2,3,4,5," splits into five ids and an empty
        // piece, which is skipped.
        if (!id.empty()) ids.emplace_back(id);
    }
    return ids;
}

void UserData::DB_ToDayCatTask(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text.append(id).append(",");
    kCatTasks.set(text);
}

int UserData::DB_CatTaskValue(std::string_view key, int value, bool isAddSave, bool isSave) {
    const std::string progressKey = std::string("CatTaskValue").append(key);
    const StoredCount progress(progressKey);
    // Adding takes precedence: with both flags set, `value` is added and not stored as the new
    // total.
    if (isAddSave) {
        progress.add(value);
    } else if (isSave) {
        progress.set(value);
    }
    return progress.get();
}

bool UserData::DB_CatTaskGet(std::string_view key, bool value, bool isSave) {
    return saveAndReadFlag(std::string("CatTaskGet").append(key), isSave, value);
}

// Here `value` comes before isSave, while DB_LevelStar takes them the other way round. Since int
// and bool convert to each other, swapped arguments would still compile.
int UserData::DB_CatSkin(int type, int value, bool isSave) {
    return saveAndRead(itemKey("CatSkin", type), isSave, value);
}

}  // namespace ostrel
