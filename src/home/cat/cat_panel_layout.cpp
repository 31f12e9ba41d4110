/*
 * Builds the nodes of the cat's cabin and of the small panel shown while she still sleeps.
 * CatPanel::layOut() goes from back to front: the cabin, the heading, the two bottom pages and
 * then the dialogs, which have to lie over the rest. The parts that change later are kept in
 * members, left empty or hidden here, and filled when CatPanel::Show() runs. The helpers above it
 * build the pieces that recur, such as action buttons, dialogs and introductions.
 */
#include <algorithm>
#include <array>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "home/cat/cat_items.h"
#include "home/cat/cat_panel.h"
#include "home/top_bar.h"

namespace ostrel {

namespace {

using kit::Hue;

// Shared by the cushion, the cat and the area that takes taps on her, so they move together.
constexpr Vec2 kCatAt{0, -206};
// The number of rows built. refreshTasks() hides those it has no task for.
constexpr int kDailyTasks = 5;
constexpr int kLongestName = 12;

// Each entry gives the kind, the index within the kind, the cat level that opens it and the
// picture. Indices of a kind must run from 1 without gaps, because layOutWardrobe() turns them
// into places in a row.
constexpr std::array<Outfit, 9> kOutfits{{{OutfitKind::Hat, 1, 2, "cat/sailor_cap"},
                                          {OutfitKind::Hat, 2, 5, "cat/diving_mask"},
                                          {OutfitKind::Hat, 3, 9, "cat/pirate_hat"},
                                          {OutfitKind::Hat, 4, 16, "cat/coral_crown"},
                                          {OutfitKind::Clothes, 1, 4, "cat/sailor_suit"},
                                          {OutfitKind::Clothes, 2, 12, "cat/mermaid_dress"},
                                          {OutfitKind::NeckPiece, 1, 1, "cat/bell_collar"},
                                          {OutfitKind::NeckPiece, 2, 3, "cat/bow_tie"},
                                          {OutfitKind::NeckPiece, 3, 7, "cat/pearls"}}};

struct Tab {
    OutfitKind kind;
    const char* picture;
};

// The position in this list is the number that ClickSkinType() receives and the index of the tab's
// button and page, so the order here is the order on screen.
constexpr std::array<Tab, 3> kTabs{{{OutfitKind::Hat, "cat/sailor_cap"},
                                    {OutfitKind::Clothes, "cat/sailor_suit"},
                                    {OutfitKind::NeckPiece, "cat/bow_tie"}}};

// Returns the button's node so that the caller can hang a badge or a red dot on it.
Node& addAction(Node& parent, Vec2 at, Picture picture, std::string_view caption, Hue hue,
                ClickHandler onClick) {
    Node& button = kit::button(parent, at, {.hue = hue, .size = {156, 164}, .shape = kit::Shape::Tile},
                               std::move(onClick))
                       .node();
    kit::icon(button, picture, {0, 26}, 108);
    kit::caption(button, caption, {0, -44}, {134, 40}, kit::outlined(28, hue));
    return button;
}

// root is what opens and closes, dimmer included. page is where the content goes.
struct InnerDialog {
    Node& root;
    Node& page;
};

// The dimmer must be the first child and the frame the second, since openDialog() bumps child 1.
// The dialog starts hidden.
InnerDialog addDialog(Node& parent, const kit::DialogLook& look) {
    Node& root = parent.addChild("Dialog").fillParent().setActive(false);
    kit::dimmer(root);
    return {root, kit::dialogFrame(root, look).page};
}

// A picture, another that it leads to, and a line about them.
Node& addIntroduction(Node& parent, std::string_view title, std::array<const char*, 2> pictures,
                      std::string_view text, ClickHandler onDone) {
    const auto [root, page] = addDialog(parent, {.title = title, .page = {544, 560}});
    Node& well = kit::card(page, {0, 140}, {480, 210});
    kit::icon(well, pictures[0], {-144, 0}, 140);
    kit::icon(well, "ui/arrow_right", {-14, 0}, 70);
    // Added before the second picture, so that the rays shine from behind it.
    kit::rays(well, {130, 0}, 210);
    kit::bob(kit::icon(well, pictures[1], {130, 0}, 160).node(), 5);
    kit::caption(page, text, {0, -50}, {470, 150}, kit::ink(32));
    kit::button(page, {0, -194}, {.caption = "Continue"}, std::move(onDone));
    return root;
}

// A fish that passes the window, out of sight behind the wall at either end.
void addPasserBy(Node& sea, std::string_view look, Vec2 from, float scale, float duration) {
    // A fish that starts on the right is mirrored to face the way it swims. The tang goes from
    // (-340, 110) to (340, 140) in 13 seconds, at an even speed.
    Node& fish = sea.addChild("Fish", from).setScale({from.x < 0 ? scale : -scale, scale});
    auto& skeleton = fish.add<Skeleton>("tank_fish");
    skeleton.setSkin(look);
    skeleton.colour = rgb(0xb8e6ff);
    skeleton.play("ce_1", true);
    tween::move(fish, {-from.x, from.y + 30}, duration).ease(Ease::Linear).loops(kForever);
}

}  // namespace

void CatPanel::layOut() {
    kit::body(*this);
    layOutCabin();
    layOutHeading();
    layOutCarePage();
    layOutWardrobe();
    layOutTasks();
    layOutIntroductions();
    layOutNaming();
}

void CatPanel::layOutCabin() {
    // Holds both the sea and the cabin, so the scale set in Show() keeps the window and the view
    // through it together. The cushion and the cat hang on rect and keep their size.
    bgimg = kit::group(*rect);
    Node& sea = kit::group(*bgimg, {0, 110});
    sea.addChild("Water").add<Sprite>("cat/sea");
    addPasserBy(sea, "tang", {-340, 110}, 0.42f, 13);
    addPasserBy(sea, "clownfish", {330, -20}, 0.36f, 17);
    addPasserBy(sea, "angelfish", {-420, -90}, 0.3f, 29);
    kit::risingBubbles(sea, {0, -240}, 440, 480);
    // Comes after the sea, so that its walls cover the fish at the ends of their way.
    bgimg->addChild("Cabin").add<Sprite>("cat/cabin");

    rect->addChild("Cushion", kCatAt).add<Sprite>("cat/cushion");
    mySkin = MySkin::addTo(*rect, kCatAt, 1.05f);
    // The area is 420 high and its middle lies 210 above kCatAt, so it reaches upwards from the
    // cushion. A tap on the cat does the same as the Playtime button.
    kit::group(*rect, kCatAt + Vec2{0, 210}, {300, 420}).add<Button>(ON_CLICK(CatPanel::ClickPlay));
}

void CatPanel::layOutHeading() {
    // Hung from the top edge, below the height of the top bar.
    Node& heading = kit::group(*rect, {0, -TopUIPanel::kHeight - 62}).setAnchor(anchor::kTop);
    // Her name and the way out are the cabin's title and close button.
    Node& plaque = kit::pressable(heading, {}, {400, 100}, ON_CLICK(CatPanel::ClickName));
    // The plaque is also the button for renaming, so while a dialog hides the title she can't be
    // renamed.
    title_ = plaque;
    kit::slab(plaque, {}, {400, 100}, Hue::Violet);
    TextStyle typed = kit::outlined(46, Hue::Violet);
    // The player types this name, so it stays on one line and is shown as written, not read as
    // markup.
    typed.wrap = typed.markup = false;
    catNameText = kit::label(plaque, {-22, 6}, {280, 70}, typed);
    kit::icon(plaque, "cat/pencil", {150, 6}, 60);

    const kit::Bar bar = kit::progressBar(heading, {24, -82}, {320, 44});
    fillImg = bar.fill;
    levelFillText = bar.label;
    kit::icon(heading, "ui/star", {-146, -78}, 92);
    levelText = kit::label(heading, {-146, -82}, {52, 44}, kit::outlined(32, Hue::Gold));

    close_ = kit::closeButton(heading, {292, 0}, ON_CLICK(CatPanel::ClickBack)).node();
    // The scale is on the surrounding group, so the button of 156 by 164 appears at about 122 by
    // 128 and its red dot shrinks with it.
    Node& tasks = addAction(kit::group(heading, {-286, -14}).setScale(0.78f), {}, "home/task_list", "Tasks",
                            Hue::Gold, ON_CLICK(CatPanel::ClickTask));
    taskDot_ = kit::redDot(tasks, {66, 72});
}

void CatPanel::layOutCarePage() {
    // Starts below the screen's edge. PanelAnim() raises it by 475, from kPageHidden to
    // kPageShown.
    panel1 = kit::group(*rect, {0, kPageHidden}).setAnchor(anchor::kBottom);
    const auto place = [](int index) { return Vec2{kit::spread(index, 4, 170), -120}; };
    Node& feed =
        addAction(*panel1, place(0), "ui/cat_food", "Feed", Hue::Green, ON_CLICK(CatPanel::ClickFood));
    foodText = kit::countBadge(feed, {58, 70});
    addAction(*panel1, place(1), "cat/yarn", "Playtime", Hue::Teal, ON_CLICK(CatPanel::ClickPlay));
    Node& wash = addAction(*panel1, place(2), "cat/soap", "Wash", Hue::Teal, ON_CLICK(CatPanel::clickxizao));
    hdimg = kit::redDot(wash, {62, 72});
    addAction(*panel1, place(3), "cat/bow_tie", "Dress up", Hue::Teal, ON_CLICK(CatPanel::ClickSkin));

    // Stands over the Feed button and plays the clips for a meal and for the tin earned by
    // washing. AnimEvents sits on the same node as the animator to take the clip's events.
    Node& tin = panel1->addChild("Tin", place(0));
    addfoodani = tin.add<Animator>("cat_food");
    tin.add<AnimEvents>();
}

void CatPanel::layOutWardrobe() {
    // Unlike the care page this one starts inactive, as the panel opens on care.
    panel2 = kit::group(*rect, {0, kPageHidden}).setAnchor(anchor::kBottom).setActive(false);
    kit::image(*panel2, "ui/frame", {0, -116}, {716, 300});
    Node& page = kit::image(*panel2, "ui/page", {0, -114}, {650, 212}).node();
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        kit::Slab& button = kit::button(*panel2, {kit::spread(tab, 3, 150) - 96, 48},
                                        {.size = {142, 100}, .shape = kit::Shape::Tile},
                                        ON_CLICK(CatPanel::ClickSkinType, tab));
        kit::icon(button.node(), kTabs.at(tab).picture, {0, 6}, 0).node().setSize({108, 74});
        // Must grow in step with skinTypePanels, because selectTab() uses one index for both.
        skinTypeImgs.emplace_back(button);

        const OutfitKind kind = kTabs.at(tab).kind;
        // Each row is spread by its own length: four hats, two sets of clothes, three neck pieces.
        const auto count = static_cast<int>(std::ranges::count(kOutfits, kind, &Outfit::skinType));
        skinTypePanels.emplace_back(kit::group(page));
        for (const Outfit& outfit : kOutfits) {
            if (outfit.skinType != kind) continue;
            // Indices start at 1 and places at 0, so the sailor cap, index 1, takes the first of
            // four places.
            auto& item =
                kit::group(*skinTypePanels.back(), {kit::spread(outfit.skinIndex - 1, count, 153), 0})
                    .add<SkinItem>(*this, outfit);
            // The tile's nodes must exist before Init(), which first runs when the panel is shown.
            item.layOut();
            skinItems.emplace_back(item);
        }
    }
    // Reachable only from the wardrobe, where ClickSkin() turns back to the care page.
    kit::roundButton(*panel2, {272, 48}, "ui/arrow_down", ON_CLICK(CatPanel::ClickSkin), Hue::Green);
}

