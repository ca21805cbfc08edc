/*
 * Drives the workshop's strengthen and upgrade panels in a test scene and checks what they show
 * and what they send. The fixture first fills the shared game state, the bag and the warehouse,
 * then builds equipment adapters over the worn pieces; a test places a panel, hands it one of
 * those adapters and taps its buttons. Outgoing requests are read from the record of sent
 * messages, while server answers are fed in through receive and looked at after the scene has run
 * on. Dialogs and toasts live under the global toast node instead of the scene, so the lookups
 * search there too. The upgrade tests add a higher player level and a stock of recipe materials.
 */
#include "data/adapters/PropsEquipAdapter.h"
#include "data/items/ItemBags.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "features/character/CharacterSlots.h"
#include "features/hub/NotifyObjects.h"
#include "net/time/GameClock.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/items/workshop/EquipStrengthenNode.h"
#include "screens/items/workshop/EquipUpgradeNode.h"
#include "support/Styles.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/text/Font.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/DataNode.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// Also the id that requests made for the pet must carry, so it has to differ from the 0 and -1
// that stand for the player.
constexpr int kPetDbId = 501;

// Pairs the words with the failure colour, so one comparison with the toasts taken checks both.
support::ShownText failure(std::string words) {
    return {std::move(words), MutiToastDisplayController::findColor(ToastKind::Failure)};
}
/// Starlit and Royal Glaive: the Royal one ends the chain. Then the materials of its recipe.
constexpr int kStarlitGlaive = 1004, kRoyalGlaive = 1005, kPlan = 198, kFlux = 209, kStarOre = 48;
// The same weapon goes by two numbers. In the adapter list it is position 1 for player and pet
// alike, but the player wears it in grid 12, while the pet's grid is the position itself. Requests
// carry the grid.
constexpr int kWeaponPosition = 1, kWeaponGrid = 12;
/// Where the workshop puts a module, by its centre.
constexpr Vec2 kModulePlace{800 - 195 - 15, 215};
constexpr Size kPanelSize{390, 400};

using support::findShownLabel;

/// A player of level 30 with a Starlit Glaive at strengthen level 12, and a pet with a Starlit Glaive too.
class WorkshopPanels : public ScreenFixture {
protected:
    // Runs before each test body, so a test starts from these amounts and changes only what it is
    // about. The weapons are put on before the adapters are built over the characters.
    WorkshopPanels() {
        TextResource::getInstance().loadBufferName();
        state.getCharacterPlayer()->setAttribInfo({.nickname = "Aldric", .dbId = kPlayerId, .level = 30});
        state.flushCharacterAttrib(kPlayerSlot);
        state.addCharacter(0, kPetDbId);
        state.getCharacterPet(0)->attrib = {.name = "Brindle", .dbId = kPetDbId, .level = 30};
        state.flushCharacterAttrib(0);
        wear(*state.getCharacterPlayer(), kWeaponGrid, 12);
        wear(*state.getCharacterPet(0), kWeaponPosition, 3);
        state.baseInfo.money = 2'000'000;
        state.baseInfo.gold = 5000;
        state.vip = {.level = 6, .expiry = {20360101}};
        // The VIP expiry above lies years after this day, so the VIP is running by default. The
        // VIP test uses an expiry one day before it; moving the clock means moving that expiry as
        // well.
        CGameClock::sharedGameClock().SetServerTime({20261229, 1200});
        for (ItemStore* store : {static_cast<ItemStore*>(&bag), static_cast<ItemStore*>(&warehouse)})
            store->setUnlockCount(ItemStore::kUnlockedAtFirst);
        // Bag and warehouse are shared objects that outlive a test, so the grids are blanked one
        // by one. Materials left over from an earlier test would otherwise count towards a recipe.
        for (int index = 0; index < kItemGridCount; ++index) {
            bag.updatePropsDataByIndex(index, SCommunityEquipGridInfo{});
            warehouse.updateDataItemByIndex(index, SCommunityEquipGridInfo{});
        }
        // The list holds the player's positions first and the pet's after them, which is what the
        // two lookups below rely on.
        adapters = CharacterSlots::equipmentAdapters(state);
        scene();
    }
    // An open dialog hangs under the global toast node and does not go away with the scene, so it
    // is closed here before the next test looks for one.
    ~WorkshopPanels() override { CustomDialog::close(); }

