// The ready-made veteran as he comes, from a fresh state: every screen's main action works for him, and no
// tutorial of the new player's missions points at him any more.
#include "data/player/GamePlayNetController.h"
#include "journeys/BagSteps.h"
#include "journeys/QuestSteps.h"
#include "journeys/WorkshopSteps.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/items/bag/PropsBagModes.h"
#include "screens/items/workshop/EquipGemStoneComposeNode.h"

namespace support {
namespace {

// Five chipped rubies make one cut ruby. He has seven in the bag and three in the warehouse:
// enough for two fuses, but the second only once the three are fetched.
constexpr int kTamerIsla = 1005, kChippedRuby = 546, kCutRuby = 547;
/// Where the veteran keeps his chipped rubies.
constexpr int kRubiesInBag = 19, kRubiesInWarehouse = 10;

Finder pointer() {
    return picture("main_guide_arrow.png");
}

class VeteranJourney : public Journey {
protected:
    // Starts from the city. The panel belongs to the workshop's window, so the reference must not
    // be used after closeWorkshop().
    EquipGemStoneComposeNode& openFusing() {
        openWorkshop(*this);
        tap(tab(SubFunctionId::GemCompose));
        return waitFor<EquipGemStoneComposeNode>();
    }
    /// The bag's chipped rubies, dragged onto the panel, with the sure fuse ticked.
    void takeRubies(EquipGemStoneComposeNode& panel) {
        // Whole division turns the grid into its page: if a page had 16 slots, grid 19 would be on
        // page 1, the second one.
        tap(bagPage(kRubiesInBag / PropsBagLayer::kSlotsPerPage));
        drag(bagSlotOf<PropsBagModeBag>(kChippedRuby), node(panel));
        waitUntil([&] { return panel.GetCurrentGemStoneAdapter() != nullptr; }, "the rubies in the panel");
        // Looks for the unticked box, so the panel has to be fresh. A box ticked before would not
        // be found.
        tap(picture("main_check_box_0_off.png").in(node(panel)));
    }
    static bool composable(const EquipGemStoneComposeNode& panel) {
        return panel.childByTag(EquipGemStoneComposeNode::kMenu)
            ->childByTag<MenuItem>(EquipGemStoneComposeNode::kCompose)
            ->isEnabled();
    }
    // cutRubies is the number he must own afterwards, not the number made: 1 after the first fuse,
    // 2 after the second.
    void fuse(EquipGemStoneComposeNode& panel, uint32_t cutRubies) {
        tap(caption("Cmn_Compose"_key).in(node(panel)));
        waitUntil([&] { return countOf(server.player("veteran").bag, kCutRuby) == cutRubies; }, "a cut ruby made");
    }
    void closeWorkshop() {
        // The window holds more than one close button, and the one nearest to the top right corner
        // is its own.
        tap(picture("main_close_0_normal.png").in(node<EquipLayer>()).nearest(kDesignSize.at(anchor::kTopRight)));
        waitGone(node<EquipLayer>());
        run(0.5f);
    }
};

TEST_F(VeteranJourney, TheTamerRecruitsForHimWithNoTutorialPointing) {
    logIn("veteran");
    // Taken before the recruiting, so that the test does not depend on how many pets he comes
    // with.
    const size_t pets = server.player("veteran").pets.size();
    talkTo(*this, kTamerIsla);
    waitFor(caption("recruit"_key).in(node<MissionDialog>()));
    // Checked again after every step, since a tutorial could point at any of them. The half second
    // run before most checks gives a late arrow time to appear.
    EXPECT_FALSE(sees(pointer()));
    screenshot("veteran-tamer");
    tap(caption("recruit"_key).in(node<MissionDialog>()));
    waitFor<Recruit>();
    run(0.5f);
    EXPECT_FALSE(sees(pointer()));
    screenshot("veteran-recruit");

    tap(caption("Storm Owl").in(node<Recruit>()));
    waitFor(caption("recruitPetInfo"_key));
    EXPECT_FALSE(sees(pointer()));
    tap(caption("recruitInvite"_key));
    waitUntil([&] { return server.player("veteran").pets.size() == pets + 1; }, "the owl recruited");
    run(0.5f);
    EXPECT_FALSE(sees(pointer()));
    screenshot("veteran-recruited");

    // The line-up, which the new player is led to next, is his own affair too.
    tap(picture("main_close_0_normal.png").in(node<Recruit>()));
    waitGone(node<Recruit>());
    run(0.5f);
    switchBaseBar(*this);
    EXPECT_FALSE(sees(pointer()));
    tap(hudIcon(FunctionId::Formation));
    waitFor<Embattle>();
    run(0.5f);
    EXPECT_FALSE(sees(pointer()));
    screenshot("veteran-line-up");
}

TEST_F(VeteranJourney, AFuseLeavesRubiesInTheWarehouseThatTheBagMustFetchForTheSecond) {
    logIn("veteran");
    // A pointer and not a reference, because the second visit to the workshop has another panel.
    // It is stale from closeWorkshop() until openFusing() sets it again.
    auto* panel = &openFusing();
    takeRubies(*panel);
    ASSERT_TRUE(composable(*panel));
    // Seven in the bag cover the five needed, so nothing has to be fetched yet.
    EXPECT_FALSE(sees(caption(formatText("Cmn_GemStoneComposeFromBag"_key, 3))));
    screenshot("veteran-fuse-first");
    fuse(*panel, 1);

    // Five of five, counted with the warehouse, but the bag holds two: the panel says why it cannot fuse.
    waitFor(caption(formatText("Cmn_GemStoneComposeFromBag"_key, 3)).in(node(*panel)));
    // The hint's 3 is what the bag lacks: 5 needed less the 2 left of 7.
    EXPECT_FALSE(composable(*panel));
    screenshot("veteran-fuse-from-bag");
    tap(caption("Cmn_Compose"_key).in(node(*panel)));
    run(0.5f);
    // Still only the first fuse's request: the tap on the disabled button sent nothing.
    EXPECT_EQ(server.received<protocol::ItemMakeRequest>().size(), 1u);
    closeWorkshop();

    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Character));
    auto& window = waitFor<CharacterGrowingLayer>();
    run(0.5f);
    tap(caption("Cmn_Warehouse"_key));
    run(0.5f);
    // Dropped on the grid that holds the bag's two, the warehouse's three join them to make five.
    drag(gridOf(*this, *window.GetPropsWarehouseInModuleEquip(), kRubiesInWarehouse),
         gridOf(*this, *window.GetPropsBagInModuleEquip(), kRubiesInBag));
    waitUntil([&] { return countOf(server.player("veteran").bag, kChippedRuby) == 5; }, "the rubies in the bag");
    EXPECT_EQ(countOf(server.player("veteran").warehouse, kChippedRuby), 0u);
    tap(picture("main_close_0_normal.png")
            .in(node<CharacterGrowingLayer>())
            .nearest(kDesignSize.at(anchor::kTopRight)));
    waitGone(node<CharacterGrowingLayer>());
    // Puts the bar back as it was after login, which is how openFusing() found it the first time.
    switchBaseBar(*this);

    panel = &openFusing();
    takeRubies(*panel);
    EXPECT_TRUE(composable(*panel));
    // The hint's node stays in the panel and is only hidden, so its visibility is checked and not
    // its presence.
    EXPECT_FALSE(panel->childByTag(EquipGemStoneComposeNode::kFromBag)->isVisible());
    screenshot("veteran-fuse-second");
    fuse(*panel, 2);
    EXPECT_EQ(countOf(server.player("veteran").bag, kChippedRuby), 0u);
    // With the last chipped ruby spent, the panel has to let go of the stone it was showing.
    waitUntil([&] { return panel->GetCurrentGemStoneAdapter() == nullptr; }, "the panel emptied");
}

} // namespace
} // namespace support
