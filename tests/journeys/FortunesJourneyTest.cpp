/*
 * Tries the three screens where gold or a daily allowance turns into money or stones: the money
 * tree, the worship of wealth and the treasure hunt. Each test reads the client's balance before
 * an action, acts by tapping, and compares the captions, the client and mostly the server
 * afterwards. Where a tap must do nothing, the proof is the number of requests that the server
 * received, which must not grow. Most tests lower the veteran's VIP before the login, because
 * limits and rests depend on it.
 */
#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"
#include "features/shop/TreasureDigs.h"
#include "journeys/HudSteps.h"
#include "protocol/community/RewardMessages.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"

namespace support {
namespace {

using enum FunctionId;
using protocol::MoneyTreeOp;

/// Below the VIP level whose tree never rests, with the VIP still running.
constexpr int kRestingVipLevel = 2;

class FortunesJourney : public Journey {
protected:
    // The edit comes before the login, so the client receives the lowered level with its first
    // data.
    void logInAsRestingVip() {
        server.editPlayer("veteran", [](devserver::Player& player) { player.vip.level = kRestingVipLevel; });
        logIn("veteran");
    }
    void open(FunctionId id) {
        // The icon may be on the bar that is folded away; the bar is switched only then, since
        // switching it when the icon shows would hide the icon.
        if (!sees(hudIcon(id)))
            switchBaseBar(*this);
        tap(hudIcon(id));
        run(0.5f);
    }
    devserver::Player onServer() const { return server.player("veteran"); }
    // Counts what reached the server, by operation, since shaking and waking share one request
    // type.
    size_t sent(MoneyTreeOp op) const {
        return std::ranges::count(server.received<protocol::MoneyTreeRequest>(), op, &protocol::MoneyTreeRequest::op);
    }
};

TEST_F(FortunesJourney, TheTreeIsShakenUntilItRestsHalfAnHourAndWokenForGold) {
    logInAsRestingVip();
    open(MoneyTree);
    waitFor<MoneyTreeLayer>();
    // Read before the first shake; all later counts are measured from it.
    const uint32_t shakes = playerState().getRemainMoneyTreeNormalCount();
    waitFor(caption(std::to_string(shakes) + "/50"));
    waitFor(caption("00:00"));
    screenshot("money-tree");

    const uint32_t money = playerState().getMoney();
    // Shakes until the client itself reports the rest, so the number of shakes is not fixed here.
    // Each pass waits for its own request to arrive, and the half second after it lets the reply
    // change the state that the loop's condition reads.
    while (MoneyTreeLayer::isCoolDownOK()) {
        const size_t before = sent(MoneyTreeOp::Shake);
        tap(picture("texture/other/money_tree.png"));
        waitUntil([&] { return sent(MoneyTreeOp::Shake) > before; }, "a shake");
        run(0.5f);
    }
    const size_t shaken = sent(MoneyTreeOp::Shake);
    ASSERT_GE(shaken, 3u);
    // Every request must have cost exactly one shake: from 50, three shakes leave 47, shown as
    // "47/50".
    EXPECT_EQ(playerState().getRemainMoneyTreeNormalCount(), shakes - shaken);
    waitFor(caption(std::to_string(shakes - shaken) + "/50"));
    EXPECT_GT(playerState().getMoney(), money);
    EXPECT_EQ(onServer().money, playerState().getMoney());
    screenshot("money-tree-resting");

    // Resting, the tree does not answer.
    tap(picture("texture/other/money_tree.png"));
    run(0.5f);
    EXPECT_EQ(sent(MoneyTreeOp::Shake), shaken);

    const uint32_t gold = playerState().getGold();
    // The price must be read while the tree rests, before it is paid.
    const int price = playerState().getClearMoneyTreeNormalCDCostGold();
    EXPECT_GE(price, 5);
    tap(picture("main_accelerate.png"));
    waitFor(caption(std::to_string(price)));
    screenshot("money-tree-wake");
    tap(caption("Cmn_OK"_key));
    waitForToast("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key);
    waitFor(caption("00:00"));
    EXPECT_EQ(playerState().getGold(), gold - price);
    EXPECT_EQ(onServer().gold, gold - price);
    EXPECT_TRUE(MoneyTreeLayer::isCoolDownOK());

    // With nothing left to wake, the button asks nothing.
    tap(picture("main_accelerate.png"));
    run(0.5f);
    // The one request is the paid waking above; a second would mean that the button had asked
    // again.
    EXPECT_EQ(sent(MoneyTreeOp::ClearCooldown), 1u);
}

TEST_F(FortunesJourney, AHighVipTreeNeverRests) {
    // The VIP is left as the veteran has it, which is what keeps the tree awake after a shake.
    logIn("veteran");
    open(MoneyTree);
    tap(picture("texture/other/money_tree.png"));
    waitUntil([&] { return server.received<protocol::MoneyTreeRequest>().size() == 1; }, "a shake");
    run(0.5f);
    // Zero is the server's value for no rest, so neither side has begun one.
    EXPECT_EQ(onServer().today.treeRestsUntil, 0);
    waitFor(caption("00:00"));
    EXPECT_TRUE(MoneyTreeLayer::isCoolDownOK());
}

TEST_F(FortunesJourney, WorshipCostsTwoGoldFirstAndTheNextOfferingMore) {
    logInAsRestingVip();
    open(Wealth);
    waitFor<WealthLayer>();
    // Searched only within the layer, since a caption as short as "2" may well stand elsewhere on
    // the screen.
    waitFor(caption("2").in(node<WealthLayer>()));
    // Read before the offering, as the gain is both shown on the screen and compared with the
    // money that arrives.
    const uint32_t gain = static_cast<uint32_t>(playerState().getWorshipObainMoney());
    waitFor(caption(std::to_string(gain)));
    screenshot("worship");

    const uint32_t gold = playerState().getGold(), money = playerState().getMoney();
    tap(caption("Wealth_Worship"_key));
    waitFor(caption("4").in(node<WealthLayer>()));
    EXPECT_EQ(playerState().getGold(), gold - 2);
    EXPECT_EQ(playerState().getMoney(), money + gain);
    EXPECT_EQ(onServer().today.worships, 1u);

    // The allowance of the VIP level spent, the button asks nothing more.
    playerState().baseInfo.worshipUsesToday = static_cast<uint32_t>(PlayerRules::getUseWealthCount(kRestingVipLevel));
    tap(caption("Wealth_Worship"_key));
    waitForToast("SvrMsgRspCode_ALCHEMY_Fail_CountLimit"_key);
    EXPECT_EQ(server.received<protocol::AlchemyRequest>().size(), 1u);
}

TEST_F(FortunesJourney, ThreeFreeDigsTurnUpStonesAndTheFourthIsRefused) {
    // Room for the stones.
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Clears every grid from index 12 on and keeps the first twelve. This edit and the VIP's
        // both land before the login.
        std::fill(player.bag.begin() + 12, player.bag.end(), devserver::Grid{});
    });
    logInAsRestingVip();
    open(TreasureHunt);
    // The class needs its namespace here, because the enumerator of the same name is in scope
    // through the using enum above.
    game::TreasureHunt& hunt = waitFor<game::TreasureHunt>();
    EXPECT_EQ(hunt.stonePositions().size(), 6u);
    waitFor(caption(format(text("Treasure_free"_key), 3)));
    // The first number is the price and the second the digs left: 2 gold and 10 now, 4 gold and 9
    // after one golden dig.
    waitFor(caption(format(text("Treasure_gold"_key), 2, 10)));
    screenshot("treasure-hunt");

