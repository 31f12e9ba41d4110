// The desktop host's dialogs. The game's clock stands still behind them, as it does behind a phone's own
// screens, so they use no tweens or routines: the host moves them along.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "frame/kit/hue.h"

namespace ostrel {

class Image;

struct HostPrompt {
    enum class Kind { Purchase, Video, Interstitial, Login, Rating, Notice };

    Kind kind;
    std::string detail{};  // a purchase's price, a login's user, a notice's text key
};

class HostDialog final : public Component {
public:
    enum class Outcome { Open, Accepted, Cancelled };

    static HostDialog& open(const HostPrompt& prompt);
    // A video that runs to its end counts as accepted.
    Outcome advance(float seconds);

private:
    void onUpdate() override;

    void Accept();
    void Cancel();
    void Rate(int stars);

    // host_dialog_layout.cpp
    void layOut(const HostPrompt& prompt);
    Node& addFrame(std::string_view title, float pageHeight);
    void addChoices(Node& page, std::string_view acceptCaption);
    void layOutPurchase(const std::string& price);
    void layOutAd(std::string_view title, std::string_view note);
    void layOutLogin(const std::string& user);
    void layOutRating();
    void layOutNotice(std::string_view textKey);

    Outcome outcome_ = Outcome::Open;
    float elapsed_ = 0;
    float runningTime_ = 0;  // of an ad; other dialogs wait for the player
    Ref<Node> frame_;
    Ref<Image> progress_;
    std::vector<Ref<Node>> dancers_;
    std::vector<Ref<Node>> litStars_;
};

}  // namespace ostrel
