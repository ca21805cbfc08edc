/*
 * Drives the bag panel in its bag, warehouse and gem modes: paging, locks, drags, buying grids and
 * redraws. Tests fill the shared stores, open a panel, touch it, and compare the requests sent;
 * then they hand in replies or notifications and look at the slots again. A drop hides both items
 * until an answer makes the panel redraw, so many cases turn on which message redraws which mode.
 * Where grid numbers appear, a page holds 12, so a grid's index is 12 times the page plus the
 * position.
 */
#include "data/adapters/PropsKinds.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/ReplyObjects.h"
#include "protocol/community/BagMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"
#include "screens/items/bag/PropsBagModes.h"
#include "support/Styles.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A piece of equipment, a material that stacks, and a gem that the gem panel lists.
constexpr int kSword = 1021, kReeds = 10, kGem = 546;
/// Grid 21 to 23 are the last three positions of page 1, the first locked ones.
constexpr int kFirstLockedPosition = 9;

/// What the panel tells its host, and the host's place for tutorial marks.
struct Host final : PropsBagListener, PropsBagGuide {
    // Each page the panel reports, in order and with repeats.
    std::vector<int> pages;
    Ptr<Node> marks = make<Node>();

    void PropsBagListener_SwitchBag(PropsBagLayer&, int page) override { pages.push_back(page); }
    Node* PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int) override { return marks.get(); }
    // Offers a place for the unlock pointer alone; -1 tells the panel that the other marks have
    // none here.
    int PropsBagGuide_GetItemTag(PropsBagLayer&, int item) override { return item == kUnlockGridPointer ? 6 : -1; }
    void PropsBagGuide_RemoveItem(PropsBagLayer&, int item) override {
        if (item == kUnlockGridPointer)
            marks->removeChildByTag(6);
    }
    bool pointsAtAGrid() const { return marks->childByTag(6) != nullptr; }
};

struct BagPanel : BagFixture {
    // Positions on the page now shown, lowest first.
    static std::vector<int> lockedPositions(const PropsBagLayer& panel) {
        std::vector<int> locked;
        for (int position = 0; position < PropsBagLayer::kSlotsPerPage; ++position)
            if (slotAt(panel, position).IsLocked())
                locked.push_back(position);
        return locked;
    }
    // value() throws when no such request went out, so a missing request fails the test instead of
    // being compared as a default.
    std::pair<int, int> moveRequest() const {
        const auto request = sent.last<ItemMoveRequest>().value();
        return {request.from, request.to};
    }
    std::tuple<WarehouseOp, int, int> warehouseRequest() const {
        const auto request = sent.last<WarehouseRequest>().value();
        return {request.op, request.from, request.to};
    }
    // Fills exactly the open grids, which makes the bag count as full although the locked ones are
    // empty.
    void fillOpenGrids() {
        for (int index = 0; index < bag.getUnlockCount(); ++index)
            bag.updatePropsDataByIndex(index, grid(kReeds, 3));
    }
};

