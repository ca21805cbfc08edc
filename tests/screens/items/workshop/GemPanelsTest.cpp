/*
 * Puts the gem-setting panel and the gem-composing panel into a scene, works them by taps, drags
 * and direct calls, and checks their words, their requests and their response to replies.
 * GemPanels dresses the hero or a companion in a weapon, wraps it in an adapter and hands that to
 * the panel; Compose builds on it with stones read from bag grids. Bag and warehouse contents are
 * written first, because the adapters read them back by index from the shared instances. Outgoing
 * requests collect in `sent`, and `receive` plays the server's part. Tests that loop over cases
 * take their panel off the scene before the next round.
 */
#include "data/adapters/PropsKinds.h"
#include "features/hub/ReplyObjects.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/EquipGemStoneComposeNode.h"
#include "screens/items/workshop/EquipGemStoneMosaicNode.h"
#include "support/Styles.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// Rubies raise attack and topazes defence; each chain runs from chipped to flawless.
constexpr int kChippedRuby = 546, kCutRuby = 547, kChippedTopaz = 550;
// The hero's weapon slot and the companion's id; a companion wears its weapon in slot 1 instead,
// see wear().
constexpr int kWeaponGrid = 12, kPetDbId = 701;
constexpr Vec2 kCentre = kDesignSize.centre();

/// A weapon of exactly that level need.
int weaponOfLevel(int level) {
    // The first match in table order wins, so a test may rely on the level of the piece but not on
    // its item id.
    for (const auto& [id, item] : DataTools::getInstance().tables().items)
        if (item.IsEquip() && item.equipType == EquipType::Weapon && item.levelNeeded == level)
            return id;
    // ADD_FAILURE marks the test as failed without stopping it, so the caller goes on with kNoId
    // as the item.
    ADD_FAILURE() << "no weapon of level " << level;
    return kNoId;
}

// Here -1 stands for a hole without a gem. The holes count and the gems are set independently, so
// a caller must keep gems within the first `holes` entries itself.
SCommunityEquipGridInfo weapon(int level, uint32_t holes, std::array<int32_t, 4> gems = {-1, -1, -1, -1}) {
    SCommunityEquipGridInfo grid{weaponOfLevel(level), 1, {}};
    grid.equip.quality = 1;
    grid.equip.holeCount = holes;
    grid.equip.gemIds = gems;
    return grid;
}

struct GemPanels : BagFixture {
    // The companion has to exist before wear() is called with byPet, which dereferences the lookup
    // by kPetDbId.
    GemPanels() { state.addCharacter(0, kPetDbId); }

    /// The hero's weapon, or the first companion's, as the character panel hands it over.
    Ptr<PropsEquipAdapter> wear(const SCommunityEquipGridInfo& grid, bool byPet = false) {
        // The cast names the shared base class, so that both arms of the conditional give a
        // GameCharacter reference.
        GameCharacter& wearer =
            byPet ? static_cast<GameCharacter&>(*state.getCharacterPetByDBID(kPetDbId)) : *state.getCharacterPlayer();
        const int slot = byPet ? 1 : kWeaponGrid;
        wearer.SetEquip(slot, grid);
        auto adapter = PropsEquipAdapter::create();
        // Taken back from the wearer after SetEquip, so the adapter describes what the character
        // wears rather than the test's own argument.
        adapter->setDataInfor(wearer.GetEquipItemGridInfoByIndex(slot));
        adapter->setPropsBelong(byPet ? PropsBelong::Pet : PropsBelong::Player);
        adapter->setBelongID(byPet ? kPetDbId : 0);
        // This is the bare slot. The requests that the tests expect carry it with kWornIndexOffset
        // added.
        adapter->setServerIndex(slot);
        return adapter;
    }