    // Overwrites the grid with a fresh Starlit Glaive, so a second call also undoes changes made
    // to the piece before. Quality is fixed at 4, on which the keep-level price of 50 in the
    // upgrade tests depends; a strengthened value of 0 gives a plain piece.
    static void wear(GameCharacter& character, int grid, uint16_t strengthened) {
        SCommunityEquipGridInfo weapon{kStarlitGlaive, 1, {}};
        weapon.equip.strengthenLevel = strengthened;
        weapon.equip.quality = 4;
        character.SetEquip(grid, weapon);
    }
    PropsEquipAdapter* playersWeapon() const { return adapters[kWeaponPosition].get(); }
    // Skips the player's block of kEquipPositions entries, then takes the same position within the
    // pet's block.
    PropsEquipAdapter* petsWeapon() const { return adapters[CharacterSlots::kEquipPositions + kWeaponPosition].get(); }

    // Steps the scene once, so the panel has been through a frame before it is read or tapped.
    // Panels land on the same spot, so two shown together cover each other.
    template <class T>
    Ptr<T> show() {
        auto panel = scene().place(make<T>(-52, kPanelSize), kModulePlace);
        step();
        return panel;
    }

    // Searches the scene and then the global toast node, so a false result means the words are
    // shown in neither. A panel left in the scene by an earlier round can satisfy it too.
    bool sees(std::string_view words) {
        for (const Node* layer :
             {static_cast<const Node*>(&scene()), static_cast<const Node*>(&globalUi().getGlobalToastNode())})
            if (findShownLabel(*layer, words))
                return true;
        return false;
    }
    // A menu and the item inside it share one tag, hence the double lookup. The run afterwards
    // gives the tap time to take effect, such as opening a dialog, before the test goes on.
    void press(const Node& panel, int menu) {
        tap(panel.childByTag(menu)->childByTag(menu)->worldBox().centre());
        run(0.5f);
    }
    static bool enabled(const Node& panel, int menu) {
        return panel.childByTag(menu)->childByTag<MenuItem>(menu)->isEnabled();
    }
    // Null while no dialog is open, so tests assert on it before they dereference it.
    CustomDialog* dialog() { return globalUi().getGlobalToastNode().childByTag<CustomDialog>(6); }

