/*
 * Fills the leaderboard page from the stored board text and the player's own name and level.
 * store() saves a board and, if a page is live in the static action, has fillRows() read it back,
 * merge the player in through ranking and write the rows. A board that comes without a page waits
 * in UserData until onStart().
 */
#include "platform/social/leaderboard.h"

#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "platform/bridge.h"
#include "platform/social/ranking.h"

namespace ostrel {

namespace {

constexpr float kPatienceSeconds = 3;
constexpr Colour kPlayerRowColour{1, 0.74f, 0.42f, 1};

bool hasBoard() {
    return !UserData::DB_PhbWorldData.get().empty();
}

ranking::Entry playerEntry() {
    const std::string name = UserData::DB_PhbName.get();
    // fillRows() builds this entry before it looks for a board, so UpDB runs with or without one.
    if (!name.empty()) TarviSDK::UpDB();
    return {*TarviSDK::useriddb, name.empty() ? translate("You") : name, UserData::DB_PassLevel.get()};
}

}  // namespace

void PhbItem::Init(std::string rank, const std::string& name, int score, bool isPlayer) {
    node().setActive(true);
    numText->setText(std::move(rank));
    nameText->setText(name);
    levelText->setText(std::to_string(score));
    image->colour = isPlayer ? kPlayerRowColour : kWhite;
}

void PhbUI::store(std::string_view boardText) {
    UserData::DB_PhbWorldData.set(boardText);
    UserData::DB_PHB_GetDownData.set(true);
    if (action) action->fillRows();
}

void PhbUI::W() {
    store(ranking::builtInBoard());
}

void PhbUI::onStart() {
    action = this;
    fillRows();
}

void PhbUI::ClickInPhb() {
    const std::string name = UserData::DB_PhbName.get();
    logInfo("UserData.DB_PhbName={}", name);
    if (name.empty()) MyUiManager::OpenUI<PhbNamePanel>();
    TarviSDK::DDB();
    fillRows();
    if (hasBoard()) return;

    // Turning to the page again restarts the wait rather than adding a second one. The board is
    // checked again at its end, so one that came meanwhile is not overwritten.
    waiting_.stop();
    waiting_ = after(kPatienceSeconds, [] {
        if (!hasBoard()) W();
    });
}

void PhbUI::CloseWait() {
    waitPanel->setActive(false);
}

void PhbUI::fillRows() {
    const ranking::Entry player = playerEntry();
    list_->node().setActive(hasBoard());
    if (!hasBoard()) {
        waitPanel->setActive(true);
        return;
    }
    CloseWait();
    if (phbItems.empty()) makeRows();

    const std::vector<ranking::Entry> rows =
        ranking::withPlayer(ranking::parse(UserData::DB_PhbWorldData.get()), player);
    // The last board may have been longer, so the rows are hidden first and Init() shows those in
    // use. withPlayer() returns at most 50 rows, which is how many items exist.
    for (const Ref<PhbItem>& item : phbItems) item->node().setActive(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        phbItems[i]->Init(std::to_string(i + 1), rows[i].name, rows[i].score, rows[i].isPlayer);
    }

    float height = kRowHeight * static_cast<float>(rows.size());
    playItem->node().setActive(false);
    if (std::ranges::none_of(rows, &ranking::Entry::isPlayer)) {
        playItem->Init("...", player.name, player.score, false);
        // With 50 rows the list is 6750 high, so the extra row is centred at -6815 and the content
        // grows to 6880.
        playItem->node().setPosition({0, -height - kExtraRowHeight / 2});
        height += kExtraRowHeight;
    }
    list_->content().setSize({list_->content().size().x, height});
}

void PhbNamePanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    phbNameInput->focus();
}

void PhbNamePanel::ClickSave() {
    AudioManage::Bt();
    const std::string_view name = trim(phbNameInput->text());
    if (name.empty()) return;
    UserData::DB_PhbName.set(name);
    if (PhbUI::action) PhbUI::action->fillRows();
    Close();
}

}  // namespace ostrel
