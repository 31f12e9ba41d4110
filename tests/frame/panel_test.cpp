/*
 * Opens, closes and destroys panels through MyUiManager and checks which are shown, in what order
 * and with what input. One probe panel, registered under several types and layers, counts the
 * calls it receives. Closing takes time, so the tests let the slide run out before they look, or
 * act in the middle of it on purpose. Toasts and the language panel are tested with the same
 * manager.
 */
#include "data/texts.h"
#include "frame/frame_fixture.h"
#include "frame/kit/kit.h"
#include "frame/language_panel.h"
#include "frame/toast.h"
#include "frame/transition.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Probe : public MyUIBase {
public:
    void layOut() override {
        Node& page = kit::dialog(*this, {.close = ON_CLICK(Probe::Close)}).page;
        kit::button(page, {0, 100}, {}, ON_CLICK(Probe::Pay, 1));
        kit::button(page, {0, -100}, {}, ON_CLICK(Probe::Pay, 10));
    }
    void Open(const PanelArgs& objs) override {
        ++opens;
        MyUIBase::Open(objs);
    }
    void ResetUI() override { ++resets; }
    void LastClose() override { ++lastCloses; }
    // Paying closes the panel, so a second payment in one showing would mean that a closing panel
    // still took input.
    void Pay(int coins) {
        paid += coins;
        Close();
    }

    int opens = 0;
    int resets = 0;
    int lastCloses = 0;
    int paid = 0;
};

// The manager tells panels apart by type and type name, so each needs a class of its own. Their
// buttons all carry the name Probe::Pay, whichever panel they are on.
class First final : public Probe {};
class Second final : public Probe {};
class Third final : public Probe {};
class MenuA final : public Probe {};
class MenuB final : public Probe {};
class Overlay final : public Probe {};
class Many final : public Probe {};
class ExitGamePanel final : public Probe {};

class Panels : public FrameTest {
protected:
    Panels() {
        MyUiManager::registerPanel<First>();
        MyUiManager::registerPanel<Second>();
        MyUiManager::registerPanel<Third>();
        MyUiManager::registerPanel<ExitGamePanel>();
        MyUiManager::registerPanel<MenuA>(MyUILayer::_meun);
        MyUiManager::registerPanel<MenuB>(MyUILayer::_meun);
        MyUiManager::registerPanel<Overlay>(MyUILayer::_Multiple);
        MyUiManager::registerPanel<Many>(MyUILayer::_Mul);
        engine.launch("ZorvexMap");
    }

    void back() {
        pressBack();
        // Leaves time for a panel to slide in or out.
        runFor(0.3f);
    }
};

TEST_F(Panels, AreBuiltOnceAndKeptHiddenAcrossScenes) {
    const Ref<First> first = MyUiManager::OpenUI<First>();
    const Ref<Second> second = MyUiManager::OpenUI<Second>();
    second->Close();
    MyUiManager::OpenUI<Second>();  // too early: it still ends hidden
    runFor(0.3f);
    EXPECT_EQ(MyUiManager::GetUICount(), 1);
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 0);

    loadScene("ZorvexGame");
    runFrames(2);
    EXPECT_EQ(findLive<MyUiManager>().size(), 1U);
    // The same object is found in the new scene, so a panel keeps its fields from one scene to the
    // next.
    EXPECT_EQ(MyUiManager::GetUI<Second>(), second);
    EXPECT_EQ(&MyUiManager::OpenUI<Second>(), second.get());
    runFor(0.3f);
    // OpenUI has been called three times for this panel but Open ran once, so code in Open cannot
    // count on running at each showing.
    EXPECT_EQ(second->opens, 1);
    EXPECT_EQ(second->rect->position(), Vec2{});

    second->Des();
    EXPECT_FALSE(MyUiManager::GetUI("Second"));
    EXPECT_THROW(MyUiManager::OpenUIWindow("Nowhere"), Error);
}

