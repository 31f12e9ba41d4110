// What the game does when the native side calls back.
#include <algorithm>

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/toast.h"
#include "platform/bridge.h"
#include "platform/pay_error_panel.h"
#include "platform/purchases.h"
#include "platform/social/leaderboard.h"
#include "platform/social/login.h"

namespace ostrel {
namespace {

using Text = const std::string&;

void levelline(Text line) {
    // Takes effect at once, and the saved copy is what onWake reads at the next start.
    TarviSDK::LevelLineStr = line;
    settings().setText(TarviSDK::kLevelLineKey, line);
}

bool isProductId(std::string_view id) {
    // An empty id is refused first, because it would equal any empty store id in the shop table.
    // Either store's id will do.
    return !id.empty() && std::ranges::any_of(DataShop::keys(), [id](const std::string& payKey) {
        return DataShop::GetKeyAndType(payKey, DataShopType::GooglePay) == id ||
               DataShop::GetKeyAndType(payKey, DataShopType::appstore) == id;
    });
}

// Prices share the save with everything else, so only our own product ids may serve as keys.
void GoogleReadPrices(Text priceList) {
    constexpr std::size_t kShortestItem = 5;
    // The list has the form "id#price|id#price". An item such as "gem1#$1.99" saves "$1.99" under
    // gem1 if the shop knows that id. Items that are too short, lack a price or have an unknown id
    // are skipped, and the rest are still read.
    for (const std::string_view item : split(priceList, '|')) {
        const std::vector<std::string_view> fields = split(item, '#');
        if (item.size() < kShortestItem || fields.size() < 2 || !isProductId(fields[0])) continue;
        settings().setText(fields[0], std::string(fields[1]));
    }
}

void payoksendreward(Text payKey) {
    TarviSDK::clog("payok", payKey);
    // Saved before the reward is given, so hasBought is already true while ResultPay runs.
    settings().setInt(std::string(TarviSDK::kBoughtKeyPrefix) + payKey, 1);
    PayManager::ResultPay(payKey);
}

void VideoAdCallBack(Text /*ignored*/) {
    // A copy, because paying can lead to another video, and ShowVideoAd overwrites lastid.
    const std::string placementKey = *TarviSDK::lastid;
    TarviSDK::clog("VideoAdCallBack", placementKey);
    // The debt is cleared before paying, so a second callback for the same video pays nothing.
    if (std::exchange(*TarviSDK::videoOwed, false)) PayManager::VideoCallBack(placementKey);
}

// Sets up what ShowVideoAd would have left behind, then takes the ordinary path, so the named
// placement is paid without a video.
void VideoAdCallBackTest(Text placementKey) {
    TarviSDK::lastid = placementKey;
    TarviSDK::videoOwed = true;
    VideoAdCallBack({});
}

void setfishid(Text id) {
    TarviSDK::UpDB();
    // An id already in the save is kept. Otherwise the native side's id gets a random number:
    // "abc" may become "abc_417".
    if (!TarviSDK::useriddb->empty()) return;
    TarviSDK::useriddb = fmt::format("{}_{}", id, randomInt(100, 999));
    settings().setText(TarviSDK::kPlayerIdKey, *TarviSDK::useriddb);
}

void fishdd(Text leaderboard) {
    PhbUI::store(leaderboard);
}

// Of the cloud's level and ours, the higher one ends up in both places.
void mergeCloudLevel(int cloudLevel) {
    UserData::DB_yunlevel.set(cloudLevel);
    // With 9 here and 12 in the cloud, 12 is stored here and loadmap is raised. With 12 here and 9
    // in the cloud, ours is uploaded. Equal levels need neither.
    const int reached = UserData::DB_PassLevel.get();
    if (reached < cloudLevel) {
        UserData::DB_PassLevel.set(cloudLevel);
        UserData::loadmap = true;
    } else if (cloudLevel < reached) {
        TarviSDK::firebasesave();
    }
}

void downloadreturnlevel(Text level) {
    // An empty answer means that there is no cloud level to compare, so ours is uploaded. Text
    // that is not a number changes neither side. The login panel is redrawn in all three cases.
    if (level.empty()) {
        TarviSDK::firebasesave();
    } else if (const std::optional<int> cloudLevel = parseInt(level)) {
        mergeCloudLevel(*cloudLevel);
    }
    refreshLoginPanel();
}

void fbonSuccessUpdate(Text /*ignored*/) {
    // Uses the id that fbonSuccess_userid stored, so that callback has to be handled before this
    // one. The level comes back later through downloadreturnlevel.
    TarviSDK::firebaseLoad(UserData::DB_fbuserid.get());
    refreshLoginPanel();
}

void facebooklogoutok(Text /*ignored*/) {
    UserData::DB_fbuserid.set("");
    refreshLoginPanel();
}

// Gives a name an entry without any work, so that deliverCallbacks does not log it as unknown.
void ignore(Text /*text*/) {}

struct Handler {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(Text text);
};

// Names are compared exactly, capitals included, and the first match wins, so each name should
// stand here once.
constexpr Handler kHandlers[] = {
    {"levelline", levelline},
    {"setjiage", [](Text line) { TarviSDK::myjiage = line; }},
    {"closeguideflag", [](Text) { TarviSDK::guideflag = false; }},
    {"GoogleReadPrices", GoogleReadPrices},
    {"payoksendreward", payoksendreward},
    {"payerror", [](Text key) { MyUiManager::OpenUI<PayErrorPanel>(key); }},
    {"VideoAdCallBack", VideoAdCallBack},
    {"VideoAdCallBackTest", VideoAdCallBackTest},
    {"androidlog", [](Text text) { TarviSDK::clog("androidlog", text); }},
    {"showtip", [](Text text) { MyUiManager::OpenUI<wubWarnUI>(text); }},
    {"dbgiosfish", [](Text) { TarviSDK::iosdebug = true; }},
    {"setfishid", setfishid},
    {"fishdd", fishdd},
    {"downloadreturnlevel", downloadreturnlevel},
    {"facebookloginerr", [](Text) { MyUiManager::OpenUI<FailPanel>(); }},
    {"fbonSuccess_userid", [](Text id) { UserData::DB_fbuserid.set(id); }},
    {"fbonSuccess_name", [](Text name) { UserData::DB_fbusername.set(name); }},
    {"fbonSuccess_setProfile", [](Text address) { UserData::DB_fbuserprofilePicUrl.set(address); }},
    {"fbonSuccessUpdate", fbonSuccessUpdate},
    {"facebooklogoutok", facebooklogoutok},
    {"firebaselevel", [](Text text) { logInfo("strlevel= {}", text); }},
    // A host may send these, and the game has no use for them.
    {"setCity", ignore},
    {"setfishCity", ignore},
    {"Awake123", ignore},
    {"WriteLog", ignore},
    {"initpayprice", ignore},
    {"changeNewCrush", ignore},
    {"PayFailureCallBack", ignore},
    {"iospayokggevent", ignore},
    {"toDDBcitycode", ignore},
    {"googleeventone", ignore},
    {"eventgg", ignore},
    {"sdkclicDowngg", ignore},
    {"sdkclicupgg", ignore},
};

const Handler* findHandler(std::string_view name) {
    const Handler* found = std::ranges::find(kHandlers, name, &Handler::name);
    return found != std::end(kHandlers) ? found : nullptr;
}

}  // namespace

// True for the ignored names as well, since they have entries too.
bool TarviSDK::isCallback(std::string_view name) {
    return findHandler(name) != nullptr;
}

void TarviSDK::deliverCallbacks() {
    if (*nativeSide == nullptr) return;
    // Callbacks are handled in the order in which they are handed over, which the login's separate
    // steps depend on. An unknown name is logged and the rest still run.
    for (const NativeCallback& callback : (*nativeSide)->takeCallbacks()) {
        if (const Handler* handler = findHandler(callback.name)) {
            runContained([&] { handler->run(callback.text); });
        } else {
            logWarning("the native side sent an unknown callback: {}", callback.name);
        }
    }
}

}  // namespace ostrel