TEST_F(BagPanel, OpensOnPageZeroAndLocksTheGridsNotYetBought) {
    const auto panel = open<PropsBagModeBag>();
    Host host;
    panel->SetPropsBagListener(&host);
    EXPECT_EQ(countOf(*panel), "21/48");

    struct Page {
        int page;
        std::vector<int> locked;
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Of 48 grids 21 are open: page 0 holds 0 to 11, page 1 holds 12 to 23 and is locked from 21,
    // which is position 9. Page 7 falls back to page 0 and so shows no lock.
    for (const Page& expected : {Page{0, {}}, Page{1, {9, 10, 11}}, Page{2, all}, Page{3, all}, Page{7, {}}}) {
        panel->SwitchBag(expected.page);
        EXPECT_EQ(lockedPositions(*panel), expected.locked) << "page " << expected.page;
    }
    EXPECT_EQ(panel->GetPageIndex(), 0) << "a page out of range shows the first";
    EXPECT_EQ(slotAt(*panel, 4).GetSlotIndex(), 4);

    panel->SwitchBag(1);
    // Page 1, position 4: 12 + 4 = 16.
    EXPECT_EQ(slotAt(*panel, 4).GetSlotIndex(), 16);
    post(notify::kFlushBagItems);
    // The fourth-last entries onward read: page 3, then 0 for the request of page 7, then 1 for
    // the switch, and 1 again for the notification. The listener was set after opening, so the
    // first drawing is not in the list.
    EXPECT_THAT(host.pages, ElementsAre(0, 1, 2, 3, 0, 1, 1)) << "every redraw is told, also of the same page";
}

TEST_F(BagPanel, TheCountAndTheItemsCountsCarryTheCaptionsOutline) {
    bag.updatePropsDataByIndex(0, grid(kReeds, 3));
    for (const Ptr<PropsBagLayer>& panel : std::initializer_list<Ptr<PropsBagLayer>>{
             open<PropsBagModeBag>(), open<PropsBagModeWarehouse>(), open<PropsBagModeGemStoneMosaic>()})
        EXPECT_THAT(support::outlinesAmiss(*panel), IsEmpty()) << countOf(*panel);
}

TEST_F(BagPanel, OnlyTheOtherPagesButtonsCanBeTapped) {
    const auto panel = open<PropsBagModeBag>();
    const Menu& pages = *panel->childByTag<Menu>(4);
    // Page 2 comes twice on purpose: the button of the page shown is disabled, so the second tap
    // must leave everything as it is.
    for (const int page : {2, 2, 0, 3}) {
        tap(pages.childByTag(page)->worldBox().centre());
        EXPECT_EQ(panel->GetPageIndex(), page);
        for (int other = 0; other < PropsBagLayer::kPageCount; ++other) {
            const auto& button = *pages.childByTag<MenuToggle>(other);
            EXPECT_EQ(button.isEnabled(), other != page);
            EXPECT_EQ(button.selectedIndex(), other == page ? 1 : 0);
        }
    }
}

struct Drop {
    const char* what;
    bool warehouse;
    int from;
    /// A position of the page, or -1 for a point beside the panel.
    int to;
    /// The request's two grids; none when nothing is asked.
    std::optional<std::pair<int, int>> move;
};

// Grids 0, 5 and 7 are filled for each row and grid 11 stays empty, so the table covers a swap, a
// move to a free grid and the two drops that ask for nothing.
const Drop kDrops[] = {
    {"on another bag grid", false, 5, 7, std::pair(5, 7)},
    {"on an empty bag grid", false, 0, 11, std::pair(0, 11)},
    {"back on its own grid", false, 5, 5, std::nullopt},
    {"beside the panel", false, 5, -1, std::nullopt},
    {"on another warehouse grid", true, 5, 7, std::pair(5, 7)},
    {"beside the warehouse", true, 5, -1, std::nullopt},
};

TEST_F(BagPanel, ADropOnAnotherOpenGridAsksForTheMoveAndHidesBothItemsTillTheReply) {
    for (const Drop& drop : kDrops) {
        SCOPED_TRACE(drop.what);
        sent.clear();
        for (const int index : {0, 5, 7}) {
            bag.updatePropsDataByIndex(index, grid(kSword + index));
            warehouse.updateDataItemByIndex(index, grid(kSword + index));
        }
        const Ptr<PropsBagLayer> panel = drop.warehouse ? Ptr<PropsBagLayer>(open<PropsBagModeWarehouse>())
                                                        : Ptr<PropsBagLayer>(open<PropsBagModeBag>());
        dragItem(*panel, drop.from, drop.to < 0 ? Vec2(20, 20) : centreOf(*panel, drop.to));

        const bool hidden = drop.move.has_value();
        EXPECT_NE(showsItem(*panel, drop.from), hidden);
        // Grid 11 had no item to hide, so it says nothing either way. Elsewhere both items are
        // gone after a move was asked for, and both remain if none was.
        if (drop.to >= 0 && drop.to != 11) {
            EXPECT_NE(showsItem(*panel, drop.to), hidden);
        }
        EXPECT_THAT(litPositions(*panel), IsEmpty());
        // The dragged node returns to the origin of its slot even while it is hidden, so nothing
        // is left lying where the finger let go.
        EXPECT_EQ(slotAt(*panel, drop.from).GetBindedDataNode()->position(), Vec2()) << "the item went back";
        if (!drop.move)
            EXPECT_THAT(sent.ids(), IsEmpty());
        else if (drop.warehouse)
            EXPECT_EQ(warehouseRequest(), (std::tuple(WarehouseOp::Move, drop.move->first, drop.move->second)));
        else
            EXPECT_EQ(moveRequest(), *drop.move);
        // The next row opens its own panel at the same place, so this one must not stay there to
        // take its touches.
        panel->removeFromParent();
    }
}

TEST_F(BagPanel, AMoveThatCannotBeSentHidesNothing) {
    bag.updatePropsDataByIndex(5, grid(kSword));
    bag.updatePropsDataByIndex(7, grid(kReeds));
    const auto panel = open<PropsBagModeBag>();
    // Leaves the client without a connection to send on. No reply could then bring hidden items
    // back, so the panel must not hide them in the first place.
    net.community.divert(nullptr);
    dragItem(*panel, 5, centreOf(*panel, 7));
    EXPECT_TRUE(showsItem(*panel, 5) && showsItem(*panel, 7));
}

TEST_F(BagPanel, EveryAnswerToABagMoveBringsTheItemsBack) {
    bag.updatePropsDataByIndex(5, grid(kSword));
    bag.updatePropsDataByIndex(7, grid(kReeds, 4));
    const auto panel = open<PropsBagModeBag>();

    dragItem(*panel, 5, centreOf(*panel, 7));
    // A refusal brings no grids, so the panel redraws from the unchanged bag. The success below
    // carries the new contents of both grids, already swapped.
    receive(ItemMoveReply{.result = 0});
    EXPECT_TRUE(showsItem(*panel, 5) && showsItem(*panel, 7)) << "a refusal";
    EXPECT_EQ(slotAt(*panel, 5).GetBindedDataNode()->GetDataIndex(), 5);

    dragItem(*panel, 5, centreOf(*panel, 7));
    receive(ItemMoveReply{kSuccess, {5, grid(kReeds, 4)}, {7, grid(kSword)}});
    EXPECT_TRUE(showsItem(*panel, 5) && showsItem(*panel, 7));
    // The item is drawn in its new grid and also knows that grid, as later requests are built from
    // the server index.
    const auto& moved = dynamic_cast<const PropsAdapter&>(*slotAt(*panel, 7).GetBindedDataNode()->GetDataObject());
    EXPECT_EQ(moved.getID(), kSword);
    EXPECT_EQ(moved.getServerIndex(), 7);
}

TEST_F(BagPanel, TheWarehouseRedrawsOnEachChangedGridAndOnARefusal) {
    warehouse.updateDataItemByIndex(5, grid(kSword));
    const auto panel = open<PropsBagModeWarehouse>();

    dragItem(*panel, 5, centreOf(*panel, 7));
    // The reply names no contents. The two notices after it empty the old grid and fill the new
    // one, and the item is looked for after both.
    receive(WarehouseReply{kSuccess, WarehouseOp::Move});
    EXPECT_FALSE(showsItem(*panel, 5)) << "success waits for the grids";
    receive(WarehouseGridNotice{{5, {}}});
    receive(WarehouseGridNotice{{7, grid(kSword)}});
    EXPECT_TRUE(showsItem(*panel, 7));

    dragItem(*panel, 7, centreOf(*panel, 2));
    // No grid notices follow a refusal, so this reply has to bring the hidden item back by itself.
    receive(WarehouseReply{-3, WarehouseOp::Move});
    EXPECT_TRUE(showsItem(*panel, 7));
}

struct Redraw {
    PropsBagLayer::BagMode mode;
    notify::Name notification;
    /// The storage reply's result, for that notification.
    int result;
    bool redraws;
};

// For the storage reply a success does not redraw, while -3 and 0 do, as both count as refusals.
// The rows with false also hold the modes apart: the bag ignores the warehouse's notification, and
// the warehouse ignores one that redraws the bag.
const Redraw kRedraws[] = {
    {PropsBagLayer::BagMode::Bag, notify::kFlushBagItems, 0, true},
    {PropsBagLayer::BagMode::Bag, notify::kGardenItemInfoSingle, 0, true},
    {PropsBagLayer::BagMode::Bag, notify::kSetItemByIndex, 0, true},
    {PropsBagLayer::BagMode::Bag, notify::kCharacterEquipOff, 0, true},
    {PropsBagLayer::BagMode::Bag, notify::kStorageItemSortResult, kSuccess, false},
    {PropsBagLayer::BagMode::Bag, notify::kStorageItemSortResult, -3, true},
    {PropsBagLayer::BagMode::Bag, notify::kFlushWarehouseItems, 0, false},
    {PropsBagLayer::BagMode::Warehouse, notify::kFlushWarehouseItems, 0, true},
    {PropsBagLayer::BagMode::Warehouse, notify::kStorageItemSortResult, kSuccess, false},
    {PropsBagLayer::BagMode::Warehouse, notify::kStorageItemSortResult, 0, true},
    {PropsBagLayer::BagMode::Warehouse, notify::kGardenItemInfoSingle, 0, false},
    {PropsBagLayer::BagMode::GemStoneMosaic, notify::kItemSpOpResult, 0, true},
    {PropsBagLayer::BagMode::GemStoneMosaic, notify::kSetItemByIndex, 0, true},
    {PropsBagLayer::BagMode::GemStoneMosaic, notify::kFlushWarehouseItems, 0, false},
};

TEST_F(BagPanel, EachModeRedrawsOnTheRepliesThatChangeItsGrids) {
    // A gem in grid 0 of both stores gives position 0 an item node in all three modes, as the gem
    // mode lists gems alone.
    bag.updatePropsDataByIndex(0, grid(kGem));
    warehouse.updateDataItemByIndex(0, grid(kGem));
    for (const Redraw& redraw : kRedraws) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(redraw.mode) << " " << redraw.notification << " "
                                        << redraw.result);
        Ptr<PropsBagLayer> panel;
        switch (redraw.mode) {
        case PropsBagLayer::BagMode::Bag: panel = open<PropsBagModeBag>(); break;
        case PropsBagLayer::BagMode::Warehouse: panel = open<PropsBagModeWarehouse>(); break;
        default: panel = open<PropsBagModeGemStoneMosaic>();
        }
        // A weak pointer shows whether the panel redrew: a redraw replaces the item nodes, the old
        // one dies and the pointer turns null.
        const Weak<DataNode> before = slotAt(*panel, 0).GetBindedDataNode();
        // The same payload goes with all the notifications; its result matters to the storage
        // reply's rows.
        post(redraw.notification, MsgRspObject_STORAGE_ITEM_SORT_RESULT{{WarehouseReply::kId, redraw.result}});
        EXPECT_EQ(!before, redraw.redraws) << "the item nodes are new";
        panel->removeFromParent();
    }
}