TEST_F(Panels, EachLayerKeepsItsOwnRule) {
    auto& overlay = MyUiManager::OpenUI<Overlay>();
    auto& normal = MyUiManager::OpenUI<First>();
    auto& menu = MyUiManager::OpenUI<MenuA>();
    MyUiManager::OpenUI<MenuB>();
    MyUiManager::OpenUI<MenuB>();
    runFor(0.3f);
    // The menu layer shows one panel at a time, and opening the one already shown leaves it open.
    EXPECT_FALSE(MyUiManager::isShown("MenuA"));
    EXPECT_TRUE(MyUiManager::isShown("MenuB"));
    // Only First is counted; the overlay and the menu are open too but leave the number alone.
    EXPECT_EQ(MyUiManager::GetUICount(), 1);

    auto& one = MyUiManager::OpenUI<Many>();
    auto& two = MyUiManager::OpenUI<Many>();
    EXPECT_NE(&one, &two);
    MyUiManager::CloseUI(one);
    // On this layer each call builds another panel while the earlier ones show, but a closed one
    // is used again first.
    EXPECT_EQ(&MyUiManager::OpenUI<Many>(), &one);
    // GetUI gives the later built of the two, although the other was opened last.
    EXPECT_EQ(MyUiManager::GetUI<Many>().get(), &two);

    // The layer decides the order and not the time of opening: the overlay was opened first and
    // still lies above First and the menu.
    EXPECT_LT(menu.node().order(), normal.node().order());
    EXPECT_LT(normal.node().order(), overlay.node().order());
    EXPECT_LT(overlay.node().order(), one.node().order());

    one.Des();
    two.Des();
    EXPECT_FALSE(MyUiManager::GetUI("Many"));
}

TEST_F(Panels, TheBackKeyTakesThemInRegistryOrder) {
    auto& first = MyUiManager::OpenUI<First>();
    auto& second = MyUiManager::OpenUI<Second>();
    first.Des();
    MyUiManager::OpenUI<Third>();  // takes the freed slot, ahead of the second
    back();
    EXPECT_FALSE(MyUiManager::isShown("Third"));
    EXPECT_TRUE(MyUiManager::isShown("Second"));

    // The back key must leave such a panel open, so the count stays at 1.
    second.canEesClose = false;
    back();
    EXPECT_EQ(MyUiManager::GetUICount(), 1);
}

TEST_F(Panels, WithNoneOpenTheBackKeyGoesToTheScene) {
    MyUiManager::onBackInLevel = noting("pause");
    back();
    EXPECT_TRUE(MyUiManager::isShown("ExitGamePanel"));
    back();
    EXPECT_FALSE(MyUiManager::isShown("ExitGamePanel"));

    Transition::LoadLevel(SceneType::ZorvexGame);
    // This press falls within the load and must be swallowed; it reaches neither the exit panel
    // nor the level. Once the load is over, the same key calls the hook.
    back();
    EXPECT_THAT(notes, ElementsAre());
    runFor(1.5f);
    back();
    EXPECT_THAT(notes, ElementsAre("pause"));
}

TEST_F(Panels, AClosingPanelTakesNoInput) {
    auto& behind = MyUiManager::OpenUI<Second>();
    auto& panel = MyUiManager::OpenUI<First>();
    runFor(0.4f);
    // Buttons 0 and 1 belong to the panel behind, which was built first, so 2 and 3 are those of
    // the one in front, worth 1 and 10.
    const Vec2 cheap = placeOf("Probe::Pay", 2);
    const Vec2 dear = placeOf("Probe::Pay", 3);

    tap(cheap);
    tap(dear);  // lands before the first button has sprung back
    runFrames(5);
    ASSERT_TRUE(panel.closing());
    // Neither this tap nor the second Close may have an effect: the tap must not pay again or fall
    // through to the panel behind, and LastClose must run once.
    tap(cheap);
    panel.Close();
    runFor(0.5f);
    EXPECT_EQ(panel.paid, 1);
    EXPECT_EQ(panel.lastCloses, 1);
    EXPECT_EQ(behind.paid, 0);

    MyUiManager::OpenUI<First>();
    runFor(0.4f);
    tap(dear);
    runFor(0.2f);
    // The reopened panel is the same object, so the 10 adds to the 1 already paid.
    EXPECT_EQ(panel.paid, 11);
}

