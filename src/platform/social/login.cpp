/*
 * Runs the login panel and the one that reports a failed login. Clicks go out to TarviSDK, while
 * the panel draws itself from UserData: opencheckstate() picks the face by the stored user id, on
 * Show() and when refreshLoginPanel() is called. Closing the login panel may start the game over.
 */
#include "platform/social/login.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/toast.h"
#include "frame/transition.h"
#include "platform/bridge.h"

namespace ostrel {

namespace {

constexpr std::string_view kAccountKind = "FaceBook";

}  // namespace

void refreshLoginPanel() {
    if (const Ref<SaveLoginPanel> panel = MyUiManager::GetUI<SaveLoginPanel>()) panel->opencheckstate();
}

void SaveLoginPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    opencheckstate();
    if (TarviSDK::facebookloginstate()) TarviSDK::getfbUserInfo();
}

void SaveLoginPanel::Close() {
    MyUIBase::Close();
    // Reading the flag also clears it, so one setting of it leads to one reload.
    if (!std::exchange(*UserData::loadmap, false)) return;
    // Panels outlive scenes, and this one would lie over the title.
    if (const Ref<MyUIBase> settingsPanel = MyUiManager::GetUI(panel_name::kSettings)) settingsPanel->Close();
    Transition::LoadLevel(SceneType::ZorvexHome);
}

void SaveLoginPanel::opencheckstate() {
    const bool loggedIn = !UserData::DB_fbuserid.get().empty();
    Fblogin->setActive(!loggedIn);
    LoginOutobj->setActive(loggedIn);
    LoginAccountText->setText(translate("Login * Account", kAccountKind));
    LevelText->setText(translate("Level:*", UserData::DB_PassLevel.get()));
}

void SaveLoginPanel::clickLoginFacebook() {
    AudioManage::Bt();
    // This asks the SDK, while the face goes by the stored id, so the button can be pressed with a
    // login already in place. Then just the user's details are fetched.
    if (!TarviSDK::facebookloginstate()) return TarviSDK::facebooklogin();
    MyUiManager::OpenUI<wubWarnUI>(translate("已登陆..."));
    TarviSDK::getfbUserInfo();
}

void SaveLoginPanel::clickLoginOut() {
    AudioManage::Bt();
    // Nothing is redrawn here: the face changes when opencheckstate() next runs and finds the
    // stored id empty.
    TarviSDK::facebooklogout();
}

void FailPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    FacebookSigninfailed->setText(translate("* Sign in failed!", kAccountKind));
}

void FailPanel::ClickTryAgain() {
    Close();
    TarviSDK::facebooklogin();
}

}  // namespace ostrel
