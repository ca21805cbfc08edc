/*
 * Checks the boxes, the bar and the start button of the peach garden against the counts in the
 * shared controller. The tests write those counts straight into the controller, and an open garden
 * takes them up when the matching notice is posted. The fixture sets the clock before a garden
 * opens and clears the controller at the end, as it outlives the test.
 */
#include "app/Notify.h"
#include "data/rules/PeachRules.h"
#include "features/shop/PeachController.h"
#include "net/time/GameClock.h"
#include "protocol/community/EventMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/peach/Peach.h"
#include "ui/Builders.h"

namespace game {
namespace {

class PeachScreens : public BagFixture {
protected:
    ~PeachScreens() override { peach.clear(); }

    PeachScreens() {
        CGameClock::sharedGameClock().Clear();
        CGameClock::sharedGameClock().SetServerTime({20240603, 103000});
    }

    Peach& openGarden() {
        auto garden = scene().addChild(make<Peach>());
        step();
        return *garden;
    }
    void report(uint32_t peaches, unsigned boxesLeft) {
        // Both values are written before the post, because the garden redraws from them when it
        // hears the notice.
        peach.peachCount = peaches;
        peach.boxFlags = boxesLeft;
        post(notify::kPeachUpdateBasket);
    }
    static std::string startCaption(const Peach& garden) { return ui::captionOf(garden.startButton())->GetText(); }

    PeachController& peach = PeachController::getInstance();
};

TEST_F(PeachScreens, ABoxOpensAtItsCountAndClosesForGoodOnceTaken) {
    peach.boxFlags = 0b1111;
    // One short of the 2000 that open box 0.
    peach.peachCount = 1999;
    Peach& garden = openGarden();
    EXPECT_FALSE(garden.box(0).isEnabled());
    report(2000, 0b1111);
    EXPECT_TRUE(garden.box(0).isEnabled());
    EXPECT_FALSE(garden.box(1).isEnabled());
    // A set bit is a box still to be taken. Bit 0 is now clear, so box 0 closes although 2000
    // peaches would be enough for it.
    report(2000, 0b1110);
    EXPECT_FALSE(garden.box(0).isEnabled());
    // 25000 is enough for all four boxes, so only the bits decide: 1 and 3 are left, 0 and 2 are
    // gone.
    report(25000, 0b1010);
    EXPECT_FALSE(garden.box(0).isEnabled());
    EXPECT_TRUE(garden.box(1).isEnabled());
    EXPECT_FALSE(garden.box(2).isEnabled());
    EXPECT_TRUE(garden.box(3).isEnabled());
}

TEST_F(PeachScreens, TheBarFillsFromItsMarksSeventeenInFromTheCornerAndNoFurtherThanTheGoal) {
    Peach& garden = openGarden();
    const Node& progress = *garden.childByTag(Peach::kProgress);
    const Node& bar = *progress.childByTag(Peach::kBar);
    const Node& marks = *progress.childByTag(Peach::kMarks);
    EXPECT_EQ(bar.position(), Vec2(kDesignSize.width - bar.contentSize().width - 17, 17));
    // The marks must share both place and anchor with the bar, or the filling would not line up
    // with them.
    EXPECT_EQ(marks.position(), bar.position());
    EXPECT_EQ(marks.anchorPoint(), bar.anchorPoint());
    // The scale is the share of a goal of 20000: 5000 gives 0.25, and 26000 stays at 1 instead of
    // running past the end.
    for (const auto& [peaches, scale] : {std::pair{0u, 0.f}, {5000u, 0.25f}, {20000u, 1.f}, {26000u, 1.f}}) {
        report(peaches, 0b1111);
        EXPECT_FLOAT_EQ(bar.scale().x, scale) << peaches;
    }
}

TEST_F(PeachScreens, TheStartButtonCountsTheFreeGamesAndThenNamesThePrice) {
    Peach& garden = openGarden();
    // Three games are free. The fourth costs 10, the price has reached 100 after 12 games, and it
    // is still 100 after 20.
    for (const auto& [played, words] : {std::pair{0, text("peachFree"_key) + "3/3"},
                                        {2, text("peachFree"_key) + "1/3"},
                                        {3, "10" + text("peachGold"_key)},
                                        {12, "100" + text("peachGold"_key)},
                                        {20, "100" + text("peachGold"_key)}}) {
        peach.playCount = played;
        post(notify::kPeachCount);
        EXPECT_EQ(startCaption(garden), words) << played;
    }
}

TEST_F(PeachScreens, StartingWithoutTheGoldAsksNothingAndLeavesTheButtonWorking) {
    peach.eventHour = true;
    peach.playCount = 4;
    // Four games are past the free ones, and the gold is one short of the price, the closest case
    // that must be refused.
    state.baseInfo.gold = PeachRules::gamePrice(4) - 1;
    Peach& garden = openGarden();
    tap(garden.startButton().worldBox().centre());
    tap(garden.startButton().worldBox().centre());
    // Neither press may have sent the request; each raises a message instead.
    EXPECT_FALSE(sent.last<protocol::PeachMainRequest>());
    EXPECT_THAT(takeToasts(), testing::SizeIs(2)) << "the second press was heard too";
}

} // namespace
} // namespace game