struct Unlock {
    bool warehouse;
    int tappedPosition;
    // The price of the grids together: 1 for one, 1 + 2 = 3 for two, 1 + 2 + 3 = 6 for three.
    int gold;
    std::vector<int> lit;
};

TEST_F(BagPanel, ATapOnALockedGridOffersToBuyEveryGridUpToItAndLightsThemMeanwhile) {
    for (const Unlock& unlock : {Unlock{false, 11, 6, {9, 10, 11}}, Unlock{false, 9, 1, {9}},
                                 Unlock{true, 11, 6, {9, 10, 11}}, Unlock{true, 10, 3, {9, 10}}}) {
        SCOPED_TRACE(testing::Message() << (unlock.warehouse ? "warehouse " : "bag ") << unlock.tappedPosition);
        sent.clear();
        const Ptr<PropsBagLayer> panel = unlock.warehouse ? Ptr<PropsBagLayer>(open<PropsBagModeWarehouse>())
                                                          : Ptr<PropsBagLayer>(open<PropsBagModeBag>());
        panel->SwitchBag(1);
        // Cancel goes first on the same panel, so the single request counted after the loop shows
        // that Cancel sent none. The lights are checked with the question open and again once it
        // is closed.
        for (const DialogButton button : {DialogButton::Cancel, DialogButton::Ok}) {
            tapSlot(*panel, unlock.tappedPosition);
            const DialogLayer* dialog = unlockDialog(*panel);
            ASSERT_TRUE(dialog);
            std::vector<support::ShownText> texts;
            support::collectTexts(*dialog, texts);
            EXPECT_EQ(texts.front().words, "Pay " + std::to_string(unlock.gold) + " gold to open these grids?");
            EXPECT_EQ(litPositions(*panel), unlock.lit);
            answer(*dialog, button);
            EXPECT_FALSE(unlockDialog(*panel));
            EXPECT_THAT(litPositions(*panel), IsEmpty());
        }
        // Position 11 on page 1 is grid 23. The warehouse request names that grid, with -1 as its
        // second one, while the bag request carries a number of grids: the last open grid is 20,
        // so 23 - 20 = 3.
        const int index = 12 + unlock.tappedPosition;
        ASSERT_EQ(sent.ids().size(), 1u) << "only OK asks";
        if (unlock.warehouse)
            EXPECT_EQ(warehouseRequest(), std::tuple(WarehouseOp::Unlock, index, -1));
        else
            EXPECT_EQ(sent.last<ItemGridFlagRequest>().value().count, static_cast<uint32_t>(index - 20));
        panel->removeFromParent();
    }
}

