/*
 * Plays the egg screen through the HUD icon against the dev server, once with a paid draw and once
 * with a refused one. Both tests go the same way: open the screen, press start, wait until the
 * eggs can be picked, then tap one. A prize counts as won only when the screen, the client's
 * balance and the server's own record of the veteran agree. The server's record is therefore
 * copied before the egg is tapped, and the gain is measured against that copy.
 */
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/EggPrizes.h"
#include "journeys/HudSteps.h"
#include "protocol/community/RewardMessages.h"
#include "screens/shop/eggs/SmashEggsHelpLayer.h"
#include "screens/shop/eggs/SmashEggsLayer.h"

#include <set>

namespace support {
namespace {

using game::SmashEggsHelpLayer;
using game::SmashEggsLayer;
namespace EggPrizes = game::EggPrizes;

struct EggsJourney : Journey {
    SmashEggsLayer& openEggs() {
        tap(hudIcon(FunctionId::SmashEggs));
        SmashEggsLayer& eggs = waitFor<SmashEggsLayer>();
        run(0.5f);
        return eggs;
    }
    // Returns only once the state is Picking, so that a caller may tap an egg straight away. It
    // serves the second draw of a journey as well as the first.
    void start(SmashEggsLayer& eggs) {
        tap(node(eggs.button(SmashEggsLayer::kStart)));
        waitUntil([&] { return eggs.state() == SmashEggsLayer::State::Picking; }, "the hopping eggs");
        run(0.3f);
    }
    // Adds up every grid with this item, since the same item may lie in several: grids of 5 and 3
    // count as 8.
    static uint32_t inBag(const devserver::Player& player, int itemId) {
        uint32_t count = 0;
        for (const auto& grid : player.bag)
            count += grid.itemId == itemId ? grid.count : 0;
        return count;
    }
    /// By the server, to the veteran as he was before the draw.
    bool hasBeenGiven(const EggPrizes::Prize& prize, const devserver::Player& before) const {
        const devserver::Player now = server.player("veteran");
        // Money and items must match exactly; a prize of 3 for an item held 4 times must leave 7.
        if (prize.id == EggPrizes::kMoney)
            return now.money == before.money + prize.count;
        // Gold is not judged here because the draw's own cost changes it too. The caller checks
        // cost and prize in one sum.
        if (prize.id == EggPrizes::kGold)
            return true;
        // One pet more, and exactly one of the prize's kind. This holds only for a veteran who had
        // no pet of that kind before the draw.
        if (prize.type == EggPrizes::PrizeType::Pet)
            return now.pets.size() == before.pets.size() + 1 &&
                   std::ranges::count(now.pets, prize.id, &devserver::Pet::libId) == 1;
        return inBag(now, prize.id) == inBag(before, prize.id) + prize.count;
    }

    /// The prize's picture on egg i, or on any egg.
    static bool prizeShown(std::optional<int> egg = std::nullopt) {
        return sees(node<Node>([egg](const Node& shown) {
            // Icons are tagged in a row from kFirstIcon, one for each of five eggs, so egg 2 has
            // kFirstIcon + 2. The parent's tag is checked as well, since a tag alone may recur
            // elsewhere in the scene.
            const int first = SmashEggsLayer::kFirstIcon;
            return shown.parent() && shown.parent()->tag() == SmashEggsLayer::kPrizes &&
                   (egg ? shown.tag() == first + *egg : shown.tag() >= first && shown.tag() < first + 5);
        }));
    }
};

TEST_F(EggsJourney, ASmashedEggShowsTheServersPrizeAndTheOthersFourOtherKinds) {
    logIn("veteran");
    SmashEggsLayer& eggs = openEggs();
    screenshot("eggs");
    start(eggs);
    // Must be taken before the egg is tapped: afterwards the server's player may already hold the
    // prize.
    const devserver::Player before = server.player("veteran");
    const uint32_t gold = before.gold;
    tap(node(eggs.egg(2)));
    waitUntil([&] { return eggs.prize(2).id != game::kNoId; }, "the prize");
    const EggPrizes::Prize won = eggs.prize(2);
    // The draw may pay out gold itself. With 1000 gold, a cost of 25 and a prize of 10, both
    // balances must settle at 985; with another kind of prize, at 975.
    const uint32_t goldWon = won.id == EggPrizes::kGold ? won.count : 0;
    waitUntil([&] { return hasBeenGiven(won, before); }, "the prize given");
    waitUntil([&] { return server.player("veteran").gold == gold - EggPrizes::kDrawGold + goldWon; }, "25 gold");
    waitUntil([&] { return playerState().getGold() == gold - EggPrizes::kDrawGold + goldWon; }, "the balance");
    EXPECT_TRUE(prizeShown(2));
    EXPECT_FALSE(prizeShown(0)) << "the other eggs wait";
    // Time passes and egg 0 must still be shut: the other prizes may not show together with the
    // won one.
    run(1.5f);
    EXPECT_FALSE(prizeShown(0));
    screenshot("eggs-smashed");

    waitUntil([&] { return eggs.state() == SmashEggsLayer::State::Idle; }, "the other eggs", 3);
    const auto& tables = game::DataTools::getInstance().tables();
    std::set<int> kinds;
    for (int i = 0; i < SmashEggsLayer::kEggs; ++i) {
        const auto kind = EggPrizes::categoryOf(eggs.prize(i), tables);
        // Stops the test here, because the kind is dereferenced on the next line.
        ASSERT_TRUE(kind) << "egg " << i;
        kinds.insert(*kind);
        EXPECT_FALSE(eggs.egg(i).isEnabled());
        EXPECT_TRUE(prizeShown(i));
    }
    // A set drops duplicates, so five kinds from five eggs means that no two eggs show the same
    // one.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_TRUE(eggs.button(SmashEggsLayer::kStart).isEnabled());
    screenshot("eggs-all-open");

    tap(node(eggs.button(SmashEggsLayer::kHelpButton)));
    const SmashEggsHelpLayer& help = waitFor<SmashEggsHelpLayer>();
    EXPECT_EQ(help.sample(2).id, EggPrizes::kGold);
    screenshot("eggs-help");
    tap(Vec2(400, 450));
    waitGone(node<SmashEggsHelpLayer>());
}

TEST_F(EggsJourney, ARefusedDrawShowsNoPrizeAndCostsNothing) {
    logIn("veteran");
    SmashEggsLayer& eggs = openEggs();
    start(eggs);
    const uint32_t gold = playerState().getGold();
    // Set before the tap, as it applies to the next draw request that the server gets.
    server.refuseNext(protocol::LuckyDrawRequest::kId, -2);
    tap(node(eggs.egg(4)));
    waitForToast("Cmn_RewardDataNotFound"_key);
    EXPECT_EQ(eggs.state(), SmashEggsLayer::State::Idle);
    EXPECT_EQ(playerState().getGold(), gold);
    EXPECT_EQ(server.player("veteran").gold, gold);
    // A prize that turned up late, after the toast, would be caught here.
    run(2.5f);
    EXPECT_FALSE(prizeShown());
    EXPECT_TRUE(eggs.button(SmashEggsLayer::kStart).isEnabled());

    // The draw starts again and this time pays out.
    start(eggs);
    tap(node(eggs.egg(4)));
    waitUntil([&] { return eggs.prize(4).id != game::kNoId; }, "the prize");
    // Leaves as soon as the prize is known, without waiting for the state to be Idle, so the
    // screen must also close in the middle of a draw.
    tap(node(eggs.button(SmashEggsLayer::kClose)));
    waitGone(node<SmashEggsLayer>());
}

} // namespace
} // namespace support