    Ptr<EquipGemStoneMosaicNode> openMosaic(const Ptr<PropsEquipAdapter>& piece) {
        auto panel = scene().place(make<EquipGemStoneMosaicNode>(-52, Size{390, 400}), kCentre);
        step();
        panel->SetMosaicEquip(piece);
        return panel;
    }

    /// What a player sees at each hole.
    static std::vector<std::string> holes(const EquipGemStoneMosaicNode& panel) {
        // An unlocked slot counts as "open" before anything else is looked at. A locked one counts
        // as "button" only if both its upper button (tag 0 to 3) and its lower one (tag 100 to
        // 103) exist; otherwise its caption is read, tags 17 to 20, and "nothing" means that there
        // is none.
        std::vector<std::string> seen;
        const Node& buttons = *panel.childByTag(EquipGemStoneMosaicNode::kHoleMenu);
        for (int hole = 0; hole < 4; ++hole) {
            const auto* hint = panel.childByTag(EquipGemStoneMosaicNode::kHoles)->childByTag<TextViewFT>(17 + hole);
            if (!panel.GetHoleSlotNode(hole)->IsLocked())
                seen.push_back("open");
            else if (buttons.childByTag(hole) && buttons.childByTag(100 + hole))
                seen.push_back("button");
            else
                seen.push_back(hint ? hint->GetText() : "nothing");
        }
        return seen;
    }

    // The grid must be filled before this call, as the adapter gets its data from there. Whatever
    // is not PropsBelong::Bag is looked up in the warehouse.
    static Ptr<PropsGemStoneMosaicAdapter> gemIn(PropsBelong where, int index) {
        auto gem = PropsGemStoneMosaicAdapter::create();
        gem->setDataInfor(where == PropsBelong::Bag ? PropsBag::sharedPropsBag().getPropsDataByIndex(index)
                                                    : Warehouse::sharedWarehouse().getDataByIndex(index));
        gem->setPropsBelong(where);
        gem->setServerIndex(index);
        return gem;
    }
    /// A slot of the gem bag, holding the gem.
    static Ptr<SlotNode> slotOf(const Ptr<PropsGemStoneMosaicAdapter>& gem) {
        // The panel's request method takes a slot, not a gem, so the gem is wrapped the way it
        // would arrive from a drag: adapter in data node, data node in slot.
        auto slot = make<SlotNode>();
        auto item = make<PropsGemStoneMosaicDataNode>();
        item->SetDataObject(gem);
        slot->BindDataNode(item);
        return slot;
    }

    // Null when no dialog with that id is up, which the tests use to show that nothing was asked.
    // Opening a hole asks under id 0 and taking a gem out under id 1.
    static DialogLayer* dialog(int id) { return globalUi().getGlobalDialogNode().childByTag<DialogLayer>(id); }
    void tapItem(const Node& item) {
        tap(item.worldBox().centre());
        run(1);
    }
    // Covers the unlocked grids only. The count decides what "full" means: at 999 a stack takes no
    // more of its gem, while a smaller stack may still have room.
    void fillBag(int itemId, uint32_t count) {
        for (int index = 0; index < bag.getUnlockCount(); ++index)
            bag.updatePropsDataByIndex(index, grid(itemId, count));
    }
    // Empty when no such request was sent; value() then throws and fails the test.
    std::optional<MosaicRequest> mosaicRequest() const { return sent.last<MosaicRequest>(); }
};

// The gem module.

struct Holes {
    int level;
    // How many holes are already open, counted from the first.
    uint32_t open;
    // One entry for each of the four holes, in the words that GemPanels::holes gives.
    std::vector<std::string> seen;
};

TEST_F(GemPanels, TheTipStandsOnOneLineWithinThePanel) {
    const auto panel = scene().place(make<EquipGemStoneMosaicNode>(-52, Size{390, 400}), kCentre);
    const auto* tip = panel->childByTag<TextViewFT>(EquipGemStoneMosaicNode::kTip);
    ASSERT_TRUE(tip);
    // With a wrap width of 0 the text is never broken, so a long translation would grow sideways;
    // the last check therefore holds the drawn width to 390 - 30 = 360.
    EXPECT_EQ(tip->style().wrapWidth, 0);
    EXPECT_EQ(tip->style().fontSize, 18);
    EXPECT_LE(tip->GetRenderSprite()->worldBox().width, 390 - 30);
}

