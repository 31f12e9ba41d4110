// The bridge's life, and its plain calls to the native side.
#include "platform/bridge.h"

#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"

namespace ostrel {

void TarviSDK::onWake() {
    setTargetFrameRate(kFramesPerSecond);
    // The first bridge survives scene changes, so a later one removes its own node and leaves
    // Instance and LevelLineStr alone.
    if (Instance) {
        node().destroy();
        return;
    }
    Instance = this;
    node().keepAcrossScenes();
    LevelLineStr = settings().getText(kLevelLineKey, "C");
}

void TarviSDK::onStart() {
    // A bridge that is not the kept one must not ask for the city again or move starttime.
    if (Instance.get() != this) return;
    getcity();
    // checknoad counts its loading time from here.
    starttime = GetNowTime();
}

NativeValue TarviSDK::tell(std::string_view method, const NativeArguments& arguments) {
    // tell and ask both make their calls through this line, so the null test serves them all.
    return *nativeSide != nullptr ? (*nativeSide)->call(method, arguments) : NativeValue{};
}

int TarviSDK::GetNowTime() {
    return Ulti::nearestSecond(utcMilliseconds());
}

std::string TarviSDK::GetTimeStamp() {
    return std::to_string(GetNowTime());
}

void TarviSDK::getcity() {
    tell("initchengshi");
}

int TarviSDK::getDebug() {
    // Forced debug mode wins without asking the native side. An answer that is not an int counts
    // as 0.
    return iosdebug || *nativeSide == nullptr ? 1 : ask(0, "fishbug");
}

void TarviSDK::testdebug() {
    tell("testdebug");
}

void TarviSDK::readPay() {
    tell("zhunbeipay");
}

bool TarviSDK::checkpaystate(std::string_view productId) {
    return ask(true, "checkpaystate", {std::string(productId)});
}

bool TarviSDK::Pay(std::string_view payKey, std::string_view productId) {
    clog("click_pay", payKey);
    // True also when there is no native side or its answer is not a bool, so it proves no
    // purchase; the goods come with the payoksendreward callback.
    return ask(true, "gppay", {std::string(payKey), std::string(productId)});
}

std::string TarviSDK::GetPayPrice(std::string_view productId) {
    // GoogleReadPrices saves each price under the bare product id. Until one has arrived, the
    // placeholder is shown.
    return settings().getText(productId, "$...");
}

bool TarviSDK::hasBought(std::string_view payKey) {
    // payoksendreward writes the 1 under this prefix and the pay key, not the product id.
    return settings().getInt(std::string(kBoughtKeyPrefix).append(payKey)) == 1;
}

void TarviSDK::haoping1() {
    tell("googlehaop1");
}

void TarviSDK::haoping2() {
    tell("gphaop");
}

void TarviSDK::facebooklogin() {
    tell("facebooklogin");
}

void TarviSDK::facebooklogout() {
    tell("facebooklogout");
}

bool TarviSDK::facebookloginstate() {
    return ask(false, "facebookloginstate");
}

std::string TarviSDK::facebookgetid() {
    // The fallback must be a std::string, because its type decides which type of answer ask
    // accepts.
    return ask(std::string(), "facebookid");
}

void TarviSDK::getfbUserInfo() {
    tell("getfbUserInfo");
}

void TarviSDK::facebookshare() {
    tell("facebookshare");
}

void TarviSDK::firebasesave() {
    tell("firebasesave",
         {UserData::DB_fbuserid.get(), UserData::DB_PassLevel.get(), UserData::DB_fbusername.get()});
}

void TarviSDK::firebaseLoad(std::string_view userId) {
    tell("firebaseLoad", {std::string(userId)});
}

void TarviSDK::UpDB() {
    // setfishid calls this first, so that a saved id wins over a new one.
    useriddb = settings().getText(kPlayerIdKey);
}

void TarviSDK::DDB() {
    UserData::DB_PHB_DownData.set(true);
}

bool TarviSDK::getxizao() {
    return UserData::DB_PassLevel.get() >= UserData::CatOpenLevel() && !UserData::DB_petxizao.get();
}

}  // namespace ostrel
