/*
 * Builds the home screen's tree of nodes: the row of pages, the main page's buttons, the two
 * bottom bars and the layers over them. It keeps references to the nodes that other methods later
 * show, hide, move or fade, and many of them start turned off. The pages get no size here, as
 * InitUIScale fits them to the screen. The three-icon bar hangs from bottomGroup, so the bottom
 * bar has to be built before it, and the features' own add methods come last, when each of the
 * places has its node.
 */
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "home/home_screen.h"
#include "home/maps/map_page.h"
#include "home/page_button.h"
#include "home/pager.h"
#include "home/restoration/progress.h"
#include "home/restoration/scene_list.h"
#include "home/restoration/scene_view.h"
#include "home/side_button.h"
#include "home/top_bar.h"

namespace ostrel {

namespace {

struct PageLook {
    const char* icon;
    std::string_view caption;
};

// Indexed by the home_page numbers, so the order must match them. The bar of three icons uses the
// first three entries.
constexpr std::array<PageLook, home_page::kCount> kPages{{{"home/tab_shop", "Shop"},
                                                          {"home/tab_scenes", "Scenes"},
                                                          {"home/tab_home", "Home"},
                                                          {"home/tab_map", "Map"},
                                                          {"home/tab_ranks", "Ranking"}}};

constexpr float kColumnInset = 68;
constexpr float kRowPitch = 124;

// A line across the top or the bottom of its parent.
Node& strip(Node& parent, std::string name, float edge) {
    // Both anchors share one height, so the strip has the parent's width and its children count
    // their y from that edge: upwards is positive at the bottom, and places below the top edge are
    // negative.
    return parent.addChild(std::move(name)).setAnchors({0, edge}, {1, edge});
}

Node& leftColumn(Node& parent, float y) {
    return parent.addChild("Left", {kColumnInset, y}).setAnchor(anchor::kLeft);
}

Node& rightColumn(Node& parent, float y) {
    return parent.addChild("Right", {-kColumnInset, y}).setAnchor(anchor::kRight);
}

// Rows count downwards: row(2) is 248 below the first, and row(-1) is 124 above it.
Vec2 row(float index) {
    return {0, -index * kRowPitch};
}

// Anchored to the page's bottom and top, so the negative height takes both bars off whatever the
// page's height is. The shift by half the bars' difference centres the room between them.
Node& betweenBars(Node& page) {
    constexpr float kTop = TopUIPanel::kHeight;
    constexpr float kBottom = LevelSceneUI::kBottomBarHeight;
    return page.addChild("Room", {0, (kBottom - kTop) / 2})
        .setAnchors(anchor::kBottom, anchor::kTop)
        .setSize({kDesignSize.x, -kTop - kBottom});
}

}  // namespace

void LevelSceneUI::layOut() {
    layOutPages();
    layOutBottomBar();
    layOutThreeIconBar();

    // One above the bottom bar, which has kHomeButtons + 1, so that the close-up and the overlay
    // cover it.
    constexpr int kOverBottomBar = draw_order::kHomeButtons + 2;
    // Transparent and deaf to input until setCloseUp turns both on; otherwise it would take the
    // touches meant for the screen beneath.
    yuPanelGroup =
        node().addChild("CloseUp").fillParent().setOrder(kOverBottomBar).setAlpha(0).setTakesInput(false);
    places.overlay = node().addChild("Overlay").fillParent().setOrder(kOverBottomBar);
    mask = kit::dimmer(node()).setOrder(draw_order::kHomeGuideMask).setActive(false);
    fingerObj = kit::group(node()).setOrder(draw_order::kHomeGuideFocus + 1).setActive(false);
    kit::bob(kit::icon(*fingerObj, "ui/hand", {44, -70}, 130).node(), 12, 1);
    homeui = node().add<Animator>("home_interface");

    // These fill the places, so each place must have been made by now.
    addShop();
    addBoxes();
    addPets();
}

void LevelSceneUI::layOutPages() {
    Node& view = node().addChild("Pages").fillParent();
    content = view.addChild("Content");
    auto& scroll = view.add<ScrollView>(*content, Axis::Horizontal);
    scroll.onMoved = {this, &LevelSceneUI::onPagesMoved};
    levelScrollView = view.add<LevelScrollView>(scroll);

    // Runs from -1 to 5, which makes seven backgrounds for five pages. The one beyond each end
    // shows when the row is pulled past its first or last page.
    for (int page = -1; page <= home_page::kCount; ++page) {
        Node& background = content->addChild("Background");
        backgrounds_.emplace_back(background);
        // These two pages paint every pixel themselves.
        if (page != home_page::kMain && page != home_page::kMaps)
            background.add<Image>("home/wall", Image::Fit::Cover);
    }
    shopObj = content->addChild("Shop").setClips(true);
    // Stays off until onPagesMoved sees the row move towards it.
    soldiersObj = content->addChild("Scenes").setActive(false);
    mainObj = content->addChild("Main").setClips(true);
    skillObj = content->addChild("Maps").setClips(true);
    settingObj = content->addChild("Leaderboard");

    places.shopPage = betweenBars(*shopObj);
    MapOpenPanel::addTo(betweenBars(*soldiersObj));
    layOutMainPage();
    // Only the map page's own node is turned off, while its parent skillObj stays on. onPagesMoved
    // wakes it through maps_.
    maps_ = MapPage::addTo(*skillObj).node().setActive(false);
    places.leaderboardPage = betweenBars(*settingObj);
}

void LevelSceneUI::layOutMainPage() {
    // Added in order, so that a scene's number is also its index in ListMapObj. They all start
    // hidden.
    for (int scene = 0; scene < restoration::kScenes; ++scene) {
        ListMapObj.emplace_back(newmapobj::addTo(*mainObj, scene));
        ListMapObj.back()->node().setActive(false);
    }
    places.tank = mainObj->addChild("Tank").fillParent();
    // Both strips of buttons live in this one group, which lets setCloseUp fade them and cut off
    // their input together.
    panelGroup = mainObj->addChild("Buttons").fillParent().setOrder(draw_order::kHomeButtons);
    layOutTopStrip();
    layOutBottomStrip();
    mapani = mainObj->add<Animator>("home_main_page");
    mapani->setBool("mapstatic", true);
}

void LevelSceneUI::layOutTopStrip() {
    constexpr float kFirstRow = -TopUIPanel::kHeight - 64;
    constexpr float kBoxPitch = 146;
    constexpr float kBoxScale = 0.88f;
    // InitUIScale moves this strip down on a full window, and all the buttons and boxes within it
    // follow.
    topTrs = strip(*panelGroup, "Top", 1);

    Node& left = leftColumn(*topTrs, kFirstRow);
    Node& signIn =
        addSideButton(left, row(0), "home/calendar", "Daily", ON_CLICK(LevelSceneUI::ClickSignUI)).node;
    redPoint_SignObj = kit::redDot(signIn, SideButton::kBadgeAt);
    addSideButton(left, row(1), "ui/crown", "Crowns", ON_CLICK(LevelSceneUI::ClickCrownUI));
    // Hidden until refreshEventButton, which startUp calls after its wait for the loading cover.
    hd100obj = addSideButton(left, row(2), "home/compass", "Event", ON_CLICK(LevelSceneUI::clickhuodong100))
                   .node.setActive(false);
    freeObj = addSideButton(left, row(3), "ui/gift", "Free", ON_CLICK(LevelSceneUI::ClickFreeUI)).node;

    Node& right = rightColumn(*topTrs, kFirstRow);
    addSideButton(right, row(0), "home/helm", "Settings", ON_CLICK(LevelSceneUI::SettingClick));
    places.piggyBank = kit::group(right, row(1));
    places.goldBank = kit::group(right, row(2));
    places.hotOffer = kit::group(right, row(3));

    const auto boxPlace = [&](int index) -> Node& {
        return kit::group(*topTrs, {kit::spread(index, 3, kBoxPitch), kFirstRow - 6}).setScale(kBoxScale);
    };
    places.starBox = boxPlace(0);
    places.levelBox = boxPlace(1);
    places.keyBox = boxPlace(2);
    // Shares the right-hand place with the key box: boxPlace(2) also lies 146 from the middle.
    // refreshKeyEventButton never shows both at once.
    const SideButton keyEvent = addSideButton(*topTrs, {kBoxPitch, kFirstRow}, "ui/key", "Key hunt",
                                              ON_CLICK(LevelSceneUI::OpenKeyActive));
    kit::sway(keyEvent.icon.node(), 8, 1.8f);
    keyEventButton_ = keyEvent.node;
}

void LevelSceneUI::layOutBottomStrip() {
    // Heights above the screen's bottom edge: 230 for the play button's row and 398 for the side
    // buttons.
    constexpr float kPlayRow = kBottomBarHeight + 102;
    constexpr float kSideRow = kPlayRow + 168;
    Node& bottom = strip(*panelGroup, "Bottom", 0);

    // The breathing is put on an inner group, so levelBtAnim itself keeps a steady scale. FlyProp
    // uses it as the target of flying rewards and as the parent of their sparkles.
    levelBtAnim = kit::group(bottom, {0, kPlayRow});
    levelText = kit::button(kit::breathe(kit::group(*levelBtAnim), 0.02f, 2), {}, {.size = {350, 128}},
                            ON_CLICK(LevelSceneUI::ClcikOpenPlayUI))
                    .label;

    Node& restore = kit::button(bottom, {-268, kPlayRow},
                                {.hue = kit::Hue::Gold, .size = {140, 132}, .shape = kit::Shape::Tile},
                                ON_CLICK(LevelSceneUI::ClickOpenStarMapPanel))
                        .node();
    kit::icon(restore, "home/paint", {0, 32}, 104);
    kit::caption(restore, "Restore", {0, -22}, {124, 36}, kit::outlined(26, kit::Hue::Gold));
    TaskTip = kit::redDot(restore, {58, 58});

    places.cat =
        kit::pressable(bottom, {268, kPlayRow + 8}, {150, 150}, ON_CLICK(LevelSceneUI::clickzhangyu));

    buyFishButton = addSideButton(leftColumn(bottom, kSideRow), {}, "home/fish_bowl", "Fish",
                                  ON_CLICK(LevelSceneUI::ClickBuyFish))
                        .node;
    fishtips = kit::redDot(*buyFishButton, SideButton::kBadgeAt);

    Node& right = rightColumn(bottom, kSideRow);
    // Called twice, to put two like buttons on the same spot. resweiyubtn shows one and hides the
    // other, so to the player a single button starts to sway and gains a badge.
    const auto feedButton = [&] {
        return addSideButton(right, {}, "home/fish_food", "Feed", ON_CLICK(LevelSceneUI::clickdownweiyu));
    };
    downweiyu = feedButton().node;
    const SideButton hungry = feedButton();
    kit::sway(hungry.icon.node(), 10, 0.9f);
    kit::redDot(hungry.node, SideButton::kBadgeAt);
    downweiyutip = hungry.node;
    Node& tasks =
        addSideButton(right, row(-1), "home/task_list", "Tasks", ON_CLICK(LevelSceneUI::ClickFishrenwu)).node;
    tiphongdianrenwufish = kit::redDot(tasks, SideButton::kBadgeAt);
}

void LevelSceneUI::layOutBottomBar() {
    constexpr float kRowHeight = 24;
    bottomGroup = strip(node(), "Bar", 0).setOrder(draw_order::kHomeButtons + 1);
    // Reaches 10 above the bar's nominal height of 128, growing up from the bottom edge. It blocks
    // the pointer so that a touch between two buttons does not fall through to the page.
    bottomGroup->addChild("Back")
        .setAnchors(anchor::kBottomLeft, anchor::kBottomRight)
        .setPivot(anchor::kBottom)
        .setSize({0, kBottomBarHeight + 10})
        .setBlocksPointer(true)
        .add<Image>("home/bar");

    Node& buttons = kit::group(*bottomGroup, {0, kRowHeight});
    // One line between each two neighbours, so four for five buttons. All start at x 0, and
    // OnScrollViewChangePageCallback moves them into place.
    for (int i = 1; i < home_page::kCount; ++i) {
        lineList.emplace_back(buttons.addChild("Line", {0, 32}).add<Sprite>("home/bar_line").node());
    }
    // Lowered by as much as the group is raised, which brings it back to the screen's edge.
    chosenPlate_ = buttons.addChild("Chosen", {0, -kRowHeight}).add<Sprite>("home/bar_chosen").node();
    for (int page = 0; page < home_page::kCount; ++page) {
        auto& button = buttons.addChild("Page").add<MainBtn>(page);
        Node& face =
            kit::pressable(button.node(), {0, 20}, {170, 170}, ON_CLICK_OF(button, MainBtn::OnClickBtn));
        kit::icon(face, kPages.at(page).icon, {0, 21}, 128);
        // High enough that the tails of letters below the line, with their outline, keep clear of the
        // window's edge.
        button.name = kit::caption(face, kPages.at(page).caption, {0, -36}, {210, 40}, kit::outlined(30));
        // The index in btnList must equal the page number, as the page callback compares the two.
        btnList.emplace_back(button);
    }
}

void LevelSceneUI::layOutThreeIconBar() {
    constexpr int kIcons = 3;
    Node& bar = kit::group(*bottomGroup, {0, kBottomBarHeight}).setActive(false);
    for (int i = 0; i < kIcons; ++i) {
        // The icon's index doubles as the page number: DownBtClick passes it straight on to the
        // scroll view.
        Node& button = kit::pressable(bar, {kit::spread(i, kIcons, 230), -20}, {170, 170},
                                      ON_CLICK(LevelSceneUI::DownBtClick, i));
        HomeDownBtImg.emplace_back(kit::icon(button, kPages.at(i).icon, {}, 110).node());
        // Starts at -200, the hidden height in IconScale, from where the caption slides up to -90
        // when chosen.
        HomeDownText.emplace_back(
            kit::caption(button, kPages.at(i).caption, {0, -200}, {210, 40}, kit::outlined(30)).node());
    }
    // Takes no input, since the slider only shows how far the pages have scrolled.
    Node& track = kit::group(bar, {}, {kDesignSize.x, 8}).setTakesInput(false);
    slider = track.add<Slider>(kit::icon(track, "ui/knob", {}, 24).node());
}

}  // namespace ostrel