TEST_F(BagPanel, TheGrantedGridsOpenAndTheCountRises) {
    const auto panel = open<PropsBagModeBag>();
    panel->SwitchBag(1);
    // The bag's reply tells how many grids were added, 21 + 3 = 24. The warehouse's reply below
    // gives the new total, 30, so the two must not be handled alike.
    receive(ItemGridFlagReply{kSuccess, 3, 94});
    EXPECT_EQ(countOf(*panel), "24/48");
    EXPECT_THAT(lockedPositions(*panel), IsEmpty());

    const auto warehousePanel = open<PropsBagModeWarehouse>();
    receive(WarehouseUnlockReply{kSuccess, 30, 50});
    EXPECT_EQ(countOf(*warehousePanel), "30/48");
}

TEST_F(BagPanel, AFullBagPointsAtItsFirstLockedGridUntilOneIsTapped) {
    fillOpenGrids();
    const auto panel = open<PropsBagModeBag>();
    Host host;
    panel->SetPropsBagGuide(&host);
    // The guide was set after the panel had drawn itself, so a page switch is needed to make the
    // panel ask for the pointer.
    panel->SwitchBag(0);
    EXPECT_FALSE(host.pointsAtAGrid()) << "nothing is locked on page 0";
    panel->SwitchBag(1);
    ASSERT_TRUE(host.pointsAtAGrid());
    // The marks node hangs in no scene, so the pointer's position is compared with screen
    // coordinates directly: left of the slot and level with its middle.
    const Vec2 pointer = host.marks->childByTag(6)->children().front()->position();
    EXPECT_LT(pointer.x, centreOf(*panel, kFirstLockedPosition).x);
    EXPECT_NEAR(pointer.y, centreOf(*panel, kFirstLockedPosition).y, 1);

    // One free grid is enough for the pointer to go, and filling it brings the pointer back, each
    // time with the redraw that the notification causes.
    bag.updatePropsDataByIndex(3, {});
    post(notify::kFlushBagItems);
    EXPECT_FALSE(host.pointsAtAGrid()) << "a bag with room";
    bag.updatePropsDataByIndex(3, grid(kReeds));
    post(notify::kFlushBagItems);
    EXPECT_TRUE(host.pointsAtAGrid());

    tapSlot(*panel, kFirstLockedPosition);
    EXPECT_FALSE(host.pointsAtAGrid());
    EXPECT_TRUE(GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::UnlockBagGrids));
    // The bag is still full and the page is drawn anew, yet the saved step keeps the pointer away.
    panel->SwitchBag(1);
    EXPECT_FALSE(host.pointsAtAGrid()) << "for good";
}

