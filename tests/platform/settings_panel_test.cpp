/*
 * Opens the settings panel from the home scene and checks what its buttons do to the sounds, the
 * panel list, debug mode and the support link. SetUp() leaves the panel open, so each test goes
 * straight to its own clicks through drive() and then reads back lists or global state.
 */
#include "engine/links.h"
#include "frame/audio.h"
#include "platform/bridge.h"
#include "platform/settings/support_mail.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::Not;

class SettingsPanelTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        goHome();
        drive("click LevelSceneUI::SettingClick\n wait 0.5\n state");
    }
};

TEST_F(SettingsPanelTest, TheSoundSwitchClicksOnlyWhenItGoesOn) {
    drive(R"(click SettingPanel::ClickS
             expect-lacks /sounds button
             click SettingPanel::ClickS
             expect-has /sounds button
             click SettingPanel::ClickE
             click SettingPanel::ClickLanguage
             expect-has /panels LanguagePanel)");
    EXPECT_FALSE(AudioManage::orMusic());
}

TEST_F(SettingsPanelTest, TheEleventhTapOnTheTitleTurnsDebugModeOn) {
    // Ten taps must change nothing visible: the debugkai button is still absent and getDebug()
    // still 0. The next tap, the eleventh, brings the button up.
    for (int tap = 0; tap < 10; ++tap) drive("click SettingPanel::gmdebug1");
    EXPECT_THAT(buttons(), Not(Contains("SettingPanel::debugkai")));
    EXPECT_EQ(TarviSDK::getDebug(), 0);
    drive(R"(click SettingPanel::gmdebug1
             click SettingPanel::debugkai
             expect /loading true
             wait 2
             level 2
             wait 1
             expect-has /buttons GameDebug::Win)");
}

TEST_F(SettingsPanelTest, TheLoginPanelTakesTheTitleAndCloseButtonOverIt) {
    drive("click SettingPanel::ClickSave\n wait 0.5");
    EXPECT_THAT(buttons(), Contains("SaveLoginPanel::clickclose"));
    EXPECT_THAT(buttons(), Not(Contains("SettingPanel::Close")));
    EXPECT_THAT(buttons(), Not(Contains("SettingPanel::gmdebug1")));  // the title
    drive("click SaveLoginPanel::clickclose\n wait 0.5\n click SettingPanel::Close\n wait 0.5");
    EXPECT_THAT(panels(), Not(Contains("SettingPanel")));
}

TEST_F(SettingsPanelTest, WritesToSupport) {
    std::string opened;
    // Set before the click, so that the URL lands in a local string for comparison. The lambda
    // holds that local by reference and must not be called after this test returns.
    linkOpener = [&opened](const std::string& url) { opened = url; };
    drive("click SettingPanel::ClickUs");
    EXPECT_THAT(opened,
                testing::MatchesRegex(
                    "mailto:.+@.+\\?subject=&body=--------------Ostrel%20bug----------------%20--%0D%0A"));
    // A space becomes %20 and a real plus %2B, while é turns into its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(MyEscapeURL("a+b &é"), "a%2Bb%20%26%C3%A9");
}

}  // namespace
}  // namespace ostrel
