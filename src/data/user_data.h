// The player's saved progress, purses, flags and timers.
//
//   if (UserData::DB_Coin.get() >= price) UserData::DB_Coin.add(-price);
//
// The first use in a run performs the daily reset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds.h"
#include "data/stored_value.h"
#include "engine/core/callback.h"
#include "engine/core/global.h"

namespace ostrel {

// What a write does to the value it is given.
namespace save_rule {
int reportCoinsSpent(int coins);
int capGoldBank(int coins);
int capPiggyBank(int coins);
int capLevelBox(int levels);
int capLevelBoxGoal(int levels);
int wrapFreeRewardStep(int step);
std::string tidyPlayerName(std::string_view name);
}  // namespace save_rule

class UserData final {
public:
    static constexpr int ResLoveTime = 1800;  // seconds for one life to come back
    static constexpr int iLoveMaxAll = 5;     // lives stop coming back here; grants may exceed it
    static constexpr int kGoldBankCapacity = 6000;
    static constexpr int kPiggyBankCapacity = 10000;
    static constexpr int kStarsPerStarBox = 20;
    static constexpr int kFishKinds = 12;

    // A cloud copy has raised the level reached, so the map is out of date.
    static inline Global<bool> loadmap;

    // Set by the application, so that saved state need not know who is listening.
    static inline Global<Callback<std::string_view, std::string_view>> onEvent;  // name, value
    static inline Global<Callback<>> onLivesChanged;

    // Runs the daily reset unless this run already has. Every accessor calls it.
    static void ensureDailyReset();

    // --- Progress ---
    static constexpr StoredInt DB_SelectLevel{"SelectLevel", 1};  // the level to play next
    static constexpr StoredInt DB_PassLevel{"PassLevel", 1};      // the lowest level not yet won
    static constexpr StoredInt PassLevelOld1{"PassLevelOld1"};    // added to level numbers shown
    static constexpr StoredCount DB_GameDayCount{"GameDayCount"};
    static constexpr DailyFlag DB_ToDayInGame{"ToDayInGame"};
    static constexpr DailyFlag DB_InitInGame{"InitInGame"};
    static int DB_LevelStar(int level, bool isSave = false, int value = 0);

    // --- Purses and banks ---
    static constexpr StoredCount DB_Coin{"Coin", 2000, save_rule::reportCoinsSpent};
    static constexpr StoredCount DB_NewStar{"NewStar"};
    static constexpr StoredCount DB_JingZhuCoinCount{"JingZhuCoinCount", 0, save_rule::capGoldBank};
    static constexpr StoredCount DB_pigbkCoinCount{"pigbk", 0, save_rule::capPiggyBank};
    static constexpr StoredFlag DB_WubPayIsSuccess{"PayIsSuccess"};
    static constexpr int JingZhuOpenLevel() { return 35; }

    // --- Lives. Times are NowSeconds (see Ulti::GetNowTime). ---
    // The raw values. They may lag behind the clock: prefer the operations below.
    static constexpr StoredCount WubLoveCount{"WubLoveCount"};
    static constexpr StoredInt WubFullLoveTime{"WubFullLoveTime"};  // 0: nothing pending
    // Turns elapsed time into lives. Returns the seconds until the next life, 0 when full.
    static int refillLives();
    // The lives to show and spend, up to date; the maximum while unlimited lives run.
    static int GetUserLoveCount();
    // Seconds of unlimited lives left.
    static int GetLoveInfinite();
    static void DelLoveCount(int num);
    static void AddLoveCount(int num);
    // Gives back the life that a won level cost. Unlike a grant, wins during unlimited lives do not
    // pile up.
    static void returnLifeForWin();
    static void AddLoveFull();
    static void AddLoveInfinite(int iAddTime);

    // --- Boosters. With isAddSave, `value` is added first; a stock never goes below 0. ---
    static int DB_PropsSkill(PropsSkillType propsSkillType, bool isAddSave = false, int value = 0);
    static bool DB_PropsSkill_OpenState(PropsSkillType propsSkillType, bool isSave = false,
                                        bool value = false);
    static bool DB_PropsSkill_OpenState_UI(PropsSkillType propsSkillType, bool isSave = false,
                                           bool value = false);
    static int GetPropsOpenLevel(PropsSkillType propsSkillType);
    static int DB_PlayPropsSkill(PlayPropsSkillType playPropsSkillType, bool isAddSave = false,
                                 int value = 0);
    static constexpr StoredFlag DB_PlayPropsSkill_OpenState{"PlayPropsSkill_OpenState"};
    static constexpr int GetPlayPropsOpenLevel() { return 11; }
    // Timed boosters, by the number of their reward type (10 to 12).
    static void addTimeSkill(int id, int minutes);
    static int GetSkillTime(int id);  // seconds left

