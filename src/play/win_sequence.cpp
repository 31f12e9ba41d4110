// From the declared win, through the bonus phase, to the win screen.
#include <algorithm>

#include "board/codes.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/flourishes.h"
#include "home/cat/cat_tasks.h"
#include "platform/bridge.h"
#include "platform/purchases.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/panels/win_screen.h"
#include "resolution/board_view.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr int kScorePerBonusStep = 100;  // times the number of the step
constexpr int kCoinsPerSkippedPiece = 5;
constexpr int kGoldBankCoins = 200;

// A little longer than the 2.2 seconds that the banner takes to come, stay and go.
constexpr float kBannerSeconds = 2.3f;
constexpr float kConversionInterval = 0.3f;
constexpr float kFiringInterval = 0.05f;
constexpr float kBreather = 1;               // before and after the firing
constexpr double kQuietAfterFlights = 1000;  // milliseconds
constexpr float kPollSeconds = 0.1f;

constexpr float kBoardExitSeconds = 0.35f;
constexpr float kDisplayExitDelay = 0.6f;  // the last count of the coins is read meanwhile
constexpr float kClosingSeconds = 1;

constexpr float kAdNoticeDelay = 3;
constexpr float kAdNoticeSeconds = 1.9f;

// The score for the bonus steps after the first `done`, up to `last`.
int scoreOfSteps(int done, int last) {
    // The sum 1 + 2 + ... + n is n(n + 1) / 2, so the earlier steps are taken off the whole: for
    // done 2 and last 4 it is 100 * (20 - 6) / 2 = 700, the 300 and 400 of steps 3 and 4.
    return kScorePerBonusStep * (last * (last + 1) - done * (done + 1)) / 2;
}

bool canBeConverted(const Obj& piece) {
    return !piece.isCovered() && ((piece.isPlain() && piece.isIdle()) || piece.data.key == code::kCoin);
}

int looseSpecialPieces() {
    return static_cast<int>(std::ranges::count_if(
        board().pieces(), [](const Ref<Obj>& piece) { return piece->isSpecial() && !piece->isCovered(); }));
}

// A clock that has been set back must not hold the phase up.
bool flightsHaveLanded(double lastLanding) {
    const double since = Ulti::gethaomiao() - lastLanding;
    // A landing 400 milliseconds ago still holds the phase. One stamped more than a second ahead
    // of the clock counts as landed once nothing is in flight.
    return since > kQuietAfterFlights || (since < -kQuietAfterFlights && FlyGeneration::instance->idle());
}

void drawBackFromBoard(Node& boardRoot) {
    tween::fade(boardRoot, 0, kBoardExitSeconds).ease(Ease::InQuad);
    tween::value(boardRoot, camera().zoom, camera().zoom * 0.86f, kBoardExitSeconds, [](float zoom) {
        camera().zoom = zoom;
    }).ease(Ease::InBack);
}

}  // namespace

void GameManager::winclearLose() {
    kLosses.set(0);
}

// The latch lets only the first call through, and a lost level does not set it. The win is saved
// before the bonus phase starts, so leaving the level during the show does not lose it.
void GameUI::Win() {
    if (isLost || std::exchange(winSkill_, true)) return;
    GameManager::winclearLose();
    PayManager::GameWin();
    winAnim->setActive(true);
    AudioManage::StopAllMg();
    AudioManage::PlayME("ui_win");
    SetUserData();
    winCor_ = run(WinSkillingIE());
    withdrawColourBombOffer();
    if (TarviSDK::ShowInterstitialAd("test", true)) run(runads());
}