    for (int dig = 1; dig <= TreasureDigs::kFreeDigs; ++dig) {
        tap(picture("texture/huntTreasure/silver_hammer.png"));
        // Waiting for the new count keeps the taps apart, so no dig starts before the last is
        // settled. With three free digs the caption goes 2, 1, 0.
        waitFor(caption(format(text("Treasure_free"_key), TreasureDigs::kFreeDigs - dig)));
        if (dig == 1) {
            waitFor(node<Sprite>([](const Sprite& icon) { return icon.tag() == game::TreasureHunt::kStoneTag; }));
            screenshot("treasure-hunt-stone");
        }
    }
    const auto digs = server.received<protocol::TreasureHuntRequest>();
    ASSERT_EQ(digs.size(), 3u);
    EXPECT_EQ(onServer().today.silverDigs, 3u);
    // The hunt's stone is read from the client after the digs and then looked for in the server's
    // bag.
    const int stone = TreasureDigs::getInstance().stoneId;
    EXPECT_TRUE(std::ranges::any_of(onServer().bag, [&](const devserver::Grid& grid) { return grid.itemId == stone; }));

    tap(picture("texture/huntTreasure/silver_hammer.png"));
    waitForToast("Treasure_freeOver"_key);
    // Still three: the fourth tap was answered by the client without asking the server.
    EXPECT_EQ(server.received<protocol::TreasureHuntRequest>().size(), 3u);

    const uint32_t gold = playerState().getGold();
    tap(picture("texture/huntTreasure/gold_hammer.png"));
    waitFor(caption(format(text("Treasure_gold"_key), 4, 9)));
    // The price shown before the dig is charged, not the 4 that the caption has moved on to.
    EXPECT_EQ(playerState().getGold(), gold - 2);

    tap(picture("main_close_0_normal.png"));
    waitForCity();
}

} // namespace
} // namespace support
