/*
 * Plays the game through its driver, so that benchmarks can measure levels, special combinations
 * and a tour of the screens. Every script keeps doing_ up to date, which is how a slow frame gets
 * its description. Actions that should fall inside a measured frame are put in inNextFrame_, and
 * startFrame() runs them when the frame begins. A step that goes wrong ends the script through
 * fail(), so no figures come from a run that went astray.
 */
#include "bench/scripts.h"

#include <nlohmann/json.hpp>

#include "board/level_paths.h"
#include "data/kinds.h"
#include "data/user_data.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "home/fish/collection.h"

namespace ostrel::bench {
namespace {

constexpr int kLevelReached = 361;
constexpr int kHomePages = 5;

// `{}` is the colour bomb's partner.
constexpr std::string_view kOvergrownBoard = R"(
key g tile:NDC2
key c NMB4
level 1
moves 99
goals A:999
colours ABCD
board
  gggggggggggg  ............
  gggggggggggg  ............
  gggggggggggg  ..*......|..
  gggggggggggg  ............
  gggggggggggg  ............
  gggggggggggg  .....G{}.....
  gggggggggggg  ............
  gggggggggggg  ............
  gggggggggggg  ..-......+..
  gggggggggggg  ............
  gggggggggggg  cccccccccccc
  gggggggggggg  cccccccccccc
)";
constexpr std::string_view kPartners = "G*-+";
// Row 6 counts from 0 at the bottom of the board drawn above, and column 5 from 0 at the left. The
// partner is the next cell in that row.
constexpr Cell kColourBomb{6, 5};
constexpr Cell kPartner{6, 6};

// The panels that belong over a level. The others are opened at home.
constexpr std::array<std::string_view, 7> kLevelPanels{
    "LosePanel", "LoseBuyStepPanel",   "TimeGuidePanel",     "TimewinPanel",
    "ExitPanel", "huodong100winPanel", "huodong100losePanel"};

std::vector<std::string> panelNames() {
    constexpr std::string_view kPrefix = "nuvoraPanel/nuvora";
    std::vector<std::string> names;
    for (const auto& [path, build] : Engine::current().stage().templates) {
        // Cuts the prefix off, so "nuvoraPanel/nuvoraLosePanel" gives "LosePanel", the form that
        // kLevelPanels uses.
        if (path.starts_with(kPrefix)) names.push_back(path.substr(kPrefix.size()));
    }
    // Sorting makes the tour's order independent of how the templates are stored.
    std::ranges::sort(names);
    return names;
}

// Gives some panels the contents to open with; the others get empty arguments.
PanelArgs argumentsOf(std::string_view panel) {
    if (panel == "BuySkillPanel") return PanelArgs::of(RewardType::Reward01);
    if (panel == "UnlockPanel") return PanelArgs::of(PropsSkillType::PropsSkill_0);
    if (panel == "BuyFishWarnPanel") return PanelArgs::of(Picture("app/icon"), kFishKinds[0].price, 0);
    if (panel == "wubWarnUI" || panel == "PayErrorPanel") return PanelArgs::of("Not enough coins");
    return {};
}

}  // namespace

Player::Player() {
    driver_.settings().setInt("fishgame", 1);
    driver_.launch();
    UserData::DB_PassLevel.set(kLevelReached);
    UserData::DB_SelectLevel.set(kLevelReached);
    settings().setInt("nowruntime", static_cast<int>(utcMilliseconds() / 1000));
    settings().setInt("NowMapLevel", 5);
    // The remainder goes round the kinds, so each gets its turn before the first comes again.
    for (int index = 0; index < kFullTank; ++index)
        OwnedFish::nextOf(index % UserData::kFishKinds).value().enrol();
}

void Player::requireNoErrors() {
    if (!driver_.journal().errors.empty()) fail("the game logged errors");
}

void Player::startFrame() {
    // The action is taken out before it runs, so it runs once and may itself set another for the
    // following frame.
    if (inNextFrame_) std::exchange(inNextFrame_, {})();
}

void Player::command(std::string_view line) {
    const Json answer = driver_.execute(line);
    if (answer["ok"] != true) fail("{}: {}", line, printed(answer));
}

void Player::enterHome() {
    // Set before the load and changed after it, so that slow loading frames are not put down to
    // the screen itself.
    doing_ = "loading the home screen";
    loadScene(sceneName(SceneType::ZorvexMap));
    wait(1);
    closeLeftOverPanels();
    doing_ = "the home screen";
}

void Player::enterLevel(int number) {
    doing_ = fmt::format("loading level {}", number);
    startLevel(driver_, number);
    doing_ = fmt::format("level {}", number);
}

void Player::playLevel(int number) {
    enterLevel(number);
    // Only a stalled bot is a failure; a lost level passes.
    if (autoplay(driver_).result == BotReport::Result::Stalled) fail("the bot stalled in level {}", number);
}

void Player::playHeaviestCombinations() {
    for (const char partner : kPartners) {
        doing_ = fmt::format("the combination of G and {}", partner);
        startLevel(driver_,
                   pack::parseLevels(fmt::format(kOvergrownBoard, partner), "", gameVocabulary()).front());
        // The board must be at rest before the swap, and again before the moves are checked.
        settleBoard(driver_);
        swapCells(driver_, kColourBomb, kPartner);
        settleBoard(driver_);
        // One move fewer than the 99 at the start shows that the swap was accepted.
        command("expect /board/moves 98");
    }
}

void Player::tour() {
    enterHome();
    turnPages();
    showPanels();
    winAndComeHome();
}

void Player::turnPages() {
    for (int page = 1; page <= kHomePages; ++page) {
        doing_ = fmt::format("home page {}", page);
        command(fmt::format("click MainBtn::OnClickBtn {}", page));
        wait(1);
        closeLeftOverPanels();
    }
}

void Player::showPanels() {
    for (const std::string& panel : panelNames()) {
        const bool needsLevel = std::ranges::count(kLevelPanels, panel) > 0;
        // Enters the scene anew for each panel, so that none is opened over what the one before
        // left behind.
        needsLevel ? enterLevel(kLevelReached) : enterHome();
        doing_ = panel;
        // Holds a reference to the loop's variable, so it has to run during the wait below, before
        // the loop moves on.
        inNextFrame_ = [&panel] { MyUiManager::OpenUIWindow(panel, argumentsOf(panel)); };
        wait(1);
        closeLeftOverPanels();
    }
}

void Player::winAndComeHome() {
    doing_ = "the loading screen";
    inNextFrame_ = [] {
        UserData::DB_SelectLevel.set(2);
        // Goes through the game's own transition, not enterLevel(), so that the loading screen is
        // part of the tour.
        Transition::LoadLevel(SceneType::ZorvexGame);
    };
    wait(2);
    doing_ = "winning a level";
    command("autoplay");
    command("settle");
    wait(3);
    command("click wubWinPanel::Click");
    wait(4);
}

// Spreads the levels evenly from 1 to the last file: index 0 gives 1, and index count - 1 gives
// kLastFile. The count must be at least 2, as count - 1 is the divisor.
std::vector<int> sampleOfLevels(int count) {
    std::vector<int> levels;
    levels.reserve(count);
    for (int index = 0; index < count; ++index)
        levels.push_back(1 + index * (level_paths::kLastFile - 1) / (count - 1));
    return levels;
}

}  // namespace ostrel::bench