TEST_F(GemPanels, EveryWordOfTheMosaicPanelCarriesTheCaptionsOutline) {
    const auto panel = openMosaic(wear(weapon(40, 2, {kChippedRuby, -1, -1, -1})));
    // The ruby in the first hole is there to produce an effect line. Without this check the
    // outline test could pass with no such line on the panel.
    ASSERT_THAT(wordsOn(*panel->childByTag(EquipGemStoneMosaicNode::kEffectLines)), testing::Not(IsEmpty()));
    EXPECT_THAT(support::outlinesAmiss(*panel), IsEmpty());
}

TEST_F(GemPanels, APieceShowsAButtonOnTheHolesThatItsLevelCanOpenAndTheLevelThatOpensTheOthers) {
    // The caption is built from a rank, not from the weapon's level: in the cases below a level 20
    // piece asks for ranks 2 and 4 on its last two holes.
    const auto needs = [](int rank) { return formatText("Cmn_GemStoneHoleOpenDesc"_key, rank); };
    for (const Holes& expected : {
             // More levels do not simply mean more buttons: level 20 offers the first two holes,
             // level 30 offers none and leaves the first without words, level 40 reaches the third
             // and level 80 all four.
             Holes{20, 0, {"button", "button", needs(2), needs(4)}},
             Holes{20, 1, {"open", "button", needs(2), needs(4)}},
             Holes{40, 3, {"open", "open", "open", needs(4)}},
             Holes{30, 0, {"nothing", needs(1), needs(2), needs(4)}},
             Holes{80, 2, {"open", "open", "button", "button"}},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << expected.level << ", " << expected.open << " open");
        const auto panel = openMosaic(wear(weapon(expected.level, expected.open)));
        EXPECT_THAT(holes(*panel), ElementsAreArray(expected.seen));
        // All four can read "nothing" only if the slots are locked again and both the buttons and
        // the captions are gone.
        panel->CleanCurrentMosaicEquip();
        EXPECT_THAT(holes(*panel), ElementsAre("nothing", "nothing", "nothing", "nothing"))
            << "a switch of character leaves no button of the piece before";
        panel->removeFromParent();
    }
}

// A closed hole's words stand where its button would, under the hole, and must not run into the next hole's.
TEST_F(GemPanels, AClosedHolesWordsKeepToTheirOwnHolesShareOfTheRowAndClearOfTheButtons) {
    // The holes stand a quarter of the panel's width less 60 apart, each in the middle of its share.
    constexpr float kShare = (390 - 60) / 4.f;
    // Level 30 has three captions and no button, so it tests the widths; level 20 has two captions
    // beside two buttons, so it tests the overlap as well.
    for (const int level : {30, 20}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const auto panel = openMosaic(wear(weapon(level, 0)));
        const Node& holes = *panel->childByTag(EquipGemStoneMosaicNode::kHoles);
        const Node& buttons = *panel->childByTag(EquipGemStoneMosaicNode::kHoleMenu);
        int captions = 0;
        for (int hole = 0; hole < 4; ++hole) {
            const auto* words = holes.childByTag<TextViewFT>(17 + hole);
            if (!words)
                continue;
            ++captions;
            const Rect box = words->GetRenderSprite()->worldBox();
            const float middle = panel->GetHoleSlotNode(hole)->toWorld({}).x;
            // A share is 330 / 4 = 82.5 wide, so the words may reach 41.25 to either side of the
            // hole's middle.
            EXPECT_GE(box.x, middle - kShare / 2) << words->GetText();
            EXPECT_LE(box.right(), middle + kShare / 2) << words->GetText();
            for (int other = 0; other < 4; ++other) {
                if (const Node* button = buttons.childByTag(100 + other)) {
                    EXPECT_FALSE(box.intersects(button->worldBox()))
                        << words->GetText() << " over the button of hole " << other;
                }
            }
        }
        // Holes without words are skipped above, so this count keeps the loop from passing with no
        // caption checked.
        EXPECT_EQ(captions, level == 30 ? 3 : 2);
        panel->removeFromParent();
    }
}