void GameUI::SetUserData() const {
    GameManager::gameEndData->jingzhuCoin = kGoldBankCoins;
    UserData::DB_WubKeyWinCount.add(1);
    saveBestStars();
    if (UserData::WubIsInCrownActiveIng()) UserData::DB_WubCrownNumber.add(1);
    if (UserData::WubIsInKeyBoxActiveIng()) GameManager::gameEndData->key = 1;

    // Must be read before the counters change. With 12 levels passed, a win on level 12 is a first
    // win and makes it 13; one on level 5 is a replay and leaves 12. Either way the selection then
    // moves to the passed count.
    const bool replay = UserData::DB_SelectLevel.get() < UserData::DB_PassLevel.get();
    GameManager::gameEndState = replay ? GameEndState::Win2 : GameEndState::Win;
    if (!replay) UserData::DB_PassLevel.add(1);
    UserData::DB_SelectLevel.set(UserData::DB_PassLevel.get());
    UserData::startTodaysHotOffer();
    UserData::returnLifeForWin();
    settings().syncThisFrame();
}

void GameUI::saveBestStars() const {
    const int stars = DataManager::star;
    GameManager::gameEndData->star = stars;
    if (stars > UserData::DB_LevelStar(nowplaylevel)) UserData::DB_LevelStar(nowplaylevel, true, stars);
}

Routine GameUI::WinSkillingIE() {
    // Taken before the conversion counts the moves down. WinNextOpenPlay needs both numbers to
    // tell which steps have been scored.
    winLeftStep_ = DataManager::moveStep();
    winGold();
    if (levelIs(LevelsType::Coins)) {
        ClickSkip();
        co_return;
    }
    DropManager::instance->StartDetectDrop();
    co_await seconds(kBannerSeconds);

    bwinsendskill = true;
    co_await convertMovesLeft();
    co_await seconds(kBreather);
    co_await fireSpecialPieces();
    co_await seconds(kBreather);

    SetWinflytime(0);
    isWinMoveEnd = true;
    while (!flightsHaveLanded(winflytime)) co_await seconds(kPollSeconds);
    GameManager::gameEndData->coin = NewTargetWinNumber;
    // Tells ClickSkip that the phase ran to its end, so it pays no coins for what is left over.
    CLickauto_ = true;
    // A timed level waits for its own panel's button.
    if (!levelIs(LevelsType::Timed)) ClickSkip();
}

void GameUI::winGold() {
    if (levelIs(LevelsType::Coins)) {
        NewTargetWinNumber = newtargetObjList.at(0)->numberint;
        NewTargetWinText->setText(std::to_string(NewTargetWinNumber));
    }
    NewTargetListObj->setActive(false);
    singleGoal->node().setActive(false);
    kit::popIn(NewTargetWin->setActive(true));
    if (levelIs(LevelsType::Timed)) return;

    constexpr float kBelowBottomRow = 0.5f;  // world units
    const float height = centreOf({0, 0}).y - kBelowBottomRow;
    skipAnim->setActive(true).setWorldPosition({skipAnim->worldPosition().x, height});
}

// Spends one spare move on each piece, until moves or pieces run out or the player skips. With 5
// moves and 3 pieces it scores 100, 200 and 300, and the 2 moves left over are settled in
// WinNextOpenPlay.
Routine GameUI::convertMovesLeft() {
    Pieces candidates = board().pieces();
    std::erase_if(candidates, [](const Ref<Obj>& piece) { return !canBeConverted(*piece); });
    Ulti::UpsetArr(candidates);

    const int steps = std::min(static_cast<int>(candidates.size()), winLeftStep_);
    for (int step = 0; step < steps && !isSkip; ++step) {
        DataManager::setMoveStep(DataManager::moveStep() - 1);
        RefreshMoveStep();
        AddScore(scoreOfSteps(step, step + 1));
        AudioManage::Play3DME("madness_collect_fly");
        FlyGeneration::instance->sendSkillWin(stepText->node(), candidates[static_cast<std::size_t>(step)]);
        co_await seconds(kConversionInterval);
    }
}

Routine GameUI::fireSpecialPieces() const {
    for (const Cell cell : level().cells()) {
        if (isSkip) co_return;
        // Looked up at the moment of firing, since an earlier shot may have removed or shifted
        // what stood here.
        Obj* piece = pieceAt(cell);
        if (piece == nullptr || !piece->isSpecial()) continue;
        SkillManager::insance->RemoveObj(piece, nullptr, SkillType::None, "0");
        co_await seconds(kFiringInterval);
    }
}

