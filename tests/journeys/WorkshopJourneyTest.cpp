/*
 * Plays the equipment workshop as a player would, by taps, drags and double touches on the real
 * screens. Each test logs an account in, reaches the workshop from the HUD or from a lost battle,
 * and compares two views of the result: the nodes on the screen and the server's record of the
 * player. That record is also edited to set a scene: level, mission and VIP before the login,
 * money in the middle of a session so that the server refuses what the client lets through. Where
 * nothing is expected to happen, a test runs some time first and then checks that nothing did.
 */
#include "data/adapters/PropsEquipAdapter.h"
#include "journeys/CampaignSteps.h"
#include "journeys/QuestSteps.h"
#include "journeys/WorkshopSteps.h"
#include "screens/battle/results/StagePanels.h"
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"
#include "screens/items/bag/PropsBagModes.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/dialogs/CustomDialog.h"

namespace support {
namespace {

using WorkshopJourney = Journey;

/// A tutorial overlay of the workshop.
Finder guide(int id) {
    // The tag alone would also match other nodes with that number, so the overlay must hang under
    // the guides node of an EquipLayer. The parent is tested for null before its tag is read. The
    // id is captured by value because the finder outlives this call.
    return node<Node>([id](const Node& overlay) {
        const Node* guides = overlay.parent();
        return overlay.tag() == id && guides && guides->tag() == EquipLayer::kGuides &&
               dynamic_cast<const EquipLayer*>(guides->parent());
    });
}

constexpr int kMission = 120630;

TEST_F(WorkshopJourney, TheForgeOpensTheTabsInOneRowAndCompositionTakesTheBagInPlaceOfTheCharacter) {
    logIn("veteran");
    EquipLayer& workshop = openWorkshop(*this);
    EXPECT_EQ(workshop.module(), SubFunctionId::Strengthen);

    // Five tabs and the close button side by side along the top, inside the screen.
    std::vector<Rect> row;
    // The order of this list is the expected order from left to right, since the loop below
    // compares each box with the one before it.
    for (const SubFunctionId id : {SubFunctionId::Strengthen, SubFunctionId::Upgrade, SubFunctionId::Purification,
                                   SubFunctionId::GemMosaic, SubFunctionId::GemCompose})
        row.push_back(tab(id).find()->worldBox());
    // The picture lies inside the button, so the parent's box is the one measured. Added last, it
    // must stand to the right of all five tabs.
    row.push_back(picture("main_close_0_normal.png").find()->parent()->worldBox());
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_GE(row[i].x, 0);
        EXPECT_LE(row[i].right(), kDesignSize.width);
        EXPECT_LE(row[i].top(), kDesignSize.height);
        // The first box has no left neighbour. Edges may touch: a tab that ends at 200 and a next
        // one that starts at 200 pass.
        if (i > 0) {
            EXPECT_LE(row[i - 1].right(), row[i].x) << "item " << i;
        }
    }
    EXPECT_TRUE(waitFor<CharacterModeNormalLayer>().isShown());
    doubleTap(*this, wornSlot(kWeapon));
    EXPECT_NE(waitFor<EquipStrengthenNode>().GetStrengthenEquip(), nullptr);
    screenshot("workshop-strengthen");

    tap(tab(SubFunctionId::Upgrade));
    // The weapon arrives by a drag here and by a double touch in the module before, so both ways
    // in are used.
    drag(wornSlot(kWeapon), node<EquipUpgradeNode>());
    EXPECT_NE(waitFor<EquipUpgradeNode>().GetCurrentUpgradeEquipAdapter(), nullptr);
    screenshot("workshop-upgrade");

    tap(tab(SubFunctionId::GemCompose));
    // The checks below read the screen as it stands, so the switch of panels gets a moment to
    // finish first.
    run(0.3f);
    EXPECT_EQ(workshop.module(), SubFunctionId::GemCompose);
    EXPECT_FALSE(sees(node<CharacterModeNormalLayer>()));
    EXPECT_TRUE(sees(node<PropsBagModeBag>()));
    screenshot("workshop-compose");

