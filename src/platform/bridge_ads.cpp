// When ads are ready, and when an interstitial is due.
#include "data/texts.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/toast.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {
namespace {

constexpr int kAdLoadingSeconds = 100;  // so soon after the start, a missing ad is not worth reporting
constexpr int kSecondsBetweenInterstitials = 30;
constexpr int kExitInterstitialsPerDay = 4;

constexpr StoredInt kLastInterstitialTime{"adtimelastime"};

// Once true it stays true, so missing ads are reported from then on.
Global<bool> loadtimeok;

}  // namespace

void TarviSDK::checknoad(std::string_view name) {
    // With a start at 1000, a missing ad at 1100 is still passed over, and one at 1101 is logged.
    if (GetNowTime() - starttime > kAdLoadingSeconds) loadtimeok = true;
    if (loadtimeok) clog("noadsnew", name);
}

bool TarviSDK::checkad(std::string_view testName) {
    // Only a yes is remembered; after a no, the next call asks again.
    if (isvideo) return true;
    if (*nativeSide == nullptr) return false;
    isvideo = ask(false, "checkvideoyesorno");
    if (!isvideo) checknoad(testName);
    return isvideo;
}

bool TarviSDK::checkins() {
    // Without a native side this says yes, the opposite of checkad.
    if (isinsads || *nativeSide == nullptr) return true;
    isinsads = ask(false, "checkinsyesorno");
    if (!isinsads) checknoad("insads");
    return isinsads;
}

void TarviSDK::ShowVideoAd(std::string_view placementKey) {
    // Set before the check, since VideoAdCallBack reads it to learn whom to pay.
    lastid = std::string(placementKey);
    clog("video", *lastid);
    if (!checkad(*lastid)) {
        MyUiManager::OpenUI<wubWarnUI>(translate("ADS is loading..."));
        clog("adsokno", *lastid);
        return;
    }
    isvideo = false;
    clog("adssuccess", *lastid);
    // Both flags go up before the call: OnApplicationPause reads adexit, and the reward is paid
    // only while videoOwed is true.
    PayManager::adexit = true;
    videoOwed = true;
    tell("playvideo");
}

void TarviSDK::debugvideo() {
    // lastid is left alone, so the reward goes to the placement asked for last.
    videoOwed = true;
    tell("playvideo");
}

void TarviSDK::debugins() {
    tell("playins");
}

bool TarviSDK::ShowInterstitialAd(std::string_view placement, bool dryRun) {
    logInfo("ShowInterstitialAd=local={}", placement);
    // The day is part of the key, so each new day counts from zero without a reset.
    const std::string todayKey = "todayIns" + Ulti::GetNowTime_Day();
    const StoredCount shownToday(todayKey);
    if (UserData::DB_PassLevel.get() <= PayManager::interstitialAdOpenNumber) return false;
    // Interstitials of all placements add to the count, but only "Exit" is stopped by it.
    if (placement == "Exit" && shownToday.get() >= kExitInterstitialsPerDay) return false;
    if (!checkins()) return false;
    // With the last ad at 1000, a request at 1029 is refused and one at 1030 passes.
    if (Ulti::GetNowTime() - kSecondsBetweenInterstitials < kLastInterstitialTime.get()) return false;

    clog("ins", placement);
    PayManager::adexit = true;
    // A dry run leaves the time, the day's count and the remembered yes untouched.
    if (dryRun) return true;

    tell("playins");
    kLastInterstitialTime.set(Ulti::GetNowTime());
    shownToday.add(1);
    isinsads = false;
    return true;
}

}  // namespace ostrel
