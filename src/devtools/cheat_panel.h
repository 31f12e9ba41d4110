#pragma once

#include <string_view>

#include "frame/panel.h"

namespace ostrel {

class Label;
class TextField;

// Sets progress, fills purses, and calls the native side by hand. The overlay opens it.
class DebugPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    // These three take the number typed in, and do nothing without one.
    void ClickOpenLevel();
    void ClickOpenhd();  // the side event's level
    void ClickAddGB();   // coins

    // The level line.
    void setNoBr() { setLine("A"); }
    void Setbr() { setLine("B"); }
    void setCLine() { setLine("C"); }
    // The overlay, from the next level on.
    static void clickdebugshow1();
    static void clikdebugide1();

    // The save.
    static void Clear();
    static void clickaddnewstart();  // home stars
    static void AddKeyCount();
    static void OpenKey();
    static void AddStarCount();
    static void clickLover1();   // a life less
    static void ClickJingZhu();  // the piggy bank
    static void ClickCatFood();
    static void ClickClickTask();
    static void ClickFish();

    // Panels.
    static void clicktip();
    static void ClickHot1();
    static void ClickHot2();
    void clickhaop1();

    // The native side.
    static void clickdata1();  // writes the cloud copy
    static void clickdata2();  // reads it
    static void Clickfb1();    // logs in
    static void Clickfb2();    // logs the user's id
    static void Clickfb3();    // shares
    static void Clickfb4();    // logs out
    static void clickfb();     // the host's own test
    static void clickvideo();
    static void clickIns();
    static void clickhaop2();

private:
    void initlevelin();
    void setLine(std::string_view line);
    void goHome();

    Ref<TextField> number_;
    Ref<Label> linetext;
};

}  // namespace ostrel
