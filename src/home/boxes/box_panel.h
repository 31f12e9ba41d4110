// What the panels of the three reward boxes share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds.h"
#include "frame/panel.h"
#include "platform/placements.h"

namespace ostrel {

class Image;
class Label;
class Skeleton;
class Table;

// A box that is not full says what is missing. A full one gives three prizes, and three more for a video.
class BoxPanelBase : public MyUIBase, public VideoRewarded {
public:
    static constexpr int kPrizes = 3;

    struct Kind {
        std::string_view title;      // a key of the text table
        std::string_view skin;       // of the box's skeleton
        std::string_view placement;  // of its video
        const Table& (*prizes)();
    };

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    // Refused while prizes are flying.
    void Close() override;

    void ClickOpenBox();
    void ClickClaim();
    void ClickOpenBox_Free();
    void FreeReward();

protected:
    explicit BoxPanelBase(const Kind& kind) : kind_(kind) {}

    // Calls one of the next two.
    virtual void showPage() = 0;
    void showFillingPage(std::string hint, int count, int goal);
    void ShowOpenPanel();

    // Takes from the save what has filled the box.
    virtual void emptyBox() = 0;
    virtual void afterClose() = 0;

private:
    struct Prize {
        RewardType type;
        int count;
        std::string name;
    };

    void onVideoWatched(std::string_view /*placementKey*/) override { FreeReward(); }

    void layOutFillingPage();
    void layOutOpeningPage();
    Skeleton& addBox(Node& parent, Vec2 at) const;
    void nameButtonsAfterOwnClass() const;
    Node& addCard(const Prize& prize);

    void RewardRefreshData();
    std::vector<Prize> drawPrizes() const;
    void Reward();
    Routine GetRewardAnim(std::vector<Prize> prizes);
    void BuildObj(int slot, const Prize& prize);
    void GetEnd();
    void CloseButton();
    void dropBox();
    Routine replaceBox();
    void clearCards();

    Kind kind_;
    Ref<Node> panel1;  // the filling page
    Ref<Node> fillingClose_;
    Ref<Label> text;
    Ref<Image> fill_;
    Ref<Label> count_;

    Ref<Node> panel2;  // the opening page
    Ref<Node> night_;
    Ref<Skeleton> skeleton;
    Ref<Node> boxFx;
    std::vector<Ref<Node>> poss;  // where the cards come to rest
    std::vector<Ref<Node>> cards_;
    Ref<Node> btObj;
    Ref<Node> claimBtObj;
    Ref<Node> freeAdsObj;
    Ref<Node> closeObj;

    int openCount = 0;  // draws finished since the panel was shown
    bool isOpenRewardIng = false;
};

}  // namespace ostrel