    // Going back proves the swap in the other direction: the character returns and the bag leaves.
    tap(tab(SubFunctionId::GemMosaic));
    run(0.3f);
    EXPECT_TRUE(waitFor<CharacterModeNormalLayer>().isShown());
    EXPECT_FALSE(sees(node<PropsBagModeBag>()));

    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
}

TEST_F(WorkshopJourney, WornEquipmentReachesTheModuleByADropOnItOrADoubleTouch) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::Purification));
    auto& panel = waitFor<EquipPurificationNode>();
    const auto& hero = waitFor<CharacterModeNormalLayer>();
    // Without this, the last comparison could pass with two null pointers and prove nothing.
    ASSERT_NE(hero.GetEquipDataItem(kWeapon), nullptr);

    // A drop on the character panel itself misses the module and must leave it empty. This has to
    // come before the first successful drop, while empty can still be told from unchanged.
    drag(wornSlot(kHat), node<CharacterModeNormalLayer>());
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), nullptr);
    drag(wornSlot(kHat), node(panel));
    // The character panel's own piece, which the replies rewrite.
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), hero.GetEquipDataItem(kHat));

    // The hat is still in the module, so the double touch has to replace a piece and not just fill
    // an empty place.
    doubleTap(*this, wornSlot(kWeapon));
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), hero.GetEquipDataItem(kWeapon));
    screenshot("workshop-purification-weapon");
}

TEST_F(WorkshopJourney, TheStrengthenMissionIsLedStepByStepAndHandedIn) {
    // The tags of the guide overlays. The first three follow each other in the mission; kTab
    // stands outside that order and shows while another module is open.
    constexpr int kDrag = 1, kButton = 2, kClose = 3, kTab = 0;
    // The mission is put back before the login, so the client starts with it. It must also leave
    // the completed list, or the wait for the hand-in at the end would be over at once.
    server.editPlayer("veteran", [](devserver::Player& player) {
        std::erase(player.completedMissions, kMission);
        player.missions.push_back({.missionId = kMission});
    });
    logIn("veteran");
    // The HUD points at the Forge first.
    waitFor(picture("main_guide_arrow.png").in(hudIcon(FunctionId::Workshop)));
    EquipLayer& workshop = openWorkshop(*this);
    waitFor(guide(kDrag));
    screenshot("workshop-mission-drag");

    // Away from strengthening, the tab is pointed at; back on it, the drag waits for the next character's turn.
    tap(tab(SubFunctionId::Upgrade));
    waitFor(guide(kTab));
    EXPECT_FALSE(sees(guide(kDrag)));
    tap(tab(SubFunctionId::Strengthen));
    waitGone(guide(kTab));
    EXPECT_EQ(workshop.module(), SubFunctionId::Strengthen);
    // Gives a wrongly posted step time to appear; checked at once, its absence would mean little.
    run(0.5f);
    EXPECT_FALSE(sees(guide(kDrag))) << "a switch of module posts no step";
    const SlotNode* first = waitFor<CharacterModeNormalLayer>().GetFirstAvailableEquipSlotNode();
    ASSERT_NE(first, nullptr);
    // Read before the press, so the check further down needs only a rise by one and not a fixed
    // starting level.
    const int level = server.player("veteran").equipment.at(static_cast<size_t>(EquipType::Soul)).equip.strengthenLevel;
    // The panel hands out a const slot. The cast only lets the finder name that very node as the
    // start of the drag.
    drag(node(const_cast<SlotNode&>(*first)), node<EquipStrengthenNode>());
    waitFor(guide(kButton));
    EXPECT_FALSE(sees(guide(kDrag)));
    screenshot("workshop-mission-button");

    tap(caption("Cmn_Strengthen"_key).in(node<EquipStrengthenNode>()));
    // Waiting for this guide also orders the checks: the server's level is read once the press has
    // led to the next step.
    waitFor(guide(kClose));
    EXPECT_FALSE(sees(guide(kButton)));
    EXPECT_EQ(server.player("veteran").equipment.at(static_cast<size_t>(EquipType::Soul)).equip.strengthenLevel,
              level + 1);
    screenshot("workshop-mission-close");

    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
    tap(tracker());
    handInMission(*this, "A Keener Edge");
    // The hand-in takes effect on the server some time after the tap, so its record is polled.
    waitUntil([&] { return server.player("veteran").hasCompleted(kMission); }, "the hand-in");
}

