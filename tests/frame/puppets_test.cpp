/*
 * Builds puppets whose names select a row of the DataPuppet table and checks what they take from
 * it: skeleton, first animation and order. The skeleton and table are written for the test, and an
 * event inside the animation adds cat food to the user's data.
 */
#include "frame/puppets.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

class Puppets : public GameTest {
protected:
    void SetUp() override {
        writeAsset("skeletons/test_puppet.skel",
                   "bone root - 0 0\n"
                   "animation dig 0.2\n"
                   "  event 0.1 Apuppetani11111pet1111111111 tin\n"
                   "animation idle 1\n");
        writeTable("DataPuppet",
                   "Digger|test_puppet|dig|0|7\nStill|test_puppet|||7\nBroken|test_puppet|dig|1|high");
        // Comes after the writes, so that whatever the base loads finds these files.
        GameTest::SetUp();
    }

    static Node& make(const char* name, bool isUi) {
        const auto build = [isUi](Node& node) {
            auto& item = node.add<PuppetAnimItem>();
            item.isUi = item.boxui = isUi;
            item.dijiStr = "idle";
            node.add<AnimEvents>();
        };
        return instantiate(name, build, sceneRoot());
    }
};

TEST_F(Puppets, SetThemselvesUpFromTheRowOfTheirName) {
    // The row is found although the name ends in "(Clone)".
    Node& digger = make("Digger(Clone)", false);
    Node& still = make("Still", true);
    drive("wait 0.3");
    EXPECT_EQ(digger.order(), 7);
    // The dig lasts 0.2 s, so by 0.3 s the puppet has gone on to the animation in dijiStr. Still's
    // row names none, and it plays none.
    EXPECT_EQ(digger.require<Skeleton>().playing(), "idle");
    EXPECT_EQ(still.require<Skeleton>().playing(), "");
    EXPECT_FLOAT_EQ(still.scale().x, 0.6f);

    // The last column of this row is a word where a number belongs.
    make("Broken", false);
    expectError("not a number");
}

TEST_F(Puppets, TheCatsEventGivesOneTinOfFood) {
    const int before = UserData::DB_CatFoodCount.get();
    int refreshes = 0;
    AnimEvents::onFoodAdded = [&refreshes] { ++refreshes; };
    make("Digger", false);
    drive("wait 0.3");
    // The event sits at 0.1 s; one tin after 0.3 s means it fired once.
    EXPECT_EQ(UserData::DB_CatFoodCount.get(), before + 1);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace ostrel