    // --- Crowns and boxes ---
    static constexpr StoredCount DB_WubCrownNumber{"CrownNumber"};
    static constexpr StoredCount DB_WubCrownNumberState{"CrownNumberState"};
    static constexpr StoredCount DB_WubLastCrownNumber{"LastCrownNumber"};
    static constexpr StoredCount DB_WubKeyBoxCount{"KeyBoxCount"};
    static constexpr StoredTime DB_WubKeyBoxLastTime{"KeyBoxLastTime"};
    static constexpr StoredCount DB_WubKeyWinCount{"KeyWinCount"};
    static constexpr StoredCount DB_WubLevelBoxNumber{"LevelBoxNumber", 0, save_rule::capLevelBox};
    static constexpr StoredCount DB_WubLevelBoxPassNumber{"LevelBoxPassNumber", 10,
                                                          save_rule::capLevelBoxGoal};
    static constexpr StoredCount DB_WubStarBoxCount{"StarBoxCount"};
    static constexpr StoredFlag DB_WubStarBoxGuide{"StarBoxGuide"};
    static constexpr StoredFlag DB_WubLevelBoxGuide{"LevelBoxGuide"};
    static bool WubIsInCrownActiveIng();
    static bool WubIsInKeyBoxActiveIng();
    static bool WubIsCanOpenLevelState();
    static bool WubIsCanOpenStarState();

    // --- Sign-in and free rewards ---
    static constexpr StoredCount DB_WubSignNumber{"SignNumber"};
    static constexpr DailyFlag DB_SignOk{"wubSignOk"};
    static int DB_WubSignLastGetCount(int index, int value = 0, bool isSave = false);
    static int DB_WubSignLastGetCount_7(int index, int rewardIndex, int value = 0, bool isSave = false);
    static constexpr StoredText DB_WubFreeRewardTime{"FreeRewardTime"};
    static constexpr StoredCount DB_WubFreeRewardIndex{"FreeRewardIndex", 0, save_rule::wrapFreeRewardStep};

    // --- Hot offers. The two share one end time. ---
    static constexpr DailyFlag DB_Hot_TodayOpenState{"Hot_TodayOpenState"};
    static constexpr StoredTime DB_HotPackLastTime{"HotPackLastTime"};
    // Whether the offer is running. Asking about one that has run out closes it.
    static bool DB_Hot1_OpenState();
    static bool DB_Hot2_OpenState();
    static void StartHot1();
    static void StartHot2();
    static void ClearHot();
    // Starts the offer whose turn it is, unless today has had one or the player is too new.
    static void startTodaysHotOffer();

    // --- Fish tank ---
    static constexpr StoredCount DB_FishCoin{"FishCoin", 800};
    static constexpr StoredFlag FishUIGuide{"FishUIGuide"};
    static int DB_FishCount(int index, int value = 0, bool isAddSave = false);
    static int GetCurrentFishCount();

    // --- The cat ---
    static constexpr StoredText DB_CatName{"CatName", "Kitty"};
    static constexpr StoredCount DB_CatFoodCount{"CatFoodCount"};
    static constexpr StoredCount DB_CatLevelValue{"CatLevelValue"};
    static constexpr StoredFlag DB_CatClickTaskOne{"CatClickTaskOne"};
    static constexpr StoredFlag DB_CatClickSkinOne{"_CatClickSkinOne"};
    static constexpr DailyFlag DB_petxizao{"DB_petxizao"};  // washed today
    static constexpr int CatOpenLevel() { return 21; }
    static std::vector<std::string> DB_ToDayCatTask();
    static void DB_ToDayCatTask(const std::vector<std::string>& ids);
    static int DB_CatTaskValue(std::string_view key, int value = 0, bool isAddSave = false,
                               bool isSave = false);
    static bool DB_CatTaskGet(std::string_view key, bool value = false, bool isSave = false);
    static int DB_CatSkin(int type, int value = 0, bool isSave = false);

    // --- Rating, leaderboard and login ---
    static constexpr StoredFlag DB_wubHaoPing1Pane{"wubHaoPing1Pane"};
    static constexpr StoredFlag DB_wubHaoPing1Pane2{"wubHaoPing1Pane2"};
    static constexpr StoredText DB_PhbName{"PhbName1", "", save_rule::tidyPlayerName};
    static constexpr StoredText DB_PhbWorldData{"PhbWorldData"};
    static constexpr StoredFlag DB_PHB_GetDownData{"PHB_GetDownData"};
    static constexpr DailyFlag DB_PHB_UPData{"PHB_UPData"};
    static constexpr DailyFlag DB_PHB_DownData{"PHB_DownData"};
    static constexpr StoredInt DB_yunlevel{"DB_yunlevel", 1};  // the level in the cloud copy
    static constexpr StoredText DB_fbuserid{"DB_fbuserid"};
    static constexpr StoredText DB_fbusername{"DB_fbusername"};
    static constexpr StoredText DB_fbuserprofilePicUrl{"DB_fbuserprofilePicUrl"};
};

}  // namespace ostrel
