// What a player does in the hero's window: open it from the HUD, turn its carousel, train, and open the store.
#pragma once

#include "journeys/HudSteps.h"
#include "protocol/community/GrowthMessages.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/shop/store/StoreTradeLayer.h"

#include <algorithm>

namespace support {

/// From the HUD's Hero, with the base bar unfolded first when it is folded.
inline CharacterGrowingLayer& openCharacterWindow(Journey& journey) {
    if (!Journey::sees(hudIcon(FunctionId::Character)))
        switchBaseBar(journey);
    journey.tap(hudIcon(FunctionId::Character));
    journey.waitFor<CharacterGrowingLayer>();
    journey.run(0.5f);
    return journey.waitFor<CharacterGrowingLayer>();
}

inline void openCharacterWindowOn(Journey& journey, TextKey tab) {
    openCharacterWindow(journey);
    journey.tap(caption(tab).in(node<CharacterGrowingLayer>()).nth(0));
    journey.run(0.5f);
}

/// Across the character, to the next one or back to the one before.
inline void swipeToNextCharacter(Journey& journey, bool back = false) {
    const Vec2 right(245, 255), left(125, 255);
    journey.drag(back ? left : right, back ? right : left);
    journey.run(0.5f);
}

inline StoreTradeLayer& openStore(Journey& journey) {
    openCharacterWindow(journey);
    journey.tap(caption("Cmn_Store"_key));
    StoreTradeLayer& store = journey.waitFor<StoreTradeLayer>();
    journey.run(0.5f);
    return store;
}

/// The good that the store shows over a trade slot of the page, or kNoId.
inline int goodIn(StoreTradeLayer& store, int position) {
    const DataNode* item = store.tradeSlot(position)->GetBindedDataNode();
    return item ? item->GetDataObjectAs<PropsAdapter>()->getID() : kNoId;
}

/// With this seed, each of the stand-in's first three plain rolls lowers some attribute of the veteran's first pet.
inline constexpr uint32_t kLoweringSeed = 1;

inline Finder inTraining(Finder finder) {
    return finder.in(node<CharacterTrainNode>());
}

/// The changes that the training tab shows beside the totals.
inline void expectRollShown(const protocol::TrainValues& rolled) {
    for (const int32_t change : rolled)
        EXPECT_TRUE(Journey::sees(inTraining(caption(format(change > 0 ? "+%d" : "%d", change))))) << change;
}

/// Trains the veteran's first pet, which the carousel shows, in the plain way, and gives the roll, which must lower
/// something.
inline protocol::TrainValues trainToALoweringRoll(Journey& journey) {
    const size_t asked = journey.server.received<protocol::TrainAttributeRequest>().size();
    journey.tap(inTraining(caption("Cmn_Train"_key)));
    journey.waitFor(inTraining(caption("Cmn_Save"_key)));
    EXPECT_EQ(journey.server.received<protocol::TrainAttributeRequest>().size(), asked + 1);
    const protocol::TrainValues rolled = journey.server.player("veteran").pets.front().rolled;
    EXPECT_LT(std::ranges::min(rolled), 0) << "The seed no longer gives a lowering roll.";
    expectRollShown(rolled);
    // A reply frees the buttons on the next tick of the request lock.
    journey.run(0.3f);
    return rolled;
}

} // namespace support