void CatPanel::layOutTasks() {
    const auto [root, page] = addDialog(
        *rect, {.title = "Daily tasks", .page = {612, 760}, .close = ON_CLICK(CatPanel::ClickTaskBack)});
    taskPanel = root;
    for (int row = 0; row < kDailyTasks; ++row) {
        // The minus sign puts row 0 at the top. Five rows of 136 at steps of 144 take 712 of the
        // page's 760.
        auto& item =
            kit::card(page, {0, -kit::spread(row, kDailyTasks, 144)}, {580, 136}).add<TaskItem>(*this);
        item.layOut();
        taskItems.emplace_back(item);
    }
}

// Both are shown once, before the thing they explain. Their buttons close them and repeat the
// click that opened them.
void CatPanel::layOutIntroductions() {
    taskPanel1 = addIntroduction(*rect, "Daily tasks", {"home/task_list", "ui/cat_food"},
                                 "Five new tasks come each day. Finish them to earn cat food!",
                                 ON_CLICK(CatPanel::ClickTask1Back));
    skinPanel1 = addIntroduction(*rect, "Dress up", {"ui/cat_food", "cat/pirate_hat"},
                                 "Feed your cat to help it grow. New levels unlock new outfits!",
                                 ON_CLICK(CatPanel::ClickSkin1Back));
}

