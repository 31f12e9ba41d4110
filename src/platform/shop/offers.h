// The offer to remove ads, and the hot offers, which last an hour a day.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "frame/panel.h"

namespace ostrel {

class Label;

// What is left of the running hot offer, as "0:45:00"; empty when it has run out.
std::string hotOfferCountdown();

class PayNoadsPanel final : public MyUIBase {
public:
    static constexpr std::string_view kPayKey = "noads";

    void layOut() override;
    void Click() override;
};

// However it is closed, the level that it has interrupted goes on.
class HotOfferPanel : public MyUIBase {
public:
    void Close() override;

protected:
    struct Look {
        std::string_view payKey;
        std::string_view title;
        const char* sea;
        const char* picture;
    };

    void layOutOffer(const Look& look, ClickHandler buy, ClickHandler close);
};

class HotGift1Pane final : public HotOfferPanel {
public:
    static constexpr std::string_view kPayKey = "HotSale1";

    void layOut() override;
    void Click() override;
};

class HotGift2Pane final : public HotOfferPanel {
public:
    static constexpr std::string_view kPayKey = "HotSale2";

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    static void ClickBuy();
};

// One offer's button on the home screen, there only while that offer runs.
class HotIcon final : public Component {
public:
    static void addTo(Node& place, int hotType);

    void Click() const;

private:
    void onStart() override { run(countDown()); }
    Routine countDown();

    int hotType = 1;
    Ref<Label> text;
};

}  // namespace ostrel
