/*
 * Draws one day of the sign-in round, reads its gifts from the table and pays them out.
 * InitSignDay sets a cell from the stored state each time the panel is shown, while Reward or
 * RewardAds followed by CheckIsSign changes it when the player signs. Both ways of paying go
 * through pay and differ in the amount they pick from each gift. The looks of a signed or unsigned
 * day come from showSigned, which the seventh day extends.
 */
#include "home/gifts/sign_in_day.h"

#include <algorithm>

#include "data/tables.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/gifts/prize_icon.h"
#include "home/home_screen.h"
#include "home/rewards.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

constexpr Vec2 kIconsAt{0, -16};
constexpr std::string_view kSigningSound = "ui_sign7";

// Splits a cell of the table at its commas. Empty items are passed over, so "3,,5" gives 3 and 5
// and an empty cell gives no numbers; any other text that is no number is an error.
std::vector<int> numbersOf(const std::string& row, DataSignType column) {
    std::vector<int> numbers;
    for (const std::string_view item : split(DataSign::GetKeyAndType(row, column), ',')) {
        if (item.empty()) continue;
        const std::optional<int> number = parseInt(item);
        if (!number) fail("DataSign: \"{}\" in {} is not a number", item, row);
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

// With all seven days stored, the answer is 7 while DB_SignOk is set, and 0 once it is not, which
// starts a new round.
int daysSigned() {
    const int days = std::clamp(UserData::DB_WubSignNumber.get(), 0, kSignInDays);
    return days == kSignInDays && !UserData::DB_SignOk.get() ? 0 : days;
}

void DayObjInit::layOut(Vec2 size) {
    card_ = kit::card(node(), {}, size, kit::Card::Cream).require<Image>();
    today_ = kit::group(node(), kIconsAt);
    kit::rays(*today_, {}, size.y, kWhite);
    icons_ = kit::group(node(), kIconsAt);
    kit::twinkles(*today_, {}, size * 0.8f);

    header_ = kit::image(node(), {}, {0, size.y / 2 - 24}, {std::min(size.x - 28, 240.0f), 46});
    DayNumText = kit::label(header_->node(), {0, 1}, header_->node().size() - Vec2{20, 4}, kit::outlined(28));
    OKobj = kit::group(node(), {size.x / 2 - 38, 22});
    // CheckIsSign finds this icon as the first child of OKobj, so nothing may be added before it.
    kit::icon(*OKobj, "boxes/signed", {}, 76).node().setName("Image");
}

void DayObjInit::InitSignDay(int index) {
    DayNumText->setText(std::to_string(index + 1) + translate("Day"));
    // The table is read only once, so opening the panel again adds no second set of icons. The
    // prizes are shown afresh each time, since pay may have left the video amounts on them.
    if (gifts_.empty()) readGifts(index + 1);
    for (const Gift& gift : gifts_) showPrize(*gift.icon, gift.rewardType, gift.rewardNum);

    // Goes first, because it turns today_ off and resets the card and header that the day now due
    // then changes.
    showSigned(index < daysSigned());
    if (index == daysSigned() && !UserData::DB_SignOk.get()) {
        today_->setActive(true);
        card_->picture = kit::cardPicture(kit::Card::Gold);
        header_->picture = kit::slabPicture("bar", kit::Hue::Coral);
    }
}

void DayObjInit::readGifts(int day) {
    constexpr float kIconSize = 122;
    constexpr float kPitch = 160;
    const std::string row = fmt::format("Day{}", day);
    const std::vector<int> types = numbersOf(row, DataSignType::RewardId);
    const std::vector<int> plain = numbersOf(row, DataSignType::RewardCount);
    const std::vector<int> byVideo = numbersOf(row, DataSignType::AdsCount);
    const int count = static_cast<int>(types.size());
    // The reward column sets the number of gifts. A shorter count column makes at() throw; extra
    // counts are ignored.
    for (int i = 0; i < count; ++i) {
        gifts_.push_back({static_cast<RewardType>(types[i]), plain.at(i), byVideo.at(i),
                          kit::rewardIcon(*icons_, {kit::spread(i, count, kPitch), 0}, kIconSize)});
    }
}

void DayObjInit::showSigned(bool done) {
    OKobj->setActive(done);
    today_->setActive(false);
    card_->picture = kit::cardPicture(done ? kit::Card::Green : kit::Card::Cream);
    header_->picture = kit::slabPicture("bar", done ? kit::Hue::Green : kit::Hue::Teal);
}

void DayObjInit_Mul::showSigned(bool done) {
    DayObjInit::showSigned(done);
    icons_->setActive(!done);
    // The icons are gone by now, so the mark takes their place at a larger size.
    OKobj->setPosition(kIconsAt).setScale(1.6f);
}

void DayObjInit::CheckIsSign() {
    constexpr float kBeatSeconds = 0.2f;
    showSigned(true);
    // Only the icon inside OKobj is scaled, which leaves the larger scale of the seventh day's
    // mark alone. The four beats take 0.8 seconds and end at 1.
    Node& mark = OKobj->child(0);
    Sequence beats;
    for (const float scale : {1.4f, 1.0f, 1.2f, 1.0f}) {
        beats.then(tween::scale(mark, scale, kBeatSeconds).ease(Ease::OutSine));
    }
}

void DayObjInit::Reward() {
    AudioManage::PlayME(kSigningSound);
    pay(&Gift::rewardNum);
}

void DayObjInit::RewardAds() {
    pay(&Gift::adsrewardNum);
}

// The base version plays no sound; the seventh day adds the signing sound.
void DayObjInit_Mul::RewardAds() {
    AudioManage::PlayME(kSigningSound);
    DayObjInit::RewardAds();
}

// Takes a pointer to the field to pay from: rewardNum for plain signing, adsrewardNum for video.
// All gifts are paid in one list before the icons change to the amounts paid. Without a
// LevelSceneUI the gifts are still paid, but nothing flies.
void DayObjInit::pay(int Gift::*amount) {
    RewardControl list;
    for (const Gift& gift : gifts_) list.Add(gift.rewardType, gift.*amount);
    PayManager::Reward(list, false);
    for (const Gift& gift : gifts_) {
        showPrize(*gift.icon, gift.rewardType, gift.*amount);
        if (LevelSceneUI::instance) LevelSceneUI::instance->FlySkillReward(gift.rewardType, gift.*amount);
    }
}

}  // namespace ostrel
