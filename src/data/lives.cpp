// UserData's timers: lives, unlimited lives and timed boosters.
#include <algorithm>

#include "data/user_data.h"
#include "data/utilities.h"

namespace ostrel {
namespace {

constexpr StoredInt kUnlimitedLivesEnd{"wubGetLoveInfinite"};
constexpr int kSecondsPerMinute = 60;

// The seconds until a stored end time. One that has passed is cleared.
int secondsLeft(const StoredInt& end) {
    const int now = Ulti::GetNowTime();
    const int endsAt = end.get();
    if (endsAt > now) return endsAt - now;
    end.set(0);
    return 0;
}

void extend(const StoredInt& end, int seconds) {
    end.set(saturatingAdd(Ulti::GetNowTime() + secondsLeft(end), seconds));
}

std::string timedBoosterKey(int id) {
    return fmt::format("NSkilltime{}", id);
}

void fillLives() {
    UserData::WubLoveCount.set(UserData::iLoveMaxAll);
    UserData::WubFullLoveTime.set(0);
}

void announceLives() {
    (*UserData::onLivesChanged)();
}

}  // namespace

int UserData::refillLives() {
    if (WubLoveCount.get() >= iLoveMaxAll) {
        WubFullLoveTime.set(0);
        return 0;
    }
    // A clock that has been set back must not keep the player waiting for longer than all the lives take.
    const int latest = saturatingAdd(Ulti::GetNowTime(), iLoveMaxAll * ResLoveTime);
    if (WubFullLoveTime.get() > latest) WubFullLoveTime.set(latest);
    const int untilFull = saturatingAdd(WubFullLoveTime.get(), -Ulti::GetNowTime());
    if (untilFull < 0) {
        fillLives();
        return 0;
    }
    const int missing = std::max(untilFull - 1, 0) / ResLoveTime + 1;
    WubLoveCount.set(std::max(iLoveMaxAll - missing, 0));
    return untilFull - ResLoveTime * (missing - 1);
}

int UserData::GetLoveInfinite() {
    return secondsLeft(kUnlimitedLivesEnd);
}

int UserData::GetUserLoveCount() {
    if (GetLoveInfinite() > 0) return iLoveMaxAll;
    refillLives();
    return WubLoveCount.get();
}

void UserData::DelLoveCount(int num) {
    if (GetLoveInfinite() > 0) return;
    const int lives = GetUserLoveCount();
    if (lives <= 0) return;

    const int left = lives - num;
    WubLoveCount.set(left);
    // Only the lives that are now missing below the maximum have to come back.
    const int toRefill = std::min(lives, iLoveMaxAll) - left;
    if (toRefill > 0) {
        const int from = std::max(WubFullLoveTime.get(), Ulti::GetNowTime());
        WubFullLoveTime.set(saturatingAdd(from, toRefill * ResLoveTime));
    }
    announceLives();
}

void UserData::AddLoveCount(int num) {
    if (num <= 0) return;
    const int lives = GetUserLoveCount();
    if (lives < iLoveMaxAll) WubFullLoveTime.add(-num * ResLoveTime);
    // Unlimited lives hide the stored count, which may hold more than the maximum.
    WubLoveCount.set(saturatingAdd(std::max(lives, WubLoveCount.get()), num));
    announceLives();
}

void UserData::returnLifeForWin() {
    if (GetLoveInfinite() == 0) {
        AddLoveCount(1);
        return;
    }
    WubLoveCount.set(std::max(WubLoveCount.get(), iLoveMaxAll + 1));
    announceLives();
}

void UserData::AddLoveFull() {
    if (GetUserLoveCount() > iLoveMaxAll || WubLoveCount.get() > iLoveMaxAll) return;
    fillLives();
    announceLives();
}

void UserData::AddLoveInfinite(int iAddTime) {
    if (GetUserLoveCount() < iLoveMaxAll) fillLives();
    extend(kUnlimitedLivesEnd, iAddTime);
    announceLives();
}

void UserData::addTimeSkill(int id, int minutes) {
    extend(StoredInt(timedBoosterKey(id)), minutes * kSecondsPerMinute);
}

int UserData::GetSkillTime(int id) {
    return secondsLeft(StoredInt(timedBoosterKey(id)));
}

}  // namespace ostrel