    // Keeps the adapters for the length of the test; playersWeapon and petsWeapon hand out bare
    // pointers into this list.
    std::vector<Ptr<PropsEquipAdapter>> adapters;
    PropsBag& bag = PropsBag::sharedPropsBag();
    Warehouse& warehouse = Warehouse::sharedWarehouse();
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

// Strengthening.

std::tuple<int, int, int, bool> fieldsOf(const EquipStrengthenRequest& request) {
    return {request.petDbId, request.kind, request.slot, request.full};
}

// For strengthening, the player is pet id 0 and the slot is the bare grid: 12 for the player, 1
// for the pet. The upgrade request differs on both points, with -1 for the player and
// kWornIndexOffset added to the grid.
TEST_F(WorkshopPanels, StrengthenNamesThePlayerZeroAndAPetByItsIdWithThePlainGrid) {
    const auto panel = show<EquipStrengthenNode>();
    EXPECT_FALSE(enabled(*panel, EquipStrengthenNode::kMenu)) << "empty";
    // Bound before the panel receives its piece, because setting the piece is what posts the
    // notification read through it.
    const auto& effects = payloadOf<NotifyGuideOperateObject>(notify::kUpdateSpecialMissionState);

    panel->SetStrengthenEquip(playersWeapon());
    EXPECT_EQ(effects->operateId, 2) << "the tutorial mission's next pointer";
    EXPECT_TRUE(sees("Starlit Glaive"));
    EXPECT_TRUE(sees(playersWeapon()->getStrengthenLevelTxt(0, true)));
    screenshot("panel-strengthen");
    press(*panel, EquipStrengthenNode::kMenu);
    EXPECT_EQ(fieldsOf(sent.last<EquipStrengthenRequest>().value()), std::tuple(0, 1, kWeaponGrid, false));

    panel->SetStrengthenEquip(petsWeapon());
    press(*panel, EquipStrengthenNode::kFullMenu);
    EXPECT_EQ(fieldsOf(sent.last<EquipStrengthenRequest>().value()), std::tuple(kPetDbId, 1, kWeaponPosition, true));
}

TEST_F(WorkshopPanels, AStrengthenedLevelRedrawsThePanelAndPlaysTheEffectOnlyOnSuccess) {
    const auto panel = show<EquipStrengthenNode>();
    panel->SetStrengthenEquip(playersWeapon());
    watch({notify::kRunEffectAnimation});
    const auto& effect = payloadOf<NotifyEffectAnimationObject>(notify::kRunEffectAnimation);

    // A copy of the worn piece with only the level raised from 12 to 13, since the reply carries
    // the whole grid and not just the new level.
    SCommunityEquipGridInfo stronger = *playersWeapon()->getDataInfor();
    stronger.equip.strengthenLevel = 13;
    receive(EquipStrengthenReply{.result = kSuccess,
                                 .kind = 1,
                                 .slot = kWeaponGrid,
                                 .money = 1'500'000,
                                 .grid = stronger,
                                 .gold = 4990,
                                 .petDbId = 0});
    run(1);
    // Taking the posts also empties the list, so the later check after the refusal sees only what
    // came since.
    EXPECT_THAT(takePosts(), ElementsAre(notify::kRunEffectAnimation));
    EXPECT_EQ(effect->effectId, 1);
    EXPECT_TRUE(sees(playersWeapon()->getStrengthenLevelTxt(0, true)));
    EXPECT_EQ(playersWeapon()->getStrengthenLevel(), 13);
    // Money is shortened, 1'500'000 / 1000 = 1500 with a K behind it, while gold is written out in
    // full.
    EXPECT_TRUE(sees("1500K")) << "the money, in thousands";
    EXPECT_TRUE(sees("4990"));

    // The refusal leaves money, gold and grid at their defaults. The level staying at 13 below
    // shows that this blank grid is not written over the weapon.
    receive(EquipStrengthenReply{.result = 0, .kind = 1, .slot = kWeaponGrid});
    run(1);
    EXPECT_THAT(takePosts(), IsEmpty()) << "a refusal plays nothing";
    EXPECT_THAT(takeToasts(), IsEmpty()) << "and the reply shows no toast";
    EXPECT_EQ(playersWeapon()->getStrengthenLevel(), 13);
}

// One row of the button test: the state to set up and what both strengthen buttons must then do.
struct Limit {
    const char* what;
    uint16_t strengthened;
    /// The money, as so much over or under the cost of the next level.
    int64_t spare;
    bool open;
    // Key of the text expected in parentheses, or null where no hint is looked for.
    const char* hint;
};

// The rows sit on the edges. With a level 30 player, a piece at 29 and exactly the cost is
// allowed; at 30 it is refused even with a million to spare; at 12 one silver too few is enough to
// refuse.
TEST_F(WorkshopPanels, TheButtonsStopAtThePlayersLevelAndWithoutTheMoney) {
    const Limit limits[] = {
        {"below the player's level", 29, 0, true, nullptr},
        {"at the player's level", 30, 1'000'000, false, "Cmn_LevelLimit"},
        {"a silver short", 12, -1, false, "Cmn_NotEnough_Money"},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        wear(*state.getCharacterPlayer(), kWeaponGrid, limit.strengthened);
        // The weapon must be worn at its new level first, because the cost is read from the piece.
        // A spare of -1 then gives the cost less one.
        state.baseInfo.money = static_cast<uint32_t>(playersWeapon()->getStrengthenNeedMoney() + limit.spare);
        const auto panel = show<EquipStrengthenNode>();
        panel->SetStrengthenEquip(playersWeapon());
        EXPECT_EQ(enabled(*panel, EquipStrengthenNode::kMenu), limit.open);
        EXPECT_EQ(enabled(*panel, EquipStrengthenNode::kFullMenu), limit.open);
        if (limit.hint) {
            EXPECT_TRUE(sees(format("(%s)", text(TextKey(limit.hint)))));
        }
        // Without this the old panel would stay in the scene and its hint could be found in the
        // next round.
        panel->removeFromParent();
    }
}

// A touch on the piece that the system takes away puts the piece back where it stood, still in sight.
TEST_F(WorkshopPanels, ACancelledTouchLeavesThePieceInSight) {
    const auto strengthen = show<EquipStrengthenNode>();
    strengthen->SetStrengthenEquip(playersWeapon());
    const auto upgrade = show<EquipUpgradeNode>();
    upgrade->SetUpgradeEquip(playersWeapon());
    const std::pair<Node*, int> slots[] = {{strengthen.get(), EquipStrengthenNode::kEquipSlot},
                                           {upgrade.get(), EquipUpgradeNode::kEquipSlot}};
    // Both panels stand on the same spot, so only the one under test is left visible and the touch
    // cannot land on the other.
    for (const auto& [panel, tag] : slots) {
        for (const auto& other : slots)
            other.first->setVisible(other.first == panel);
        const Node& slot = *panel->childByTag(tag);
        const Vec2 at = slot.worldBox().centre();
        // The fixture's own press takes a panel and a menu and hides inherited functions of that
        // name, so the press at a point is called by its qualified name. No release follows; the
        // touch ends by being cancelled.
        support::Stage::press(at);
        step();
        cancelTouch();
        step();
        constexpr int kInnerFrame = 1;
        // A piece put back at or below the frame's z-order could be covered by it, even though its
        // place is right.
        EXPECT_GT(slot.zOrder(), panel->childByTag(kInnerFrame)->zOrder()) << "slot " << tag;
        EXPECT_EQ(slot.worldBox().centre(), at) << "slot " << tag;
    }
}

// Two refusals with different words: level 0 is told which level it needs, and level 1 with an
// expiry one day before the fixture's clock is told that its time is over. Both toasts are taken
// together, so their order is checked as well.
TEST_F(WorkshopPanels, AutoStrengthenNeedsAVipThatHasNotRunOut) {
    const auto panel = show<EquipStrengthenNode>();
    panel->SetStrengthenEquip(playersWeapon());
    state.vip = {.level = 0};
    press(*panel, EquipStrengthenNode::kFullMenu);
    state.vip = {.level = 1, .expiry = {20261228}};
    press(*panel, EquipStrengthenNode::kFullMenu);
    EXPECT_THAT(sent.ids(), IsEmpty());
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 1"), failure(text("VIP_timeOverTip"_key))));

    state.vip = {.level = 1, .expiry = {20360101}};
    press(*panel, EquipStrengthenNode::kFullMenu);
    EXPECT_TRUE(sent.last<EquipStrengthenRequest>()->full);
}

TEST_F(WorkshopPanels, EveryWordOfTheStrengthenPanelCarriesTheCaptionsOutline) {
    // Level 30 equals the player's level, which brings up the limit hint. The assertion below
    // makes sure the hint is really there, or its outline would go unchecked.
    wear(*state.getCharacterPlayer(), kWeaponGrid, 30);
    const auto panel = show<EquipStrengthenNode>();
    panel->SetStrengthenEquip(playersWeapon());
    ASSERT_TRUE(sees(format("(%s)", text("Cmn_LevelLimit"_key)))) << "the hint is shown too";
    EXPECT_THAT(support::outlinesAmiss(*panel), IsEmpty());
}

// Upgrading.

/// The Royal Glaive needs level 40.
class UpgradePanel : public WorkshopPanels {
protected:
    // The base constructor has already set both to level 30, so this must come after it. At 30 the
    // Royal Glaive would be out of reach.
    UpgradePanel() {
        state.getCharacterPlayer()->attrib.level = 40;
        state.getCharacterPet(0)->attrib.level = 40;
    }

