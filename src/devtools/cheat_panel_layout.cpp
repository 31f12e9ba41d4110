/*
 * Builds the cheat panel once: the number field and the level line at the top, and the grid of
 * buttons below them. It fills number_ and linetext, which the handlers and Show use without a
 * check, so it has to run before them.
 */
#include "devtools/button_grid.h"
#include "devtools/cheat_panel.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {

void DebugPanel::layOut() {
    // Enough for any 32-bit int with its sign: -2147483648 has 11 characters.
    constexpr int kLongestNumber = 11;
    const kit::Dialog dialog = kit::dialog(*this, {.page = {620, 850}, .close = ON_CLICK(DebugPanel::Close)});
    dialog.title.setText("Cheats");
    // The field spans -287 to 83 and the label beside it 101 to 291, so the two share a line with
    // a gap of 18. Widening one means moving the other.
    number_ = kit::textField(dialog.page, {-102, 356}, 370, kLongestNumber);
    // It starts without text; initlevelin writes the line into it when the panel is shown.
    linetext = kit::label(dialog.page, {196, 356}, {190, 60}, kit::ink(34));
    // The order of the list is the order on the screen, four to a line. The 32 buttons make 8
    // lines, the last at 258 - 7 * 88 = -358 from the page's centre. A ninth would be at -446,
    // past the page's edge at -425, so more buttons need a taller page or smaller cells.
    addButtonGrid(kit::group(dialog.page, {0, 258}), 4, {146, 88},
                  {{"Reach level", ON_CLICK(DebugPanel::ClickOpenLevel)},
                   {"Event level", ON_CLICK(DebugPanel::ClickOpenhd)},
                   {"Add coins", ON_CLICK(DebugPanel::ClickAddGB)},
                   {"Erase save", ON_CLICK(DebugPanel::Clear)},
                   {"Line A", ON_CLICK(DebugPanel::setNoBr)},
                   {"Line B", ON_CLICK(DebugPanel::Setbr)},
                   {"Line C", ON_CLICK(DebugPanel::setCLine)},
                   {"Life -1", ON_CLICK(DebugPanel::clickLover1)},
                   {"Stars +50", ON_CLICK(DebugPanel::clickaddnewstart)},
                   {"Star box", ON_CLICK(DebugPanel::AddStarCount)},
                   {"Key box", ON_CLICK(DebugPanel::AddKeyCount)},
                   {"Key wins", ON_CLICK(DebugPanel::OpenKey)},
                   {"Piggy bank", ON_CLICK(DebugPanel::ClickJingZhu)},
                   {"Cat food", ON_CLICK(DebugPanel::ClickCatFood)},
                   {"Cat tasks", ON_CLICK(DebugPanel::ClickClickTask)},
                   {"Fish coins", ON_CLICK(DebugPanel::ClickFish)},
                   {"Offer 1", ON_CLICK(DebugPanel::ClickHot1)},
                   {"Offer 2", ON_CLICK(DebugPanel::ClickHot2)},
                   {"Rating", ON_CLICK(DebugPanel::clickhaop1)},
                   {"Host rating", ON_CLICK(DebugPanel::clickhaop2)},
                   {"Log in", ON_CLICK(DebugPanel::Clickfb1)},
                   {"Print id", ON_CLICK(DebugPanel::Clickfb2)},
                   {"Share", ON_CLICK(DebugPanel::Clickfb3)},
                   {"Log out", ON_CLICK(DebugPanel::Clickfb4)},
                   {"Cloud save", ON_CLICK(DebugPanel::clickdata1)},
                   {"Cloud load", ON_CLICK(DebugPanel::clickdata2)},
                   {"Video", ON_CLICK(DebugPanel::clickvideo)},
                   {"Interstitial", ON_CLICK(DebugPanel::clickIns)},
                   {"Toast", ON_CLICK(DebugPanel::clicktip)},
                   {"Host test", ON_CLICK(DebugPanel::clickfb)},
                   {"Overlay on", ON_CLICK(DebugPanel::clickdebugshow1)},
                   {"Overlay off", ON_CLICK(DebugPanel::clikdebugide1)}});
}

}  // namespace ostrel
