/*
 * Works the talisman screen with taps and drags, as the ready-made veteran, and compares what it
 * shows with the server's record of him. A drag that the client accepts goes out as a
 * TalismanOpRequest, and its result is awaited in the server's player before the slots are looked
 * at. Moves that the client turns down itself are told apart by an unchanged count of requests.
 * The steps of a test build on each other, since each leaves the bag as the next one needs it.
 */
#include "data/items/TalismanBag.h"
#include "devserver/features/PlayerSync.h"
#include "journeys/HudSteps.h"
#include "protocol/community/TalismanMessages.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/talisman/TalismanSmeltingLayer.h"
#include "ui/widgets/DataNode.h"

namespace support {
namespace {

using protocol::TalismanOpRequest;

class TalismanJourney : public Journey {
protected:
    // Expects the city with the base bar as it is after login, since it switches the bar to bring
    // up the icon. The reference is good only while the screen is open.
    TalismanLayer& openTalismans() {
        switchBaseBar(*this);
        tap(hudIcon(FunctionId::Talisman));
        TalismanLayer& screen = waitFor<TalismanLayer>();
        run(0.5f);
        return screen;
    }
    // With bag set the index names a grid of the bag, otherwise a slot for worn talismans. Both
    // count from 0.
    static Finder slot(TalismanLayer& screen, bool bag, int index) { return node(*screen.GetSlot(bag, index)); }
    // An empty slot still has its bound node, only hidden, so visibility is what tells a talisman
    // from an empty place.
    static bool showsItem(TalismanLayer& screen, bool bag, int index) {
        const DataNode* item = screen.GetSlot(bag, index)->GetBindedDataNode();
        return item->isVisible();
    }
    static int bagTalismans() { return TalismanBag::GetInstance().GetTalismanCountInBag(); }
    size_t requestsSent() { return server.received<TalismanOpRequest>().size(); }
};

TEST_F(TalismanJourney, SmeltedTalismansFlyIntoTheBagAndOneOfEachTypeIsWorn) {
    logIn("veteran");
    TalismanLayer& screen = openTalismans();
    screenshot("talisman");
    const int inBag = bagTalismans();

    tap(slot(screen, false, 0));
    waitFor(caption("Jade Flask").in(node<TalismanLayer>()));

    tap(caption("Cmn_Smelting"_key));
    waitFor<TalismanSmeltingLayer>();
    run(0.5f);
    screenshot("talisman-smelting");
    // The number of taps needed is not fixed, so it smelts until the slots are full. The limit of
    // 40 turns a smelter that never fills into a failure below instead of an endless loop.
    for (int tries = 0; tries < 40 && !TalismanBag::GetInstance().isSmeltingFull(); ++tries) {
        tap(caption("Cmn_SmeltingByMoney"_key));
        run(0.1f);
    }
    // Ends the test here if the slots are not full, because the counts below rely on exactly
    // kSlots talismans being picked.
    ASSERT_TRUE(TalismanBag::GetInstance().isSmeltingFull());
    tap(caption("Cmn_SmeltingByGold"_key));
    waitForToast("Cmn_SlotFull"_key);
    screenshot("talisman-smelting-full");

    tap(picture("talisman_auto_pick_hand.png"));
    run(0.9f);
    screenshot("talisman-pick-all-flight");
    // The bag's data must be complete already at this moment, whether or not the pictures have
    // landed.
    EXPECT_TRUE(TalismanBag::GetInstance().isSmeltingEmpty());
    EXPECT_EQ(bagTalismans(), inBag + TalismanSmeltingLayer::kSlots);
    tap(picture("talisman_icon.png"));
    waitGone(node<TalismanSmeltingLayer>());
    // The picked talismans fill the bag without gaps. As grids count from 0, the last one lies at
    // the new count minus one.
    EXPECT_TRUE(showsItem(screen, true, inBag + TalismanSmeltingLayer::kSlots - 1));

    // The bag holds a flask of the worn flask's type, then a fan.
    drag(slot(screen, true, 1), slot(screen, false, 1));
    // 301 is the fan. The server's record is awaited, as the move counts only once the server has
    // made it.
    waitUntil([&] { return server.player("veteran").talismans.equipped[1].itemId == 301; }, "the fan worn");
    tap(slot(screen, false, 1));
    waitFor(caption("Gale Fan").in(node<TalismanLayer>()));
    // The flask is still worn in slot 0, so its name may vanish only because the fan's took its
    // place.
    EXPECT_FALSE(sees(caption("Jade Flask").in(node<TalismanLayer>())));

    const size_t sent = requestsSent();
    // Slot 2 is not the flask's own, so the refusal comes from the type being worn already and not
    // from the slot being taken.
    drag(slot(screen, true, 0), slot(screen, false, 2));
    waitForToast("Cmn_AlreadyEquipedSameTypeTalisman"_key);
    EXPECT_TRUE(showsItem(screen, true, 0));
    // The client refuses by itself, without asking the server.
    EXPECT_EQ(requestsSent(), sent);
    screenshot("talisman-equipped");

    tap(picture("main_close_0_normal.png"));
    waitGone(node<TalismanLayer>());
}

TEST_F(TalismanJourney, TheIconComesAtLevelFiftyAndARefusedMoveShowsTheTalismanAgain) {
    // Edited before the login, so that he enters the game one level short of the icon.
    server.editPlayer("veteran", [](devserver::Player& player) { player.level = 49; });
    logIn("veteran");
    switchBaseBar(*this);
    EXPECT_FALSE(sees(hudIcon(FunctionId::Talisman)));
    server.withRealm([](devserver::Realm& realm) {
        devserver::Session& session = *realm.sessions(devserver::Service::Community).front();
        // The amounts grow by about a quarter each time: 1, 2, 3, 4, 6, 8, 11. The level is
        // reached in few steps without knowing the experience it takes, and the loop ends as soon
        // as he leaves 49.
        for (uint32_t amount = 1; session.player().level == 49; amount += amount / 4 + 1)
            devserver::grantExperience(session, amount);
    });
    run(4);
    screenshot("talisman-level-up");
    // The tutorial's page names the new function, then points at its icon.
    constexpr Vec2 kGround{400, 130};
    tap(kGround);
    waitFor(picture("main_guide_arrow.png").in(hudIcon(FunctionId::Talisman)));
    tap(kGround);
    tap(hudIcon(FunctionId::Talisman));
    TalismanLayer& screen = waitFor<TalismanLayer>();
    run(0.5f);

    EXPECT_FALSE(screen.GetSlot(false, 0)->IsLocked());
    tap(slot(screen, false, 1));
    // The tip is put together from two texts around the level that opens the slot, 55 for the
    // second one.
    waitForToast(text("XianJue_EquipSlotLockTipStart"_key) + "55" + text("XianJue_EquipSlotLockTipEnd"_key));

    // Only the next request is refused. The client words the answer 5 as a full bag, although grid
    // 6 is free.
    server.refuseNext(TalismanOpRequest::kId, 5);
    drag(slot(screen, true, 2), slot(screen, true, 6));
    waitForToast("Cmn_BagFull"_key);
    // The refused talisman must be visible again in the grid it was dragged from.
    EXPECT_TRUE(showsItem(screen, true, 2));
    screenshot("talisman-refused");

    run(1);
    drag(slot(screen, true, 2), slot(screen, true, 6));
    waitUntil([&] { return server.player("veteran").talismans.bag[6].itemId == 101; }, "the ring moved");
    EXPECT_TRUE(showsItem(screen, true, 6));
    EXPECT_FALSE(showsItem(screen, true, 2));

    // A swallow is asked first; Cancel sends nothing and puts out both lights.
    run(1);
    const size_t sent = requestsSent();
    drag(slot(screen, true, 0), slot(screen, true, 1));
    waitFor(caption("Cmn_ContinueConfirm"_key));
    screenshot("talisman-swallow");
    tap(caption("Cmn_CANCEL"_key));
    EXPECT_EQ(requestsSent(), sent);
    for (const int grid : {0, 1})
        EXPECT_FALSE(screen.GetSlot(true, grid)->GetHighLightNode()->isVisible()) << grid;
    run(1);
    drag(slot(screen, true, 0), slot(screen, true, 1));
    tap(caption("Cmn_OK"_key));
    // The talisman in grid 1 swallows the flask from grid 0. The double tap below relies on grid 0
    // being free now.
    waitUntil([&] { return server.player("veteran").talismans.bag[0].itemId == protocol::kNoItem; }, "the swallow");
    EXPECT_FALSE(showsItem(screen, true, 0));

    // A double tap takes the worn flask off into the first free grid.
    run(1);
    // The place is looked up once, and the short 0.05 keeps both taps close enough together to
    // count as a double tap.
    const Vec2 worn = locate(slot(screen, false, 0));
    tap(worn, 0.05f);
    tap(worn, 0.05f);
    // 203 is the worn flask. Grid 0, emptied by the swallow, is the first free one.
    waitUntil([&] { return server.player("veteran").talismans.bag[0].itemId == 203; }, "the flask taken off");
    EXPECT_TRUE(showsItem(screen, true, 0));
    EXPECT_FALSE(showsItem(screen, false, 0));
}

} // namespace
} // namespace support
