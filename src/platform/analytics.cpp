// Analytics. Each event is one line of "name:value|" fields, which the native side forwards.
#include <algorithm>
#include <array>
#include "board/level.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/transition.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {
namespace {

// Levels that are also reported by a call of their own, through GaEventLevel.
constexpr std::array kMilestoneLevels{4, 5, 10, 20, 50};

// What the first line of a run works out, and all later ones repeat.
struct RunFields {
    int lineNumber = 0;
    std::string token;
    std::string day;
    int firstUseTime = 0;
    std::string firstUseDay;
};

// Empty until the first getBasedatas, which fills it once for the rest of the run.
Global<std::optional<RunFields>> runFields;

RunFields beginRun() {
    constexpr StoredInt kFirstUseTime{"initime"};
    constexpr StoredText kFirstUseDay{"rtime"};
    // Both first-use values are written only while missing, 0 or empty, so later runs keep the
    // originals.
    if (kFirstUseTime.get() == 0) kFirstUseTime.set(TarviSDK::GetNowTime());
    if (kFirstUseDay.get().empty()) kFirstUseDay.set(Ulti::GetNowTime_Day());

    std::string token;
    // The four numbers are joined without a separator: 3, 17, 0 and 42 give "317042".
    for (const int limit : {11, 22, 33, 44}) token += std::to_string(randomInt(0, limit));
    return {settings().getInt("wyid"), token, Ulti::GetNowTime_Day(), kFirstUseTime.get(),
            kFirstUseDay.get()};
}

void sendLevelEvent(std::string_view state, int level) {
    TarviSDK::UpdataALY(fmt::format("Type1:{}|State:{}|level:{}|{}",
                                    LevelManager::hd100 ? "LevelDatahd" : "LevelData", state, level,
                                    TarviSDK::getBasedatas()));
}

}  // namespace

void TarviSDK::UpdataALY(std::string line) {
    tell("fishlog", {std::move(line)});
}

// Builds the fields that the event lines share. Each call uses up a line number, so call it once
// for each line sent and not just to look. The result ends in a bar, which is why callers put the
// next field straight after it.
std::string TarviSDK::getBasedatas() {
    if (!*runFields) runFields = beginRun();
    RunFields& run = **runFields;
    run.lineNumber = saturatingAdd(run.lineNumber, 1);
    // Read once, so that ifid and wubtime2 carry the same time within a line.
    const int now = Ulti::GetNowTime();
    return fmt::format(
        "ifid:{}_{}_{}|wubMaxLevel:{}|wubregtime:{}|thisdtime:{}|wubregday:{}|passLevelold1:{}|wubtime2:{}|"
        "Line:{}|",
        run.lineNumber, run.token, now, UserData::DB_PassLevel.get(), run.firstUseTime, run.day,
        run.firstUseDay, UserData::PassLevelOld1.get(), now, *LevelLineStr);
}

void TarviSDK::clog(std::string_view name, std::string_view value) {
    UpdataALY(fmt::format("Type1:Customize|names:{}|{}values:{}|", name, getBasedatas(), value));
}

void TarviSDK::clog(std::string_view name, int value) {
    clog(name, std::to_string(value));
}

void TarviSDK::candylogs(int movesMade, int movesLeft, float time) {
    UpdataALY(fmt::format("Type1:ExitCustomize|level:{}|names:{}|{}values:{}|", time, movesMade,
                          getBasedatas(), movesLeft));
}

void TarviSDK::GAengterlevel(int level) {
    sendLevelEvent("进", level);
    GaEventLevel(level);
}

void TarviSDK::GACompletelevel(int level) {
    sendLevelEvent("过", level);
    GaEventLevel(level);
}

void TarviSDK::GAFaillevel(int level) {
    GaEventLevel(level);
    sendLevelEvent("失", level);
}

void TarviSDK::GaEventLevel(int level) {
    // Entering, passing and failing all come here, so level 10 sends "googleanaslv10" on entry and
    // again at the result. Other levels send nothing extra.
    if (std::ranges::count(kMilestoneLevels, level) != 0) tell(fmt::format("googleanaslv{}", level));
}

void TarviSDK::wincoins(int coins, bool byVideo) {
    clog(byVideo ? "wincoinsads" : "wincoins", coins);
    // Reads the balance at the time of the call, so it includes the win only if the caller has
    // already added it.
    clog("nowcoins", UserData::DB_Coin.get());
}

void TarviSDK::xizhaolog() {
    clog("xizao", UserData::DB_CatLevelValue.get());
}

void PayManager::EnterGame() {
    TarviSDK::GAengterlevel(UserData::DB_SelectLevel.get());
}

void PayManager::GameWin() {
    TarviSDK::GACompletelevel(UserData::DB_SelectLevel.get());
}

void PayManager::GameLose() {
    TarviSDK::GAFaillevel(UserData::DB_SelectLevel.get());
}

// Tells a pause caused by an ad from the player leaving. The ad code sets adexit before it plays;
// the pause only reads it, and the return reads and clears it. So one ad gives "exitads" then
// "startads", and the next pause is a plain "exit".
void PayManager::OnApplicationPause(bool paused) {
    const std::string_view scene = sceneName(Transition::currentSceneType);
    if (paused) {
        TarviSDK::clog(adexit ? "exitads" : "exit", scene);
    } else {
        TarviSDK::clog(std::exchange(*adexit, false) ? "startads" : "start", scene);
    }
}

}  // namespace ostrel