TEST_F(GemPanels, OpeningAHoleTellsThePriceOfTheNextOneAndAsksOnlyOnOk) {
    // The price goes by the number of holes already open, not by the hole tapped: with none open
    // the last hole is free, with three open it costs 120. Level 80 is needed for the last hole to
    // have a button in all four cases.
    for (const auto& [open, price] : {std::pair(0u, 0), std::pair(1u, 50), std::pair(2u, 80), std::pair(3u, 120)}) {
        for (const bool byPet : {false, true}) {
            SCOPED_TRACE(testing::Message() << open << " open, by pet " << byPet);
            // The Ok of the round before left a request here, which would break the check that
            // nothing is sent before Ok.
            sent.clear();
            const auto panel = openMosaic(wear(weapon(80, open), byPet));
            // The lower button of the last hole, whichever hole it is, costs the next hole's price.
            tapItem(*panel->childByTag(EquipGemStoneMosaicNode::kHoleMenu)->childByTag(100 + 3));
            DialogLayer* asked = dialog(0);
            ASSERT_TRUE(asked);
            EXPECT_THAT(wordsOn(*asked), testing::Contains(formatText("Cmn_GemStoneMakeHoleDesc"_key, price)));
            EXPECT_THAT(sent.ids(), IsEmpty());
            tapItem(*asked->GetMenu().childByTag(static_cast<int>(DialogButton::Ok)));
            const auto request = mosaicRequest().value();
            EXPECT_EQ(request.op, MosaicOp::OpenHole);
            // For the hero that is 12 plus the offset, for the companion 1 plus the offset.
            EXPECT_EQ(request.index, (byPet ? 1 : kWeaponGrid) + kWornIndexOffset);
            // The hero goes out as -1, although his adapter carries 0 as its belonging id.
            EXPECT_EQ(request.petDbId, byPet ? kPetDbId : -1);
            // The first parameter is the hole that was tapped, counted from 0, even when earlier
            // holes are still closed.
            EXPECT_THAT(request.parameters, ElementsAre(3, -1, -1, -1));
            panel->removeFromParent();
        }
    }
}

TEST_F(GemPanels, AGemIsSetWithoutAHoleAndAGemOfAKindAlreadySetIsRefusedHere) {
    // A cut ruby against the chipped one in the weapon: the ids differ, 547 and 546, yet they
    // count as the same kind.
    bag.updatePropsDataByIndex(4, grid(kCutRuby));
    warehouse.updateDataItemByIndex(9, grid(kChippedTopaz));
    const auto panel = openMosaic(wear(weapon(40, 3, {kChippedRuby, -1, -1, -1})));

    panel->MosaicOnStoneOnHole_OnRequest(*slotOf(gemIn(PropsBelong::Bag, 4)), 1);
    EXPECT_THAT(sent.ids(), IsEmpty());
    EXPECT_THAT(takeToasts(), ElementsAre(red("EquipMosaic_Fail_AlreadyHaveSameType"_key)));

    panel->MosaicOnStoneOnHole_OnRequest(*slotOf(gemIn(PropsBelong::Warehouse, 9)), 2);
    const auto request = mosaicRequest().value();
    EXPECT_EQ(request.op, MosaicOp::SetGem);
    EXPECT_EQ(request.index, kWeaponGrid + kWornIndexOffset);
    // The first parameter tells the store, 1 for the warehouse and 0 for the bag, and the second
    // the index in it. The hole given to the method, 2 here, appears nowhere.
    EXPECT_THAT(request.parameters, ElementsAre(1, 9, -1, -1)) << "from the warehouse, and no hole";

    // No reply has come to the request before, so the piece still holds only the ruby and a topaz
    // is still a new kind.
    bag.updatePropsDataByIndex(5, grid(kChippedTopaz));
    panel->MosaicOnStoneOnHole_OnRequest(*slotOf(gemIn(PropsBelong::Bag, 5)), 1);
    EXPECT_THAT(mosaicRequest()->parameters, ElementsAre(0, 5, -1, -1));
    sent.clear();
    panel->MosaicOnStoneOnHole_OnRequest(*slotOf(gemIn(PropsBelong::Bag, 5)), 4);
    EXPECT_THAT(sent.ids(), IsEmpty()) << "hole 4 does not exist";
}

