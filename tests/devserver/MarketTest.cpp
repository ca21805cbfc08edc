// The black market's shelf: renewed by the clock four times a day and early for gold.
#include "Fixture.h"
#include "protocol/community/ShopMessages.h"

namespace devserver {
namespace {

using namespace std::chrono;

constexpr sys_days kMonday = sys_days(2024y / June / 3);

struct Market : StandIn {
    Market() {
        // The clock stands one second before six when the veteran enters, so the first shelf
        // belongs to the period which the step to 6:00 ends.
        server.setServerTime(kMonday + 5h + 59min + 59s);
        veteran.enter("veteran").forget();
    }

    BlackMarketInfoReply ask(BlackMarketOp op = BlackMarketOp::Show) {
        return veteran.send(BlackMarketInfoRequest{op}).last<BlackMarketInfoReply>();
    }
    uint32_t gold() const { return server.player("veteran").gold; }

    Bot veteran{server};
};

TEST_F(Market, TheClockRenewsTheShelfAtEachMarkAndEachGoldRestockOfADayCostsTwentyMore) {
    const Shelf beforeSix = ask().shelf;
    // A second look at the same time must show the same shelf; otherwise the change seen after six
    // would say nothing about the clock.
    EXPECT_EQ(ask().shelf, beforeSix);
    server.setServerTime(kMonday + 6h);
    BlackMarketInfoReply shown = ask();
    EXPECT_EQ(shown.update, ShelfUpdate::Replace);
    EXPECT_NE(shown.shelf, beforeSix);

    // The first restock costs 50 and the second 50 + 20 = 70. The shelf in shown moves on in each
    // round, so the second restock is compared with the first one's shelf.
    for (const uint32_t cost : {50u, 70u}) {
        const uint32_t goldBefore = gold();
        const BlackMarketInfoReply restocked = ask(BlackMarketOp::RestockForGold);
        EXPECT_EQ(restocked.update, ShelfUpdate::Replace);
        EXPECT_NE(restocked.shelf, shown.shelf);
        EXPECT_EQ(gold(), goldBefore - cost);
        shown = restocked;
    }
    EXPECT_EQ(shown.goldRestockCount, 2u);

    server.setServerTime(kMonday + 12h);
    EXPECT_NE(ask().shelf, shown.shelf);

    server.setServerTime(kMonday + days(1) + 5s);
    EXPECT_EQ(ask().goldRestockCount, 0u);
    // The new day has set the count back to 0, so the price is 50 again and 49 gold is one too
    // few.
    server.editPlayer("veteran", [](Player& player) { player.gold = 49; });
    EXPECT_EQ(ask(BlackMarketOp::RestockForGold).update, ShelfUpdate::None);
    EXPECT_EQ(gold(), 49u);
}

} // namespace
} // namespace devserver