TEST_F(BagPanel, ASlotIsFoundUnderANodeFromElsewhereOnlyOnTheOpenGrids) {
    const auto panel = open<PropsBagModeBag>();
    panel->SwitchBag(1);
    // Added to the scene and not to the panel, so the panel has to compare places on the screen,
    // not positions within a common parent.
    const auto dragged = scene().addChild(make<Node>());

    dragged->setPosition(centreOf(*panel, 4));
    EXPECT_EQ(panel->CheckCollidSlotNode(dragged.get()), &slotAt(*panel, 4));
    EXPECT_THAT(litPositions(*panel), ElementsAre(4));

    dragged->setPosition({10, 10});
    EXPECT_EQ(panel->CheckCollidSlotNode(dragged.get()), nullptr);
    // A miss outside the panel returns null but leaves the last light on, whereas a locked grid
    // returns null and puts it out.
    EXPECT_THAT(litPositions(*panel), ElementsAre(4)) << "beside the panel nothing changes";

    dragged->setPosition(centreOf(*panel, 10));
    EXPECT_EQ(panel->CheckCollidSlotNode(dragged.get()), nullptr);
    EXPECT_THAT(litPositions(*panel), IsEmpty()) << "a locked grid is not lit";
    EXPECT_FALSE(panel->CheckCollidSlotNode(nullptr));
}