TEST_F(GemPanels, AGemComesOutOnOkUnlessTheBagHasNoRoomForIt) {
    const auto panel = openMosaic(wear(weapon(40, 2, {-1, kChippedRuby, -1, -1})));
    panel->MosaicOffStoneFromHole_OnRequest(1);
    ASSERT_TRUE(dialog(1));
    EXPECT_THAT(sent.ids(), IsEmpty());
    tapItem(*dialog(1)->GetMenu().childByTag(static_cast<int>(DialogButton::Ok)));
    EXPECT_EQ(mosaicRequest()->op, MosaicOp::RemoveGem);
    // Unlike setting a gem, taking one out does name its hole.
    EXPECT_THAT(mosaicRequest()->parameters, ElementsAre(1, -1, -1, -1));

    sent.clear();
    // Without a reply the gem is still in hole 1, so the same call can be repeated against a bag
    // with neither a free grid nor room in a stack.
    fillBag(kChippedRuby, 999);
    panel->MosaicOffStoneFromHole_OnRequest(1);
    // Also shows that the first dialog went away with its Ok.
    EXPECT_FALSE(dialog(1));
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_BagFull"_key)));

    bag.updatePropsDataByIndex(0, grid(kChippedRuby, 1));
    panel->MosaicOffStoneFromHole_OnRequest(1);
    EXPECT_TRUE(dialog(1)) << "a stack of that gem has room";
}

// The stand-in answers a gem taken from the warehouse with the piece, the warehouse grid, the balances and, last, the
// result; the gem list reloads only on the result.
TEST_F(GemPanels, TheRepliesToASetGemRedrawThePieceTheBalancesAndTheGemList) {
    warehouse.updateDataItemByIndex(9, grid(kChippedTopaz));
    const auto piece = wear(weapon(40, 1));
    const auto panel = openMosaic(piece);
    const auto gems = scene().place(make<PropsBagModeGemStoneMosaic>(-52, Size{340, 350}), {200, 215});
    step();
    // The list must start with the warehouse gem, or its being empty at the end would prove no
    // reload.
    ASSERT_EQ(gems->gems().size(), 1u);

    // The test never hands the piece over again: the notice has to reach the adapter that the
    // panel already holds.
    receive(SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Worn, kWeaponGrid + kWornIndexOffset, -1,
                                  weapon(40, 1, {kChippedTopaz, -1, -1, -1})});
    receive(WarehouseGridNotice{{9, {}}});
    receive(UpdateMoneyNotice{.money = 12345, .gold = 67});
    // Checked ahead of the result on purpose, since the piece changes with its own notice and does
    // not wait for MosaicReply.
    EXPECT_EQ(piece->getHoleItemID(0), kChippedTopaz);
    receive(MosaicReply{kSuccess, MosaicOp::SetGem});

    const auto& inHole = *panel->GetHoleSlotNode(0)->GetBindedDataNode();
    EXPECT_TRUE(inHole.isVisible());
    EXPECT_EQ(inHole.GetDataObjectAs<PropsGemStoneMosaicAdapter>()->getID(), kChippedTopaz);
    EXPECT_THAT(wordsOn(*panel->childByTag(EquipGemStoneMosaicNode::kEffectLines)),
                ElementsAre(piece->getBufferEffectTxt().at(0)));
    EXPECT_EQ(panel->childByTag<TextViewFT>(EquipGemStoneMosaicNode::kGold)->GetText(), "67");
    EXPECT_THAT(gems->gems(), IsEmpty());
    EXPECT_THAT(takeToasts(), ElementsAre(green("Cmn_MosaicOn_Success"_key)));
}