TEST_F(WorkshopJourney, GemsGoFromTheBagsIntoTheHolesAndTheComposePanelAndOutAgain) {
    constexpr int kAmulet = 2, kCutTopaz = 551, kChippedRuby = 546, kBrightRuby = 548;
    // Asks the server afresh on each call, so that waitUntil can poll it. It returns the first two
    // holes, where -1 is an open hole without a gem.
    const auto amuletGems = [this] {
        const devserver::Player player = server.player("veteran");
        const auto& gems = player.equipment.at(static_cast<size_t>(EquipType::Amulet)).equip.gemIds;
        return std::vector<int32_t>(gems.begin(), gems.begin() + 2);
    };
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::GemMosaic));
    auto& mosaic = waitFor<EquipGemStoneMosaicNode>();
    doubleTap(*this, wornSlot(kAmulet));
    ASSERT_NE(mosaic.GetCurrentMosaicEquipAdapter(), nullptr);
    // The start of the chain that the test follows: {548, -1}, then {548, 551} with the topaz set,
    // then {-1, 551} with the ruby out.
    EXPECT_EQ(amuletGems(), (std::vector<int32_t>{kBrightRuby, -1}));

    // A touch on the open hole brings the gem bag over the character panel, which then takes no touch.
    tap(node(*mosaic.GetHoleSlotNode(1)));
    waitFor<PropsBagModeGemStoneMosaic>();
    screenshot("workshop-gem-bag");
    // The tutorial points at the topaz, right of it: a ruby fits no piece that holds a ruby already.
    constexpr int kGemDragGuide = 14;
    // The arrow's left edge should lie at the slot's right edge, give or take 15. For a slot
    // located at x 600 that is 639, so 624 to 654 passes.
    constexpr float kSlotHalfWidth = 39;
    const Rect arrow = waitFor(picture("main_guide_arrow.png").in(guide(kGemDragGuide))).worldBox();
    EXPECT_NEAR(arrow.x, locate(bagSlotOf<PropsBagModeGemStoneMosaic>(kCutTopaz)).x + kSlotHalfWidth, 15);
    // Meanwhile the character panel takes no touch.
    doubleTap(*this, wornSlot(kWeapon));
    // Had the panel taken the touch, the weapon would now be in the module. That the amulet is
    // still there shows the touch was blocked.
    EXPECT_EQ(mosaic.GetCurrentMosaicEquipAdapter()->location().serverIndex, static_cast<int>(EquipType::Amulet));
    // The gem is dropped on the slot of the piece, not on a hole, and must end up in the open
    // second hole.
    drag(bagSlotOf<PropsBagModeGemStoneMosaic>(kCutTopaz), node(mosaic.GetEquipSlotNode()));
    waitUntil([&] { return amuletGems() == std::vector<int32_t>{kBrightRuby, kCutTopaz}; }, "the topaz set");

    // A double touch on a filled hole, and OK, take its gem out.
    doubleTap(*this, node(*mosaic.GetHoleSlotNode(0)));
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return amuletGems() == std::vector<int32_t>{-1, kCutTopaz}; }, "the ruby out");
    // The workshop has a close button of its own with the same picture. The one nearest to the
    // mosaic panel belongs to the gem bag; the other would close the whole workshop.
    tap(picture("main_close_0_normal.png").in(node<EquipLayer>()).nearest(node(mosaic)));
    waitGone(node<PropsBagModeGemStoneMosaic>());

    // In the compose module, only gems can be picked up from the bag.
    tap(tab(SubFunctionId::GemCompose));
    auto& compose = waitFor<EquipGemStoneComposeNode>();
    constexpr Vec2 kSecondPageButton{755, 232};
    // The items looked for lie on the bag's second page, and a slot is found only by the item it
    // shows. The button is tapped by its place on the screen.
    tap(kSecondPageButton);
    // Reads the tint of the item's icon. White means untinted, as for a gem; an item that cannot
    // be picked up here has another colour. The finder matches only slots with a data node, so the
    // pointer used here is not null.
    const auto iconColour = [this](int itemId) {
        const auto& slot = static_cast<const SlotNode&>(waitFor(bagSlotOf<PropsBagModeBag>(itemId)));
        return slot.GetBindedDataNode()->childByTag(PropsDataNode::kIconTag)->color();
    };
    constexpr int kIronOre = 46;
    EXPECT_EQ(iconColour(kChippedRuby), kWhite);
    EXPECT_NE(iconColour(kIronOre), kWhite);
    drag(bagSlotOf<PropsBagModeBag>(kChippedRuby), node(compose));
    ASSERT_NE(compose.GetCurrentGemStoneAdapter(), nullptr);
    EXPECT_EQ(compose.GetCurrentGemStoneAdapter()->getID(), kChippedRuby);
    screenshot("workshop-compose-ruby");
}

TEST_F(WorkshopJourney, TheLosePanelsSuggestionOpensTheWorkshop) {
    logIn("newcomer");
    openChapterMap(*this);
    enterDungeon(*this, kHeroMapId);
    tap(enemy(3));
    // The battle has to be fought to its end before the panel comes, hence the longer patience.
    waitFor<LosePanel>(kBattlePatience);
    tap(picture("main_function_equip.png").in(node<LosePanel>()));
    // The layer names strengthening as its module even while the level locks it, so only the
    // missing node below tells that nothing is open.
    EXPECT_EQ(waitFor<EquipLayer>().module(), SubFunctionId::Strengthen);
    run(0.5f);
    // Below the level of strengthening, every tab is locked and no module is shown.
    EXPECT_TRUE(sees(picture("main_lock_off.png").in(tab(SubFunctionId::Strengthen))));
    EXPECT_FALSE(sees(node<EquipStrengthenNode>()));
    screenshot("workshop-from-lose-panel");
}

