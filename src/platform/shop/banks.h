// The two banks that won levels fill, and that money opens: their home buttons and their panels.
#pragma once

#include <string_view>

#include "frame/panel.h"

namespace ostrel {

class Animator;
class Image;
class Label;
class Skeleton;

// Either bank can be bought once it holds this many coins.
inline constexpr int kBankOpensAt = 4500;

// The gold bank's button.
class JingZhuIcon final : public Component {
public:
    static inline Ref<JingZhuIcon> instance;

    static void addTo(Node& place);

    static void Click();
    // Sparkles, and shows the count anew.
    void PlayPar();

private:
    void onStart() override;
    void refresh();

    Ref<Label> text;
};

// The gold bank pays its row of the shop, whatever it holds.
class BuyJingZhuPanel final : public MyUIBase {
public:
    static constexpr std::string_view kPayKey = "JingZhu";

    void layOut() override;
    void Show(const PanelArgs& objs) override;

    static void ClickBuy();
    static void ClickUnlock();
    // The bank has been paid out: redraws its button and closes this panel.
    static void emptyBank();

private:
    Ref<Label> contenttext;
    Ref<Label> coinText;
    Ref<Image> fill_;
    Ref<Node> buyButton_;
    Ref<Node> unlockObj;  // in its place until there is enough
    Ref<Skeleton> anim;
};

// The piggy bank's button.
class bk final : public Component {
public:
    static inline Ref<bk> action;

    static void addTo(Node& place);

    static void clickbk();
    void refresh();

private:
    void onStart() override;

    Ref<Node> zhufull;
    Ref<Animator> zhuicon;
    Ref<Label> count_;
};

// The piggy bank pays what it holds.
class pigbkPanel final : public MyUIBase {
public:
    static constexpr std::string_view kPayKey = "buypigbk";

    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void initdata();
    static void clickbuypig();
    // The bank has been paid out: empties it, redraws its button and closes this panel.
    static void Reward();

private:
    Ref<Label> text6000;  // the count
    Ref<Image> countFill_;
    // The button is a bar that fills, and shows its price only when the bank can be bought.
    Ref<Image> imgline;
    Ref<Label> baifenbi;
    Ref<Label> jiage;
    Ref<Node> nopaytext;
    Ref<Node> paytext;
};

}  // namespace ostrel