struct GemPanel : BagPanel {
    // Four ids in a row make one kind, so kStrengthGem + 1 still counts as a strength gem and
    // kMindGem + 3 as a mind gem.
    static constexpr int kStrengthGem = kGem, kGuardGem = 550, kMindGem = 554;
};

TEST_F(GemPanel, ListsTheBagsGemsFirstAndNoMoreThanFortyEight) {
    // The 30 gems fill bag grids 10 to 39 in turns of four kinds, 546, 550, 554 and 558. With the
    // 20 in the warehouse that makes 50, two more than the panel has slots for; the reeds in grid
    // 3 must not be gathered.
    for (int index = 0; index < 30; ++index)
        bag.updatePropsDataByIndex(index + 10, grid(kGem + index % 4 * 4, 2));
    bag.updatePropsDataByIndex(3, grid(kReeds));
    for (int index = 0; index < 20; ++index)
        warehouse.updateDataItemByIndex(index, grid(kMindGem));
    const auto panel = open<PropsBagModeGemStoneMosaic>();

    ASSERT_EQ(panel->gems().size(), 50u);
    EXPECT_EQ(panel->gems()[0]->getServerIndex(), 10);
    EXPECT_EQ(panel->gems()[0]->getPropsBelong(), PropsBelong::Bag);
    // Entries 0 to 29 come from the bag, so entry 30 is the first of the warehouse, in its grid 0.
    EXPECT_EQ(panel->gems()[30]->getServerIndex(), 0);
    EXPECT_EQ(panel->gems()[30]->getPropsBelong(), PropsBelong::Warehouse);
    EXPECT_EQ(countOf(*panel), "48/48");
    // The last page ends with entry 3 * 12 + 11 = 47. Entries 48 and 49 are gathered but have no
    // slot.
    panel->SwitchBag(3);
    EXPECT_TRUE(showsItem(*panel, 11));
    EXPECT_EQ(slotAt(*panel, 11).GetBindedDataNode()->GetDataObject(), panel->gems()[47]);

    dragItem(*panel, 10, centreOf(*panel, 11));
    EXPECT_THAT(litPositions(*panel), IsEmpty());
    EXPECT_THAT(sent.ids(), IsEmpty()) << "gems are only taken from this panel";

    // Changes the store without a message. The bag notice that follows empties grid 39 and gathers
    // from both stores, so both losses count: 50 - 2 = 48.
    warehouse.updateDataItemByIndex(0, {});
    receive(BagGridNotice{{39, {}}});
    EXPECT_EQ(panel->gems().size(), 48u) << "a changed grid gathers the gems again";
}