// The compose module.

struct Compose : GemPanels {
    Ptr<EquipGemStoneComposeNode> openCompose() {
        auto panel = scene().place(make<EquipGemStoneComposeNode>(-52, Size{370, 400}), Vec2(200, 215));
        step();
        return panel;
    }
    static Ptr<PropsGemStoneAdapter> stoneIn(int index) {
        const ItemGridRef grid = PropsBag::sharedPropsBag().getPropsDataByIndex(index);
        // The factory picks the adapter's class by item id, and the composing panel depends on
        // that class. The grid must hold a gem stone, as the cast gives null for anything else and
        // the next line uses it.
        const auto made = PropsAdapterFactory::createPropsAdapterById(grid->itemId);
        Ptr<PropsGemStoneAdapter> stone(dynamic_cast<PropsGemStoneAdapter*>(made.get()));
        stone->setDataInfor(grid);
        stone->setPropsBelong(PropsBelong::Bag);
        stone->setServerIndex(index);
        return stone;
    }
    static bool composeEnabled(const EquipGemStoneComposeNode& panel) {
        return panel.childByTag(EquipGemStoneComposeNode::kMenu)
            ->childByTag<MenuItem>(EquipGemStoneComposeNode::kCompose)
            ->isEnabled();
    }
    // A hidden label reads as empty, whatever text it still holds, so "no price" can be compared
    // as "".
    static std::string price(const EquipGemStoneComposeNode& panel) {
        const auto& label = *panel.childByTag<TextViewFT>(EquipGemStoneComposeNode::kPrice);
        return label.isVisible() ? label.GetText() : "";
    }
    /// Slides the thumb from the left end as far right as it goes.
    void slideToTheEnd(const EquipGemStoneComposeNode& panel) {
        // The thumb's centre stops half a thumb short of each end of the track. With a track 200
        // wide and a thumb 40 wide, that is 100 - 20 = 80 to either side of the middle.
        const Node& track = *panel.childByTag(EquipGemStoneComposeNode::kTrack);
        const Node& thumb = *panel.childByTag(EquipGemStoneComposeNode::kThumb);
        const Vec2 at = panel.toWorld(track.position());
        const float end = track.contentSize().width / 2 - thumb.contentSize().width / 2;
        drag(at - Vec2(end, 0), at + Vec2(end, 0));
    }
};

