/*
 * Lists five gifts of which one at a time can be claimed, by watching a video, with three minutes
 * between claims. The stored index says whose turn it is and the stored time when the wait ends;
 * startCountdown reads both and dresses the slots from them. A click shows the video under the
 * slot's key, and the watched video comes back with that key to Reward, which pays, stores the
 * next index and end time, and calls startCountdown again. While countDown runs, the click flag is
 * off and clicks do nothing more than sound.
 */
#include "home/gifts/free_reward_panel.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/rewards.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

namespace chrono = std::chrono;

constexpr int kSlots = 5;
constexpr chrono::minutes kWait{3};

std::string keyOfSlot(int index) {
    return fmt::format("{}{}", placement::kFreeReward, index);
}

// "2026-03-02 10:03:00", whatever the language.
std::string timeText(chrono::milliseconds localTime) {
    // Floor, not truncation, keeps the time of day from going negative for dates before 1970.
    // Milliseconds are dropped in the text, so a stored time is up to a second early.
    const auto days = chrono::floor<chrono::days>(localTime);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const chrono::hh_mm_ss time(localTime - days);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Reads what timeText writes and nothing else. A field that is no number counts as 0, and the
// comparison at the end catches it: "10:03:60" would read back as "10:04:00" and is refused. A
// date such as 30 February is refused before that.
std::optional<chrono::milliseconds> parseTime(std::string_view text) {
    if (text.size() != timeText({}).size()) return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t digits) {
        return parseInt(text.substr(at, digits)).value_or(0);
    };
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    if (!date.ok()) return std::nullopt;
    const chrono::milliseconds time = chrono::sys_days(date).time_since_epoch() +
                                      chrono::hours(field(11, 2)) + chrono::minutes(field(14, 2)) +
                                      chrono::seconds(field(17, 2));
    // Anything amiss reads back differently.
    return timeText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace

void FreeRewardPanel::layOut() {
    constexpr Vec2 kNoteAt{0, 344};
    constexpr Vec2 kNoteBox{520, 76};
    Node& page =
        kit::dialog(*this,
                    {.title = "Free gifts", .page = {580, 820}, .close = ON_CLICK(FreeRewardPanel::Close)})
            .page;
    timeObj_No = kit::caption(page, "Watch a video for each gift!", kNoteAt, kNoteBox, kit::ink(32)).node();
    waitNote_ = kit::caption(page, "The next gift is on its way...", kNoteAt, kNoteBox, kit::ink(32)).node();
    for (int index = 0; index < kSlots; ++index) addSlot(page, index);
}

// Slots are appended in order, so that slots_[index] is the card of that index. The gifts on the
// card are looked up by the same key that the video is later shown under.
void FreeRewardPanel::addSlot(Node& page, int index) {
    constexpr Vec2 kActionAt{136, 2};
    Node& card = kit::card(page, {0, -42 - kit::spread(index, kSlots, 138)}, {532, 132});
    kit::slab(card, {-214, 2}, {68, 68}, kit::Hue::Violet, kit::Shape::Round);
    kit::label(card, {-214, 6}, {48, 48}, kit::outlined(32, kit::Hue::Violet), std::to_string(index + 1));
    const RewardControl gifts = PayManager::GetRewardList(keyOfSlot(index));
    for (int i = 0; i < gifts.size(); ++i) {
        kit::rewardIcon(card, {-76 + kit::spread(i, gifts.size(), 100), 6}, 98)
            .show(gifts.typeAt(i), gifts.lnum[i]);
    }

    const ClickHandler claim{"FreeRewardPanel::Click", {this, [this, index] { Click(index); }}};
    // Button, mark and lock share one place, and startCountdown shows exactly one of them.
    slots_.push_back({card.require<Image>(), kit::videoButton(card, kActionAt, "Free", claim, {228, 100}),
                      kit::icon(card, "boxes/signed", kActionAt, 88).node(),
                      kit::icon(card, "ui/lock", kActionAt, 76).node()});
}

void FreeRewardPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    startCountdown();
}

void FreeRewardPanel::startCountdown() {
    // The clamp keeps slots_[next] in range whatever number is stored.
    const int next = std::clamp(UserData::DB_WubFreeRewardIndex.get(), 0, kSlots - 1);
    for (int index = 0; index < kSlots; ++index) {
        const Slot& slot = slots_[index];
        const kit::Card waiting = index == next ? kit::Card::Gold : kit::Card::Inset;
        slot.card->picture = kit::cardPicture(index < next ? kit::Card::Green : waiting);
        slot.claimed->setActive(index < next);
        slot.button->node().setActive(index == next);
        slot.locked->setActive(index > next);
    }
    // Has to be set before setReady or countDown, which both write to button_.
    button_ = slots_[next].button;

    // Two countdowns at once would both write to the button, so the old one ends first.
    countdown_.stop();
    const std::string stored = UserData::DB_WubFreeRewardTime.get();
    if (const std::optional<chrono::milliseconds> end = parseTime(stored)) {
        countdown_ = run(countDown(end->count()));
        return;
    }
    // An empty time simply means no wait. An unreadable one is logged, and does not hold the
    // player up either.
    if (!stored.empty()) logError("UserData.DB_FreeRewardTime is not a date and time      {}", stored);
    setReady(true);
}

Routine FreeRewardPanel::countDown(std::int64_t endMilliseconds) {
    // Counts a started second as whole: 2500 ms left give 3. It is worked out afresh from the
    // clock on each pass, so late wake-ups add no error. Zero is shown too, and the loop ends once
    // the result is negative, two seconds past the stored end.
    const auto secondsLeft = [endMilliseconds] { return (endMilliseconds - localMilliseconds()) / 1000 + 1; };
    setReady(false);
    while (secondsLeft() >= 0) {
        button_->label->setText(translate("*s", std::to_string(secondsLeft())));
        co_await seconds(0.1f);
    }
    setReady(true);
}

// Sets the caption to "Free" in both states; while waiting, countDown writes the seconds over it.
void FreeRewardPanel::setReady(bool ready) {
    click = ready;
    timeObj_No->setActive(ready);
    waitNote_->setActive(!ready);
    button_->setHue(ready ? kit::Hue::Gold : kit::Hue::Grey);
    button_->icon->picture = ready ? "ui/video" : "ui/clock";
    button_->label->setText(translate("Free"));
}

void FreeRewardPanel::Click(int index) const {
    AudioManage::Bt();
    if (!click) return;
    AudioManage::PlayME("zestpopbutton");
    PayManager::ShowVideoAd(keyOfSlot(index));
}

void FreeRewardPanel::Reward(std::string_view key) {
    PayManager::SendReward_ShopKey(key, true);
    // Index and time are stored before startCountdown, because it reads both back to open the next
    // slot and begin its wait.
    UserData::DB_WubFreeRewardIndex.add(1);
    UserData::DB_WubFreeRewardTime.set(timeText(chrono::milliseconds(localMilliseconds()) + kWait));
    startCountdown();
}

}  // namespace ostrel