TEST_F(Panels, OnlyTheDialogInFrontShowsItsTitleAndClose) {
    const auto heading = [](const MyUIBase& panel) { return panel.headings.at(0)->activeInScene(); };
    auto& first = MyUiManager::OpenUI<First>();
    auto& overlay = MyUiManager::OpenUI<Overlay>();
    auto& second = MyUiManager::OpenUI<Second>();  // newer, but on a lower layer
    runFor(0.4f);
    EXPECT_FALSE(heading(first));
    EXPECT_FALSE(heading(second));
    EXPECT_TRUE(heading(overlay));

    overlay.Close();  // the next one takes its place as it slides away
    EXPECT_FALSE(heading(first));
    EXPECT_TRUE(heading(second));
    second.Des();
    EXPECT_TRUE(heading(first));
    runFor(0.4f);
    EXPECT_TRUE(heading(first));
    EXPECT_TRUE(heading(MyUiManager::OpenUI<Overlay>()));
    // No time has passed since the overlay was reopened, so the heading changes hands at once and
    // not when the slide ends.
    EXPECT_FALSE(heading(first));
}

TEST_F(Panels, AToastLetsTouchesThroughAndGoesAfterTwoSeconds) {
    MyUiManager::OpenUI<wubWarnUI>("old");
    runFor(1);
    const Ref<wubWarnUI> toast = MyUiManager::OpenUI<wubWarnUI>("new");
    runFor(1.9f);
    // The old text is replaced and the two seconds start afresh: 1.9 s after the second call the
    // toast still shows, and 2.1 s after it the toast is gone.
    EXPECT_THAT(labels(), ElementsAre("new"));
    EXPECT_EQ(nodeAt({0, 140}), nullptr);
    runFor(0.2f);
    EXPECT_FALSE(toast);

    // A toast takes text, so a number is refused, and the panel from the failed call must not
    // linger either.
    EXPECT_THROW(MyUiManager::OpenUI<wubWarnUI>(7), Error);
    runFor(2.1f);
    EXPECT_FALSE(MyUiManager::GetUI<wubWarnUI>());
}

TEST_F(Panels, SavingALanguageRebuildsThemAll) {
    const Ref<First> old = MyUiManager::OpenUI<First>();
    MyUiManager::OpenUI<LanguagePanel>();
    runFor(0.4f);
    EXPECT_EQ(buttonsBoundTo("LanguageItem::OnPointerClick").size(), 40U);
    EXPECT_EQ(findLive<ScrollView>().at(0)->content().size().y, 4720);

    tap(placeOf("LanguagePanel::SaveClick"));  // there is nothing to save yet
    runFor(0.2f);
    EXPECT_FALSE(LoadingObj::instance);

    tap(placeOf("LanguageItem::OnPointerClick", 2));
    tap(placeOf("LanguagePanel::SaveClick"));
    runFor(0.2f);
    EXPECT_EQ(store.getInt("LanguageKey"), static_cast<int>(DataLangaugeType::French));
    // The panel object itself is gone, not merely hidden, so a reference kept across a change of
    // language no longer leads anywhere.
    EXPECT_FALSE(old);

    // Asked for while the reload is still under way. It must neither lead to a second manager nor
    // appear once the new scene is up.
    MyUiManager::OpenUI<wubWarnUI>("between managers");
    runFor(2.1f);
    EXPECT_EQ(findLive<MyUiManager>().size(), 1U);
    // A count of 1 shows a newly built panel.
    EXPECT_EQ(MyUiManager::OpenUI<First>().opens, 1);
    EXPECT_THAT(labels(), Not(Contains("between managers")));
}

}  // namespace
}  // namespace ostrel