TEST_F(Compose, SevenGemsInTheBagAndThreeInTheWarehouseMakeTwoAndThePriceFollowsTheSlider) {
    bag.updatePropsDataByIndex(3, grid(kChippedRuby, 7));
    warehouse.updateDataItemByIndex(0, grid(kChippedRuby, 3));
    const auto panel = openCompose();
    panel->SetComposeStone(stoneIn(3));

    EXPECT_TRUE(composeEnabled(*panel));
    // Five stones make one, and both stores count: (7 + 3) / 5 = 2. The price is 30 for each, so
    // 60 at the right end.
    EXPECT_EQ(panel->GetMaxAmount(), 2);
    EXPECT_EQ(panel->GetAmount(), 1);
    EXPECT_EQ(price(*panel), formatText("Cmn_GemStoneComposeCheckBoxText"_key, 30));
    slideToTheEnd(*panel);
    EXPECT_EQ(panel->GetAmount(), 2);
    EXPECT_EQ(price(*panel), formatText("Cmn_GemStoneComposeCheckBoxText"_key, 60));
    EXPECT_THAT(wordsOn(*panel->childByTag(EquipGemStoneComposeNode::kThumb)), ElementsAre("2"));

    const Menu& menu = *panel->childByTag<Menu>(EquipGemStoneComposeNode::kMenu);
    tapItem(*menu.childByTag(EquipGemStoneComposeNode::kCompose));
    auto request = sent.last<ItemMakeRequest>().value();
    // The request carries the product's id, not the id of the stones used up. The flags are 0
    // until the check box is ticked, and 1 after.
    EXPECT_EQ(std::tuple(request.petDbId, request.productId, request.count, request.index, request.flags),
              std::tuple(-1, kCutRuby, 2u, -1, 0));

    tapItem(*menu.childByTag(EquipGemStoneComposeNode::kCheckBox));
    EXPECT_TRUE(panel->childByTag(EquipGemStoneComposeNode::kCheckMark)->isVisible());
    EXPECT_EQ(price(*panel), formatText("Cmn_GemStoneComposeCheckBoxText"_key, 60)) << "the price stays";
    tapItem(*menu.childByTag(EquipGemStoneComposeNode::kCompose));
    EXPECT_EQ(sent.last<ItemMakeRequest>()->flags, 1);
}

TEST_F(Compose, EveryWordOfThePanelCarriesTheCaptionsOutlineButTheAmountOnTheThumb) {
    // With four in the bag and ten in all, the panel also shows its words about bringing a stone
    // from the warehouse, so their outline is checked too.
    bag.updatePropsDataByIndex(3, grid(kChippedRuby, 4));
    warehouse.updateDataItemByIndex(0, grid(kChippedRuby, 6));
    const auto panel = openCompose();
    panel->SetComposeStone(stoneIn(3));
    ASSERT_TRUE(panel->childByTag(EquipGemStoneComposeNode::kFromBag)->isVisible());
    // The amount starts at 1, so "1" is the thumb's text, the one that is expected to have no
    // outline.
    EXPECT_THAT(support::outlinesAmiss(*panel, {{"1", support::kNoOutline}}), IsEmpty());
}

TEST_F(Compose, AStoneOfNeitherFamilyEmptiesThePanel) {
    bag.updatePropsDataByIndex(3, grid(kChippedRuby, 7));
    const auto panel = openCompose();
    panel->SetComposeStone(stoneIn(3));
    ASSERT_TRUE(panel->GetCurrentGemStoneAdapter());

    // Made as the base class directly, over the very grid that worked a moment ago. The id is
    // still a chipped ruby's, so it is the adapter's class that makes the panel refuse it.
    auto plain = PropsGemStoneAdapter::create();
    plain->setDataInfor(PropsBag::sharedPropsBag().getPropsDataByIndex(3));
    panel->SetComposeStone(plain);
    EXPECT_FALSE(panel->GetCurrentGemStoneAdapter());
    EXPECT_FALSE(composeEnabled(*panel));
    EXPECT_EQ(price(*panel), "");
}

struct Stones {
    int id;
    uint32_t inBag, inWarehouse;
    // True only with five or more in the bag itself and a higher tier to make.
    bool composes;
    // Bag and warehouse together, divided by five and rounded down: 4 + 6 gives 2, 3 + 1 gives 0.
    // A stone of the last tier is counted the same way, though it cannot be composed.
    int maxAmount;
    /// Gold for one, or -1 where there is no result.
    int gold;
    bool maxed;
    /// The stones that the panel asks to bring from the warehouse, or 0 where it asks for none.
    int fromBag;
};