void CatPanel::layOutNaming() {
    const auto [root, page] = addDialog(
        *rect, {.title = "Name your cat", .page = {544, 320}, .close = ON_CLICK(CatPanel::ClickNameBack)});
    namePanel = root;
    catNameInput = kit::textField(page, {0, 70}, 460, kLongestName);
    // Submitting the field and pressing Done take the same path, while the close button leaves the
    // stored name alone.
    catNameInput->onSubmit = {this, &CatPanel::ClickNameDone};
    kit::button(page, {0, -70}, {.caption = "Done"}, ON_CLICK(CatPanel::ClickNameDone));
}

void CatWarnPanel::layOut() {
    Node& page =
        kit::dialog(*this,
                    {.title = "Ship's cat", .page = {544, 690}, .close = ON_CLICK(CatWarnPanel::Close)})
            .page;
    Node& water = kit::card(page, {0, 136}, {480, 360}, kit::Card::Deep);
    kit::risingBubbles(water, {0, -160}, 420, 280);
    MySkin::addInDivingBell(water, {}, 320).isgamein = true;
    // The sum stops at the largest int instead of wrapping: 30 and 5 give 35. It is worked out
    // when the panel is laid out and not updated afterwards.
    const int shownLevel = saturatingAdd(UserData::CatOpenLevel(), UserData::PassLevelOld1.get());
    kit::label(
        page, {0, -122}, {470, 140}, kit::ink(32),
        translate("Hush! The ship's cat is asleep in a diving bell. Reach level * to wake it.", shownLevel));
    kit::button(page, {0, -260}, {.caption = "Continue"}, ON_CLICK(CatWarnPanel::Close));
}

}  // namespace ostrel
