/*
 * Handles the taps on the settings panel. Most open another panel or a mail link. Repeated taps on
 * the title reveal the developer buttons, and those store the overlay's state and load the map.
 */
#include "platform/settings/settings_panel.h"

#include "engine/engine.h"
#include "engine/links.h"
#include "frame/audio.h"
#include "frame/language_panel.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "platform/bridge.h"
#include "platform/settings/skip_panel.h"
#include "platform/settings/support_mail.h"
#include "platform/social/login.h"

namespace ostrel {

void SettingPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    switches_.show();
    // Set at each opening, so the buttons follow the current debug state.
    developerButtons_->setActive(TarviSDK::getDebug() != 0);
}

void SettingPanel::ClickLanguage() {
    MyUiManager::OpenUI<LanguagePanel>();
}

void SettingPanel::clickSkiplevel() {
    AudioManage::Bt();
    MyUiManager::OpenUI<SkipGKPanel>();
}

void SettingPanel::ClickSave() {
    AudioManage::Bt();
    MyUiManager::OpenUI<SaveLoginPanel>();
}

void SettingPanel::ClickUs() {
    openLink(supportMailLink());
}

void SettingPanel::gmdebug1() {
    constexpr int kTapsIgnored = 10;
    logInfo("gmdebug1");
    // The count goes up before the test: taps 1 to 10 do nothing, and the eleventh turns debug
    // mode on.
    if (++gmindex <= kTapsIgnored) return;
    TarviSDK::iosdebug = true;
    developerButtons_->setActive(true);
    logInfo("gmdebug2");
}

void SettingPanel::switchOverlay(std::string_view value) {
    Close();
    // The value is stored before the scene change, so whatever loads next reads the new one.
    kDeveloperOverlay.set(value);
    Transition::LoadLevel(SceneType::ZorvexMap);
}

}  // namespace ostrel