TEST_F(WorkshopJourney, EachModuleBelowItsLevelTellsTheLevelAndKeepsTheModuleShown) {
    // 17 lies below every level in the table, the lowest being 18, while strengthening is already
    // open.
    server.editPlayer("veteran", [](devserver::Player& player) { player.level = 17; });
    logIn("veteran");
    EquipLayer& workshop = openWorkshop(*this);
    const std::pair<SubFunctionId, int> locked[] = {
        {SubFunctionId::Upgrade, 20},
        {SubFunctionId::Purification, 27},
        {SubFunctionId::GemMosaic, 18},
        {SubFunctionId::GemCompose, 30},
    };
    for (const auto& [id, level] : locked) {
        EXPECT_TRUE(sees(picture("main_lock_off.png").in(tab(id))));
        tap(tab(id));
        // The toast is the level followed by the hint, so the upgrade's begins with "20".
        waitForToast(std::to_string(level) + text("Cmn_FunctionActiveLevelHint"_key));
        EXPECT_EQ(workshop.module(), SubFunctionId::Strengthen);
        // The module alone would not reveal a refused tab that stayed flipped by the tap, so the
        // toggle's own state is checked as well.
        EXPECT_EQ(static_cast<MenuToggle&>(*tab(id).find()).selectedIndex(), 0);
        if (id == SubFunctionId::Upgrade)
            screenshot("workshop-locked");
    }
    EXPECT_FALSE(sees(picture("main_lock_off.png").in(tab(SubFunctionId::Strengthen))));
    // The tab of the module on show takes no press, though it carries no lock.
    EXPECT_FALSE(static_cast<MenuToggle&>(*tab(SubFunctionId::Strengthen).find()).isEnabled());
}

TEST_F(WorkshopJourney, EveryRefusalLeavesTheScreenUsable) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.vip = {}; });
    logIn("veteran");
    openWorkshop(*this);
    doubleTap(*this, wornSlot(kWeapon));
    const auto weaponLevel = [this] {
        return server.player("veteran").equipment.at(static_cast<size_t>(EquipType::Weapon)).equip.strengthenLevel;
    };
    // Changes the server's record in the middle of the session. This is how a press can pass the
    // client's own checks and still be refused by the server.
    const auto setMoney = [this](uint32_t money) {
        server.editPlayer("veteran", [money](devserver::Player& player) { player.money = money; });
    };
    const int level = weaponLevel();
    // A finder is a search and not a node, so this one serves for both presses below.
    const Finder strengthen = caption("Cmn_Strengthen"_key).in(node<EquipStrengthenNode>());

    // Without VIP the client refuses; when the money has gone, the server does, and no effect plays.
    tap(caption("VIP_OneStepStrengthFull"_key));
    waitForToast(formatText("VIP_NoPowerTip"_key, 1));
    setMoney(0);
    tap(strengthen);
    // A refusal gives this test no event to wait for, so it leaves enough time for a banner or a
    // new level to turn up.
    run(1.5f);
    EXPECT_EQ(weaponLevel(), level);
    EXPECT_FALSE(sees(effect()));
    setMoney(5'000'000);
    tap(strengthen);
    waitFor(effect());
    // One level above the start after two presses: the refused one added nothing, not even late.
    EXPECT_EQ(weaponLevel(), level + 1);

    // A refused upgrade is told, and the tabs and the next module answer.
    tap(tab(SubFunctionId::Upgrade));
    drag(wornSlot(kWeapon), node<EquipUpgradeNode>());
    setMoney(0);
    tap(caption("Cmn_Upgrade"_key).in(node<EquipUpgradeNode>()));
    tap(caption("Cmn_EquipeUpgrages_ButtonTip"_key).in(node<CustomDialog>()));
    waitForToast("Item Make");
    screenshot("workshop-upgrade-refused");
    // After the refusal, the server's record and the client's piece must still name the same item.
    EXPECT_EQ(server.player("veteran").equipment.at(static_cast<size_t>(EquipType::Weapon)).itemId,
              waitFor<CharacterModeNormalLayer>().GetEquipDataItem(kWeapon)->getID());
    tap(tab(SubFunctionId::Purification));
    drag(wornSlot(kHat), node<EquipPurificationNode>());
    EXPECT_NE(waitFor<EquipPurificationNode>().GetCurrentPurificationEquip(), nullptr);
    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
}

} // namespace
} // namespace support