TEST_F(Compose, OnlyFiveOfTheBagComposeAndEachTierHasItsPrice) {
    for (const Stones& expected : {
             // Four in the bag lack one of five, and the warehouse can supply it, so the panel
             // asks for 1. With 2 and 3 it asks for 3; with 3 and 1 the total is short of five and
             // it asks for none.
             Stones{kChippedRuby, 4, 6, false, 2, 30, false, 1},
             Stones{kChippedRuby, 2, 3, false, 1, 30, false, 3},
             Stones{kChippedRuby, 3, 1, false, 0, 30, false, 0},
             Stones{kChippedRuby, 5, 0, true, 1, 30, false, 0},
             Stones{kCutRuby, 5, 0, true, 1, 100, false, 0},
             Stones{549, 9, 0, false, 1, -1, true, 0},
             Stones{549, 2, 7, false, 1, -1, true, 0},
             Stones{533, 5, 0, true, 1, 20, false, 0},
             Stones{532, 5, 0, true, 1, 10, false, 0},
             Stones{529, 5, 0, false, 1, -1, true, 0},
         }) {
        SCOPED_TRACE(testing::Message() << "gem " << expected.id);
        bag.updatePropsDataByIndex(3, grid(expected.id, expected.inBag));
        // Written even when the count is 0, so that the stones of the round before do not add to
        // this total.
        warehouse.updateDataItemByIndex(0, grid(expected.id, expected.inWarehouse));
        const auto panel = openCompose();
        panel->SetComposeStone(stoneIn(3));
        EXPECT_EQ(composeEnabled(*panel), expected.composes);
        EXPECT_EQ(panel->GetMaxAmount(), expected.maxAmount);
        EXPECT_EQ(panel->childByTag(EquipGemStoneComposeNode::kMaxedLevel)->isVisible(), expected.maxed);
        EXPECT_EQ(price(*panel),
                  expected.gold < 0 ? "" : formatText("Cmn_GemStoneComposeCheckBoxText"_key, expected.gold));
        const auto& fromBag = *panel->childByTag<TextViewFT>(EquipGemStoneComposeNode::kFromBag);
        EXPECT_EQ(fromBag.isVisible() ? fromBag.GetText() : "",
                  expected.fromBag == 0 ? "" : formatText("Cmn_GemStoneComposeFromBag"_key, expected.fromBag));
        slideToTheEnd(*panel);
        // The amount does not drop below 1, even where the maximum is 0.
        EXPECT_EQ(panel->GetAmount(), std::max(expected.maxAmount, 1)) << "at the right end";
        panel->removeFromParent();
    }
}

TEST_F(Compose, AFullBagSendsNothingAndTheLastStonesUsedEmptyThePanel) {
    // Each grid holds enough to compose, but none is free for the product, and the five stones
    // about to be used do not count as room.
    fillBag(kChippedTopaz, 5);
    const auto panel = openCompose();
    panel->SetComposeStone(stoneIn(3));
    const Menu& menu = *panel->childByTag<Menu>(EquipGemStoneComposeNode::kMenu);
    tapItem(*menu.childByTag(EquipGemStoneComposeNode::kCompose));
    EXPECT_THAT(sent.ids(), IsEmpty());
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_BagFull"_key)));

    // One emptied grid is all the product needs.
    bag.updatePropsDataByIndex(4, {});
    tapItem(*menu.childByTag(EquipGemStoneComposeNode::kCompose));
    EXPECT_EQ(sent.last<ItemMakeRequest>()->productId, kChippedTopaz + 1);
    receive(ItemMakeReply{kSuccess, 100, 10});
    EXPECT_TRUE(composeEnabled(*panel)) << "the grid still holds its stones till the grids arrive";
    // Clears the grid that the panel's stone came from. Other grids still hold five topazes each,
    // yet the panel empties, because it follows the grid of its own stone.
    receive(BagGridNotice{{3, {}}});
    EXPECT_FALSE(composeEnabled(*panel));
    EXPECT_EQ(panel->GetMaxAmount(), 0);
    EXPECT_FALSE(panel->GetCurrentGemStoneAdapter());
}

} // namespace
} // namespace game
