// The cells of the sign-in panel.
#pragma once

#include <vector>

#include "data/kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Label;

namespace kit {
class RewardIcon;
}

inline constexpr int kSignInDays = 7;

// How many days of this round are signed. A full round stays in view until the next day.
int daysSigned();

// One day, with the rewards of its row of DataSign.
class DayObjInit : public Component {
public:
    void layOut(Vec2 size);

    void InitSignDay(int index);
    // Shows the day as signed, with a flourish.
    void CheckIsSign();
    void Reward();
    virtual void RewardAds();

protected:
    virtual void showSigned(bool done);

    Ref<Node> icons_;
    Ref<Node> OKobj;  // the mark of a signed day

private:
    struct Gift {
        RewardType rewardType;
        int rewardNum;
        int adsrewardNum;  // for signing by video
        Ref<kit::RewardIcon> icon;
    };

    void readGifts(int day);
    void pay(int Gift::*amount);

    std::vector<Gift> gifts_;
    Ref<Image> card_;
    Ref<Image> header_;
    Ref<Label> DayNumText;
    Ref<Node> today_;
};

// The seventh day, whose several rewards make way for the mark.
class DayObjInit_Mul final : public DayObjInit {
public:
    void RewardAds() override;

private:
    void showSigned(bool done) override;
};

}  // namespace ostrel
