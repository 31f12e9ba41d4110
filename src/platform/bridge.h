// The game's only link to its host: store, ads, analytics, login and cloud copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "platform/native_side.h"

namespace ostrel {

// With no native side attached no call is made, and each question gets the answer noted beside it.
// Nothing is ever granted on a call's result, only on a callback.
class TarviSDK final : public Component {
public:
    // Keys in the save.
    static constexpr std::string_view kLevelLineKey = "LevelLineStr";
    static constexpr std::string_view kPlayerIdKey = "useriddb";
    static constexpr std::string_view kBoughtKeyPrefix = "payoks_";

    static inline Ref<TarviSDK> Instance;
    // Borrowed; the application attaches it before the first scene.
    static inline Global<NativeSide*> nativeSide;

    static inline Global<std::string> LevelLineStr{"C"};  // "A", "B" or "C": which set of levels is played
    static inline Global<bool> guideflag{true};           // tutorials may run
    static inline Global<bool> autorun;                   // the developer autoplay is running
    static inline Global<std::string> myjiage{"gui"};     // the price line; "pianyi" is the cheap one
    static inline Global<std::string> lastid{"a"};        // the placement of the last video asked for
    static inline Global<bool> videoOwed;                 // a video has been started, and not paid for yet
    static inline Global<bool> iosdebug;                  // debug mode has been forced on
    static inline Global<std::string> useriddb;           // the player's id on the leaderboard

    // Runs the callbacks that the native side has queued. The application calls it between frames.
    static void deliverCallbacks();
    static bool isCallback(std::string_view name);

    // Seconds since 1970, UTC.
    static int GetNowTime();
    static std::string GetTimeStamp();

    static void getcity();
    static int getDebug();  // non-zero in debug mode; 1 with no native side
    static void testdebug();

    // The store.
    static void readPay();
    static bool checkpaystate(std::string_view productId);                 // true
    static bool Pay(std::string_view payKey, std::string_view productId);  // true
    static std::string GetPayPrice(std::string_view productId);
    static bool hasBought(std::string_view payKey);
    static void haoping1();  // asks for a rating, the first time
    static void haoping2();  // and again

    // Ads (bridge_ads.cpp).
    static bool checkad(std::string_view testName);  // a rewarded video is ready; false
    static bool checkins();                          // an interstitial is ready; true
    static void ShowVideoAd(std::string_view placementKey);
    // Whether an interstitial is due and ready; plays it unless this is a dry run.
    static bool ShowInterstitialAd(std::string_view placement, bool dryRun);
    // For the cheat panel: these play an ad whatever the rules say.
    static void debugvideo();
    static void debugins();

    // Login, cloud copy and leaderboard.
    static void facebooklogin();
    static void facebooklogout();
    static bool facebookloginstate();    // false
    static std::string facebookgetid();  // empty
    static void getfbUserInfo();
    static void facebookshare();
    static void firebasesave();
    static void firebaseLoad(std::string_view userId);
    static void UpDB();  // reloads useriddb
    static void DDB();   // marks the leaderboard as downloaded today

    // The cat wants a wash.
    static bool getxizao();
    // Skips the level reached; `kind` names how it was paid for.
    static void update1(std::string_view kind);

    // Analytics (analytics.cpp).
    static void UpdataALY(std::string line);
    static std::string getBasedatas();
    static void clog(std::string_view name, std::string_view value);
    static void clog(std::string_view name, int value);
    static void candylogs(int movesMade, int movesLeft, float time);
    static void GAengterlevel(int level);
    static void GACompletelevel(int level);
    static void GAFaillevel(int level);
    static void GaEventLevel(int level);
    static void wincoins(int coins, bool byVideo);
    static void xizhaolog();

private:
    void onWake() override;
    void onStart() override;

    // Makes the call if there is a native side. Otherwise, or if it answers with another type, gives
    // `fallback`.
    template <class T>
    static T ask(T fallback, std::string_view method, const NativeArguments& arguments = {}) {
        const NativeValue answer = tell(method, arguments);
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
    }
    static NativeValue tell(std::string_view method, const NativeArguments& arguments = {});
    static void checknoad(std::string_view name);

    static inline Global<int> starttime;  // GetNowTime when the bridge started
    static inline Global<bool> isvideo;   // a yes is remembered until an ad of that kind starts
    static inline Global<bool> isinsads;
};

// Redraws the login panel, if there is one, after the login or the level reached has changed.
void refreshLoginPanel();

}  // namespace ostrel
