/*
 * Plays the egg screen with taps and server answers, and checks the gold, the state and the prize.
 * A round goes from Idle to Picking on the start button, to Smashed on an egg, and back to Idle on
 * a refusal or once the prize has been shown. The price of 25 gold is taken at the smash, before
 * the answer, so a refusal has to settle it.
 */
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/eggs/SmashEggsLayer.h"

namespace game {
namespace {

using namespace protocol;
using State = SmashEggsLayer::State;

class EggScreens : public BagFixture {
protected:
    SmashEggsLayer& openEggs() {
        auto eggs = scene().addChild(make<SmashEggsLayer>());
        step();
        return *eggs;
    }
    void smash(SmashEggsLayer& eggs, int egg) {
        tap(eggs.button(SmashEggsLayer::kStart).worldBox().centre());
        ASSERT_EQ(eggs.state(), State::Picking);
        tap(eggs.egg(egg).worldBox().centre());
        ASSERT_EQ(eggs.state(), State::Smashed);
    }
};

TEST_F(EggScreens, ARefusedDrawGivesTheGoldBackUnlessTheServerHasToldTheBalance) {
    state.baseInfo.gold = 100;
    SmashEggsLayer& eggs = openEggs();
    smash(eggs, 1);
    EXPECT_EQ(state.getGold(), 75u);
    receive(LuckyDrawReply{-2, 1});
    EXPECT_EQ(state.getGold(), 100u);
    EXPECT_EQ(eggs.state(), State::Idle);
    EXPECT_EQ(eggs.prize(1).id, kNoId);
    EXPECT_TRUE(eggs.button(SmashEggsLayer::kStart).isEnabled());

    smash(eggs, 3);
    // The notice replaces the 75 left after the price with 80, so the refusal that follows must
    // not add 25 and make 105.
    receive(UpdateMoneyNotice{.gold = 80});
    receive(LuckyDrawReply{0, 3});
    EXPECT_EQ(state.getGold(), 80u);

    // An egg that is not there is a refusal too.
    smash(eggs, 0);
    // Egg 7 is out of range, so the price comes back and the 60 gold of the prize is not added:
    // 80, then 55, then 80 again.
    receive(LuckyDrawReply{1, 7, LuckyDrawReply::Prize::Item, EggPrizes::kGold, 60});
    EXPECT_EQ(state.getGold(), 80u);
    EXPECT_EQ(eggs.state(), State::Idle);
    for (int egg = 0; egg < SmashEggsLayer::kEggs; ++egg)
        EXPECT_EQ(eggs.prize(egg).id, kNoId);
}

TEST_F(EggScreens, TheServersPrizeCountsOnlyMoneyInTenThousands) {
    struct Case {
        int id;
        uint32_t count;
        std::string shown;
    };
    state.baseInfo.gold = 1000;
    SmashEggsLayer& eggs = openEggs();
    // 500000 money is cut to x50 and the word for ten thousand, 9999 is just below that step, and
    // 20000 gold stays written out.
    for (const Case& c : {Case{EggPrizes::kMoney, 500000, "x50" + text("Cmn_NumWan"_key)},
                          Case{EggPrizes::kMoney, 9999, "x9999"}, Case{EggPrizes::kGold, 20000, "x20000"},
                          Case{EggPrizes::kPrestige, 30000, "x30000"}, Case{EggPrizes::kElixir, 12000, "x12000"}}) {
        SCOPED_TRACE(c.shown);
        smash(eggs, 2);
        receive(LuckyDrawReply{kSuccess, 2, LuckyDrawReply::Prize::Item, c.id, c.count});
        const auto* count =
            eggs.childByTag(SmashEggsLayer::kPrizes)->childByTag<TextViewFT>(SmashEggsLayer::kFirstCount + 2);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->GetText(), c.shown);
        // The next smash has to start from Idle, which returns only after the prize has been up
        // for a while.
        run(2.1f);
        ASSERT_EQ(eggs.state(), State::Idle);
    }
}

} // namespace
} // namespace game