void GameUI::UiClickSkip() {
    if (!levelIs(LevelsType::Timed) && !LevelManager::hd100) ClickSkip();
}

void GameUI::ClickSkip() {
    // A timed level's panel can be answered before the sequence has begun, and the win must still be saved.
    Win();
    if (winUi_) return;
    if (!CLickauto_) {
        bwinsendskill = true;
        // With 3 uncovered special pieces and 4 moves left this adds 7 * 5 = 35 coins.
        NewTargetWinNumber += (looseSpecialPieces() + DataManager::moveStep()) * kCoinsPerSkippedPiece;
        GameManager::gameEndData->coin = NewTargetWinNumber;
        NewTargetWinText->setText(std::to_string(NewTargetWinNumber));
        kit::bump(*NewTargetWin);
    }
    isSkip = true;
    // Without this the sequence would go on to its own last steps while the display closes.
    winCor_.stop();
    WinNextOpenPlay();
}

void GameUI::WinNextOpenPlay() {
    if (std::exchange(winUi_, true)) return;
    // Scores the steps that the conversion did not reach, and must come before the moves are set
    // to 0. Of 5 moves with 2 left, 3 steps are done, so steps 4 and 5 add 900; with none left it
    // adds 0.
    AddScore(scoreOfSteps(winLeftStep_ - DataManager::moveStep(), winLeftStep_));
    saveBestStars();  // all of the score comes from the bonus phase, after the win was first saved
    DataManager::setMoveStep(0);
    RefreshMoveStep();
    skipAnim->setActive(false);

    CatTaskManager::GetStar(wubWinPanel::starCount);
    CatTaskManager::WinLevel();
    // SetUserData has already raised the count for a first win, so the win that reaches the
    // opening level earns the bank coins too.
    if (UserData::DB_PassLevel.get() >= UserData::JingZhuOpenLevel()) {
        UserData::DB_JingZhuCoinCount.add(kGoldBankCoins);
    }
    settings().syncThisFrame();
    run(WaitOpenWinIE());
}

Routine GameUI::WaitOpenWinIE() {
    constexpr float kDisplayExitSeconds = kClosingSeconds - kDisplayExitDelay;
    constexpr float kDeckRise = 320;
    // Listed before the win screen is shown on the same node, so that it is neither faded nor
    // hidden with the old display.
    const std::vector<Ref<Node>> widgets = node().children();
    drawBackFromBoard(*boardRoot);
    tween::moveY(*topTrs, kDeckRise, kDisplayExitSeconds).ease(Ease::InBack).delay(kDisplayExitDelay);
    for (const Ref<Node>& widget : widgets) {
        tween::fade(*widget, 0, kDisplayExitSeconds).ease(Ease::InCubic).delay(kDisplayExitDelay);
    }
    co_await seconds(kBoardExitSeconds);
    boardRoot->setActive(false);
    co_await seconds(kClosingSeconds - kBoardExitSeconds);

    for (const Ref<Node>& widget : widgets) {
        // A widget may have been destroyed during the wait.
        if (widget) widget->setActive(false);
    }
    for (const Ref<Obj>& piece : board().pieces()) piece->node().destroy();
    wubWinPanel::showOn(node());
}

// Runs apart from winCor_, so a skip does not stop it. The notice shows from 3 to 4.9 seconds
// after its start, and the ad follows.
Routine GameUI::runads() {
    co_await seconds(kAdNoticeDelay);
    showadsani();
    co_await seconds(kAdNoticeSeconds);
    showadsani1();
    PayManager::ShowInterstitialAd(GameEndState::Win);
}

void GameUI::showadsani() {
    kit::popIn(adsani->setActive(true));
}

void GameUI::showadsani1() {
    adsani->setActive(false);
}

}  // namespace ostrel