    /// All that the Royal Glaive takes but `missingPlans` of its plan and `missingOre` of its ore.
    void stockMaterials(uint32_t missingPlans = 0, uint32_t missingOre = 0) {
        // The full recipe is 1 plan, 2 flux and 4 ore. Any missingPlans other than 0 leaves grid 0
        // as blank as the base fixture made it. The ore goes to the warehouse, so the panel must
        // count both stores. missingOre is unsigned and may be at most 4, or the subtraction wraps
        // round.
        if (missingPlans == 0)
            bag.updatePropsDataByIndex(0, {kPlan, 1, {}});
        bag.updatePropsDataByIndex(1, {kFlux, 2, {}});
        warehouse.updateDataItemByIndex(0, {kStarOre, 4 - missingOre, {}});
    }
    // Looks at the latest request only. The flags come last, and tests that care for nothing else
    // pick them out with std::get<4>.
    std::tuple<int, int, int, int, int> sentUpgrade() const {
        const auto request = sent.last<ItemMakeRequest>().value();
        return {request.petDbId, request.productId, static_cast<int>(request.count), request.index, request.flags};
    }
    // Needs an open dialog, and finds the box by its unticked picture, so it can tick but not
    // untick. A failed assertion leaves only this helper, not the test that called it.
    void tickKeepLevel() {
        const Node* box = pictureShowing(*dialog(), "main_check_box_0_off.png");
        ASSERT_TRUE(box);
        tap(box->worldBox().centre());
        run(0.5f);
    }
    void confirm() {
        const TextViewFT* button = findShownLabel(*dialog(), text("Cmn_EquipeUpgrages_ButtonTip"_key));
        ASSERT_TRUE(button);
        // Taps the drawn text and not the label node, because a label draws its text around its
        // origin.
        tap(button->GetRenderSprite()->worldBox().centre());
        run(0.5f);
    }
};

// With quality 4 the keep price is 50, so a ticked box sends flags of 50 * 256 = 12800, and an
// unticked one sends 0. The piece must be strengthened, or no dialog with the box would appear.
TEST_F(UpgradePanel, ThePreviewShowsTheNextItemAndKeepingTheLevelAddsItsGoldTimes256) {
    stockMaterials();
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(playersWeapon());
    EXPECT_TRUE(sees("Royal Glaive"));
    EXPECT_TRUE(enabled(*panel, EquipUpgradeNode::kMenu));
    EXPECT_TRUE(enabled(*panel, EquipUpgradeNode::kGoldMenu));
    screenshot("panel-upgrade");

    const int keep = playersWeapon()->getUpgradeKeepOriginalLevelCostGold();
    EXPECT_EQ(keep, 50) << "the price for quality 4";
    press(*panel, EquipUpgradeNode::kMenu);
    ASSERT_TRUE(dialog()) << "a strengthened piece asks first";
    EXPECT_TRUE(findShownLabel(*dialog(), formatText("Cmn_CostGoldKeepLevel_tip"_key, keep)));
    EXPECT_THAT(sent.ids(), IsEmpty());
    tickKeepLevel();
    screenshot("panel-upgrade-keep-level");
    confirm();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(sentUpgrade(), std::tuple(-1, kRoyalGlaive, 1, kWornIndexOffset + kWeaponGrid, keep * 256));

    // The second dialog is confirmed without touching the box, which shows that the tick is not
    // carried over from the first.
    press(*panel, EquipUpgradeNode::kMenu);
    confirm();
    EXPECT_EQ(std::get<4>(sentUpgrade()), 0) << "the box starts unticked";
}

/// Every label under the node that is shown.
void collectShownLabels(const Node& node, std::vector<const TextViewFT*>& labels) {
    // Goes on into the children of a label it has taken, since a line may be made of labels inside
    // labels. It appends and does not clear the list.
    if (const auto* label = dynamic_cast<const TextViewFT*>(&node); label && label->isShown())
        labels.push_back(label);
    for (const auto& child : node.children())
        collectShownLabels(*child, labels);
}

TEST_F(UpgradePanel, EveryWordOfTheUpgradePanelCarriesTheCaptionsOutline) {
    stockMaterials(1);
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(playersWeapon());
    ASSERT_TRUE(sees("Royal Glaive"));
    ASSERT_FALSE(enabled(*panel, EquipUpgradeNode::kMenu)) << "a plan short, so the hint is shown too";
    EXPECT_THAT(support::outlinesAmiss(*panel), IsEmpty());
}

TEST_F(UpgradePanel, EveryWordOfTheKeepLevelDialogStaysOnItsPaper) {
    stockMaterials();
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(playersWeapon());
    // The keep-level line is longest at quality 9, whose price has the most digits.
    for (const uint16_t quality : {4, 9}) {
        // Only the quality changes. The strengthen level of 12 is kept, as the dialog is asked for
        // only when there is a level to lose. The panel is not given the piece again, so it must
        // pick up the new quality through the adapter.
        SCommunityEquipGridInfo weapon = *playersWeapon()->getDataInfor();
        weapon.equip.quality = quality;
        state.getCharacterPlayer()->SetEquip(kWeaponGrid, weapon);
        press(*panel, EquipUpgradeNode::kMenu);
        ASSERT_TRUE(dialog());
        const int keep = playersWeapon()->getUpgradeKeepOriginalLevelCostGold();
        EXPECT_TRUE(findShownLabel(*dialog(), formatText("Cmn_CostGoldKeepLevel_tip"_key, keep))) << quality;
        const Node* paper = pictureShowing(*dialog(), "base_splice_bg_0_center_bg.png");
        ASSERT_TRUE(paper);
        // Only the left and right edges are compared below; height is not checked.
        const Rect inside = paper->worldBox();
        std::vector<const TextViewFT*> labels;
        collectShownLabels(*dialog(), labels);
        ASSERT_GE(labels.size(), 5u) << "the question, the three pieces of the line and the button";
        for (const TextViewFT* label : labels) {
            const Rect box = label->GetRenderSprite()->worldBox();
            EXPECT_GE(box.x, inside.x) << label->GetText() << " at quality " << quality;
            EXPECT_LE(box.right(), inside.right()) << label->GetText() << " at quality " << quality;
        }
        if (quality == 9)
            screenshot("panel-upgrade-keep-level-300");
        // Closed so that the next quality gets a dialog of its own, with its own price.
        CustomDialog::close();
    }
}

// With strengthen level 0 there is nothing to keep, so the press sends the request directly. It
// carries the pet's id, 501, the pet's grid of 1 plus the worn offset, and no flags.
TEST_F(UpgradePanel, AnUnstrengthenedPetsPieceIsUpgradedAtOnceInThePetsName) {
    stockMaterials();
    wear(*state.getCharacterPet(0), kWeaponPosition, 0);
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(petsWeapon());
    press(*panel, EquipUpgradeNode::kMenu);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(sentUpgrade(), std::tuple(kPetDbId, kRoyalGlaive, 1, kWornIndexOffset + kWeaponPosition, 0));
}

TEST_F(UpgradePanel, TheLastUpgradeOfAChainPlaysTheEffectOnceThenLeavesNothingToPress) {
    stockMaterials();
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(playersWeapon());
    watch({notify::kRunEffectAnimation});

    // A try that fails still brings the gold left, so the panel must show 4000 while it plays no
    // effect and keeps its button enabled.
    receive(ItemMakeReply{.result = 10, .gold = 4000});
    run(1);
    EXPECT_THAT(takePosts(), IsEmpty()) << "a failed try";
    EXPECT_TRUE(sees("4000"));
    EXPECT_TRUE(enabled(*panel, EquipUpgradeNode::kMenu));

    receive(ItemMakeReply{.result = kSuccess, .money = 1'940'000, .gold = 4000});
    // The reply reports success and amounts but not the new piece. That arrives in a notice of its
    // own, and the two together must play the effect once.
    SCommunityEquipGridInfo royal{kRoyalGlaive, 1, {}};
    royal.equip.quality = 5;
    receive(SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Worn, kWornIndexOffset + kWeaponGrid, -1, royal});
    run(1);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kRunEffectAnimation));
    EXPECT_EQ(playersWeapon()->getID(), kRoyalGlaive);
    EXPECT_FALSE(sees("Royal Glaive")) << "no preview past the end of the chain";
    EXPECT_FALSE(enabled(*panel, EquipUpgradeNode::kMenu));
    EXPECT_FALSE(enabled(*panel, EquipUpgradeNode::kGoldMenu));
    EXPECT_TRUE(sees(format("(%s)", text("EquipUpgrade_EndOfChain"_key))));
    screenshot("panel-upgrade-end-of-chain");

    // The pet still wears a Starlit Glaive, so the end-of-chain state must be dropped when the
    // piece changes.
    panel->SetUpgradeEquip(petsWeapon());
    EXPECT_TRUE(enabled(*panel, EquipUpgradeNode::kGoldMenu)) << "another piece starts afresh";
}

