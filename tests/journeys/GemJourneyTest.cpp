#include "data/adapters/PropsKinds.h"
#include "data/rules/WorkshopTables.h"
#include "journeys/BagSteps.h"
#include "journeys/WorkshopSteps.h"
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"
#include "screens/items/bag/PropsBagModes.h"

namespace support {
namespace {

using GemJourney = Journey;

/// The veteran's amulet has a bright ruby in the first of its two open holes, and can have a third.
constexpr int kAmulet = 2, kAmuletGrid = static_cast<int>(EquipType::Amulet);
// The amulet already has a ruby, so the chipped ruby is a gem of a kind it holds and the cut topaz
// one of a kind it lacks. Chipped rubies fuse into cut ones.
constexpr int kChippedRuby = 546, kCutRuby = 547, kCutTopaz = 551;

// The type is tested along with the index, so a slot of another type with the same index does not
// match. Holes count from 0: hole(1) is the amulet's second.
Finder hole(int index) {
    return node<SlotNode>([index](const SlotNode& slot) {
               return slot.GetSlotType() == EquipGemStoneMosaicNode::kHoleSlotType && slot.GetSlotIndex() == index;
           })
        .in(node<EquipGemStoneMosaicNode>());
}

int gemOfAmulet(const devserver::Player& player, int hole) {
    return player.equipment[kAmuletGrid].equip.gemIds[static_cast<size_t>(hole)];
}

TEST_F(GemJourney, AHoleIsOpenedAGemSetAnotherOfItsKindRefusedHereAndTheGemTakenOutAgain) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::GemMosaic));
    auto& panel = waitFor<EquipGemStoneMosaicNode>();
    doubleTap(*this, wornSlot(kAmulet));
    waitUntil([&] { return panel.GetCurrentMosaicEquipAdapter() != nullptr; }, "the amulet in the panel");
    screenshot("workshop-mosaic");

    // The third hole costs what two open holes make the next one cost.
    tap(caption("Cmn_GemStoneMakeHole"_key));
    waitFor(caption(formatText("Cmn_GemStoneMakeHoleDesc"_key, WorkshopTables::holePrice(2))));
    screenshot("workshop-mosaic-open-hole");
    const uint32_t gold = server.player("veteran").gold;
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return !panel.GetHoleSlotNode(2)->IsLocked(); }, "the third hole open");
    EXPECT_EQ(server.player("veteran").gold, gold - WorkshopTables::holePrice(2));
    EXPECT_EQ(server.player("veteran").equipment[kAmuletGrid].equip.holeCount, 3u);

    tap(hole(1));
    waitFor<PropsBagModeGemStoneMosaic>();
    run(0.5f);
    screenshot("workshop-mosaic-gem-bag");
    // The kind decides and not the id: 546 is refused because 548, another ruby, sits in hole 0.
    // The refusal must leave hole 1 empty.
    drag(bagSlotOf<PropsBagModeGemStoneMosaic>(kChippedRuby), hole(1));
    waitForToast("EquipMosaic_Fail_AlreadyHaveSameType"_key);
    EXPECT_EQ(gemOfAmulet(server.player("veteran"), 1), protocol::kNoItem);

    drag(bagSlotOf<PropsBagModeGemStoneMosaic>(kCutTopaz), hole(1));
    waitForToast("Cmn_MosaicOn_Success"_key);
    EXPECT_EQ(gemOfAmulet(server.player("veteran"), 1), kCutTopaz);
    waitFor(bagSlotOf<EquipGemStoneMosaicNode>(kCutTopaz));
    // The bag began with two of them: 2 - 1 = 1 now, and 1 + 1 = 2 after the gem is taken out.
    EXPECT_EQ(countOf(server.player("veteran").bag, kCutTopaz), 1u);
    run(0.5f);
    screenshot("workshop-mosaic-set");

    run(1);
    doubleTap(*this, hole(1));
    waitFor(caption("Cmn_GemStoneMosaicOff"_key));
    screenshot("workshop-mosaic-take-out");
    tap(caption("Cmn_OK"_key));
    waitForToast("Cmn_MosaicOff_Success"_key);
    EXPECT_EQ(gemOfAmulet(server.player("veteran"), 1), protocol::kNoItem);
    EXPECT_EQ(countOf(server.player("veteran").bag, kCutTopaz), 2u);
    waitGone(bagSlotOf<EquipGemStoneMosaicNode>(kCutTopaz));
    EXPECT_EQ(gemOfAmulet(server.player("veteran"), 0), 548) << "the other gem stays";
}

TEST_F(GemJourney, SevenRubiesInTheBagAndThreeInTheWarehouseFuseTwiceWithTheSlider) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::GemCompose));
    auto& panel = waitFor<EquipGemStoneComposeNode>();
    // The chipped rubies are looked for on this page and the cut ones later on page 0, so the page
    // is turned before each look.
    tap(bagPage(1));
    drag(bagSlotOf<PropsBagModeBag>(kChippedRuby), node(panel));
    waitUntil([&] { return panel.GetCurrentGemStoneAdapter() != nullptr; }, "the rubies in the panel");
    // Seven and three make ten rubies, and two fusions use them up, so each takes five. The bag
    // alone would allow only one, as 7 / 5 gives 1.
    EXPECT_EQ(panel.GetMaxAmount(), 2);

    const Node& track = *panel.childByTag(EquipGemStoneComposeNode::kTrack);
    // The thumb's centre can go half the track's width less half its own to either side of the
    // middle, so this drag runs from one end of the slider to the other.
    const float reach =
        track.contentSize().width / 2 - panel.childByTag(EquipGemStoneComposeNode::kThumb)->contentSize().width / 2;
    const Vec2 middle = panel.toWorld(track.position());
    drag(middle - Vec2(reach, 0), middle + Vec2(reach, 0));
    EXPECT_EQ(panel.GetAmount(), 2);
    // The price is for one fusion. The caption has to name the sum for both, and the gold must
    // fall by that same sum once the box is ticked.
    const int sure = WorkshopTables::sureComposeGold(kCutRuby, 1);
    waitFor(caption(formatText("Cmn_GemStoneComposeCheckBoxText"_key, 2 * sure)));
    tap(picture("main_check_box_0_off.png").in(node(panel)));
    EXPECT_TRUE(sees(picture("main_check_box_0_on.png").in(node(panel))));
    screenshot("workshop-compose-two");

    const uint32_t gold = server.player("veteran").gold;
    tap(caption("Cmn_Compose"_key).in(node(panel)));
    waitUntil([&] { return countOf(server.player("veteran").bag, kCutRuby) == 2; }, "two cut rubies");
    EXPECT_EQ(countOf(server.player("veteran").bag, kChippedRuby), 0u);
    EXPECT_EQ(countOf(server.player("veteran").warehouse, kChippedRuby), 0u);
    EXPECT_EQ(server.player("veteran").gold, gold - 2 * sure);
    waitUntil([&] { return panel.GetCurrentGemStoneAdapter() == nullptr; }, "the panel emptied");
    tap(bagPage(0));
    waitFor(bagSlotOf<PropsBagModeBag>(kCutRuby));
    screenshot("workshop-compose-done");
}

} // namespace
} // namespace support
