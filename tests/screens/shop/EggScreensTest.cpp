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
    receive(UpdateMoneyNotice{.gold = 80});
    receive(LuckyDrawReply{0, 3});
    EXPECT_EQ(state.getGold(), 80u);

    // An egg that is not there is a refusal too.
    smash(eggs, 0);
    receive(LuckyDrawReply{1, 7, LuckyDrawReply::Prize::Item, EggPrizes::kGold, 60});
    EXPECT_EQ(state.getGold(), 80u);
    EXPECT_EQ(eggs.state(), State::Idle);
    for (int egg = 0; egg < SmashEggsLayer::kEggs; ++egg)
        EXPECT_EQ(eggs.prize(egg).id, kNoId);
}

} // namespace
} // namespace game