// One plan and three ore are short; the flux is complete and adds nothing to the price. The steps
// go past the VIP level first, 3 against 4, then the gold, 45 against 46, where exactly the price
// is enough.
TEST_F(UpgradePanel, GoldStandsInForTheMissingMaterialsFromVipLevelFour) {
    stockMaterials(1, 3);
    const auto panel = show<EquipUpgradeNode>();
    panel->SetUpgradeEquip(playersWeapon());
    EXPECT_FALSE(enabled(*panel, EquipUpgradeNode::kMenu));
    EXPECT_TRUE(sees(format("(%s)", text("Cmn_NotEnough_Material"_key))));
    EXPECT_EQ(panel->GetFirstMaterialSlotOfCurrentEquip()->GetSlotIndex(), 1);

    state.vip = {.level = 3, .expiry = {20360101}};
    press(*panel, EquipUpgradeNode::kGoldMenu);
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 4")));
    EXPECT_FALSE(dialog());

    state.vip = {.level = 4, .expiry = {20360101}};
    state.baseInfo.gold = 45;
    press(*panel, EquipUpgradeNode::kGoldMenu);
    EXPECT_THAT(takeToasts(), ElementsAre(failure(text("Cmn_NotEnough_Gold_Charge"_key)))) << "2 x (20 x 1 + 3) = 46";

    state.baseInfo.gold = 46;
    press(*panel, EquipUpgradeNode::kGoldMenu);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(findShownLabel(*dialog(), formatText("Cmn_GoldReplace"_key, 46)));
    screenshot("panel-upgrade-gold");
    confirm();
    // Flags of 1 mark payment in gold for materials. A plain upgrade sends 0 and a kept level a
    // multiple of 256, so the values cannot be mistaken for each other.
    EXPECT_EQ(std::get<4>(sentUpgrade()), 1);
}

} // namespace
} // namespace game