TEST_F(GemPanel, TheFirstFittingGemIsOneOfAKindThatTheEquipmentDoesNotCarry) {
    bag.updatePropsDataByIndex(0, grid(kStrengthGem));
    bag.updatePropsDataByIndex(1, grid(kGuardGem));
    warehouse.updateDataItemByIndex(0, grid(kMindGem));
    const auto panel = open<PropsBagModeGemStoneMosaic>();

    SCommunityEquipGridInfo sword = grid(kSword);
    sword.equip.holeCount = 4;
    PropsEquipAdapter equipment;
    equipment.setSnapshot(sword);
    // The result is an index into gems(), here 0 for strength, 1 for guard and 2 for mind. No hole
    // is filled yet, so the first gem fits.
    EXPECT_EQ(panel->getGemStoneMosaicFirstIndexCanMosaicOn(equipment), 0);
    // Strength is carried as a neighbouring id and guard as the same id, so the first kind still
    // free is mind, at index 2. Once the third hole holds a mind gem as well, none fits, although
    // a hole is empty.
    sword.equip.gemIds = {kStrengthGem + 1, kGuardGem, kNoItem, kNoItem};
    equipment.setSnapshot(sword);
    EXPECT_EQ(panel->getGemStoneMosaicFirstIndexCanMosaicOn(equipment), 2);
    sword.equip.gemIds[2] = kMindGem + 3;
    equipment.setSnapshot(sword);
    EXPECT_EQ(panel->getGemStoneMosaicFirstIndexCanMosaicOn(equipment), std::nullopt);
}

TEST_F(BagPanel, Screenshot) {
    // The first seven are shown as single pieces. From index 7 on they are stacks of 5 + index, so
    // the pictures include counts from 12 to 16.
    const int items[] = {1001, 1011, 1021, 1071, 1081, 1091, 1101, kReeds, 11, 46, kGem, 529};
    for (int index = 0; index < 12; ++index)
        bag.updatePropsDataByIndex(index, grid(items[index], index >= 7 ? 5 + index : 1));
    const auto panel = open<PropsBagModeBag>();
    screenshot("item-bag");
    press(centreOf(*panel, 4));
    step();
    screenshot("item-bag-details");
    // The details are shown while the finger is down. The second after lifting keeps this touch
    // apart from the tap on the locked grid.
    lift(centreOf(*panel, 4));
    run(1);
    panel->SwitchBag(1);
    tapSlot(*panel, 11);
    screenshot("item-bag-unlock");
    panel->removeFromParent();

    // The character window's warehouse is narrower.
    for (int index = 0; index < 4; ++index)
        warehouse.updateDataItemByIndex(index * 3, grid(items[index * 3 + 1], 1));
    open<PropsBagModeWarehouse>({340, 350});
    screenshot("item-warehouse");
}

} // namespace
} // namespace game
