/*
 * Drags items between the character, the bag and the warehouse in the growing window, and checks
 * both the requests that leave and what the slots show meanwhile. The fixture puts known items in
 * fixed grids, and each test opens a window over them. No server reply is delivered, so the tests
 * see the state between a request and its answer. A last test taps an empty slot and measures the
 * offer that appears.
 */
#include "protocol/community/BagMessages.h"
#include "protocol/community/EquipMessages.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/items/BagFixture.h"

namespace game {
namespace {

using namespace protocol;

// The positions are those of the panel's slots. They go through equipSlotAt() before they are used
// as the hero's own equipment slots.
constexpr int kPlainGlaive = 1001, kPlainCap = 1081, kWeaponPosition = 1, kHatPosition = 3;
constexpr Vec2 kOverTheCharacter{195, 255};

/// Ann, a warrior of level 20 who wears a cap, holds a glaive in grid 0 and a second in the warehouse's grid 0.
class CharacterWindow : public BagFixture {
protected:
    CharacterWindow() {
        GameCharacterPlayer& hero = *state.getCharacterPlayer();
        hero.setAttribInfo({.nickname = "Ann", .dbId = kPlayerId, .occupation = 0, .level = 20});
        hero.SetEquip(hero.equipSlotAt(kHatPosition), grid(kPlainCap));
        state.flushCharacterAttrib(kPlayerSlot);
        bag.updatePropsDataByIndex(0, grid(kPlainGlaive));
        warehouse.updateDataItemByIndex(0, grid(kPlainGlaive));
    }

    // The step lets the new window run a frame before anyone asks for the places of its slots.
    CharacterGrowingLayer& openWindow() {
        m_window = scene().addChild(make<CharacterGrowingLayer>());
        step();
        return *m_window;
    }
    // Both the scene and the fixture hold the window, so both have to let go of it before the next
    // one opens.
    void close() {
        m_window->removeFromParent();
        m_window = nullptr;
    }

    static SlotNode& hat(const CharacterGrowingLayer& window) {
        return *window.characterPanel().GetEquipSlotNodeByIndex(kHatPosition);
    }
    // A slot without a data node counts as not showing, just like one whose item is hidden.
    static bool shows(const SlotNode& slot) {
        const DataNode* item = slot.GetBindedDataNode();
        return item && item->isShown();
    }

private:
    Ptr<CharacterGrowingLayer> m_window;
};

// The target grids are empty, so only the dragged item can be hidden.
TEST_F(CharacterWindow, AMoveHidesItsItemOnlyWhenItsRequestHasGone) {
    using Window = CharacterGrowingLayer;
    // Source and target are functions because each round opens a new window, and slots and points
    // can be looked up once it exists.
    struct Move {
        const char* what;
        bool withWarehouse;
        std::function<SlotNode&(Window&)> from;
        std::function<Vec2(Window&)> to;
        MessageId request;
    };
    const auto bagGrid = [](int position) {
        return [position](Window& window) -> SlotNode& { return slotAt(*window.GetPropsBagInModuleEquip(), position); };
    };
    const auto bagCentre = [](int position) {
        return [position](Window& window) { return centreOf(*window.GetPropsBagInModuleEquip(), position); };
    };
    const Move moves[] = {
        {"wear", false, bagGrid(0), [](Window&) { return kOverTheCharacter; }, EquipOnRequest::kId},
        {"take off", false, hat, bagCentre(5), EquipOffRequest::kId},
        {"store", true, bagGrid(0),
         [](Window& window) { return centreOf(*window.GetPropsWarehouseInModuleEquip(), 4); }, WarehouseRequest::kId},
        {"fetch", true, [](Window& window) -> SlotNode& { return slotAt(*window.GetPropsWarehouseInModuleEquip(), 0); },
         bagCentre(5), WarehouseRequest::kId},
    };
    for (const Move& move : moves) {
        // Each move is made first without a connection and then with one, in a window of its own,
        // so an item hidden in one round can't affect the next.
        for (const bool connected : {false, true}) {
            // Filled in the connected rounds and destroyed at the end of each, so the ids seen
            // belong to one move.
            std::optional<support::SentRequests> requests;
            if (connected)
                requests.emplace(net.community);
            else
                net.community.divert(nullptr);
            Window& window = openWindow();
            if (move.withWarehouse) {
                window.ShowWarehouse();
                step();
            }
            SlotNode& from = move.from(window);
            drag(UIUtil::getNodePositionInWorld(from), move.to(window));
            run(1);
            // The two must differ: a sent request hides the item, and an unsent one leaves it
            // showing.
            EXPECT_NE(shows(from), connected) << move.what << (connected ? " sent" : " not sent");
            if (connected) {
                EXPECT_THAT(requests->ids(), testing::Contains(move.request)) << move.what;
            }
            close();
        }
    }
}

TEST_F(CharacterWindow, TheRequestsNameTheGridsAndThePositions) {
    CharacterGrowingLayer& window = openWindow();
    PropsBagLayer& bagPanel = *window.GetPropsBagInModuleEquip();
    drag(centreOf(bagPanel, 0), kOverTheCharacter);
    run(1);
    ASSERT_TRUE(sent.last<EquipOnRequest>());
    EXPECT_EQ(sent.last<EquipOnRequest>()->bagIndex, 0);
    // The drop lands on the character rather than on a chosen slot, so the request leaves the
    // choice to the server.
    EXPECT_EQ(sent.last<EquipOnRequest>()->slot, kServerChooses);

    drag(UIUtil::getNodePositionInWorld(hat(window)), centreOf(bagPanel, 5));
    run(1);
    ASSERT_TRUE(sent.last<EquipOffRequest>());
    // Taking off names the hero's equipment slot, which is not the panel position that was
    // dragged.
    EXPECT_EQ(sent.last<EquipOffRequest>()->slot, state.getCharacterPlayer()->equipSlotAt(kHatPosition));
    EXPECT_EQ(sent.last<EquipOffRequest>()->bagIndex, 5);

    window.ShowWarehouse();
    step();
    PropsBagLayer& warehousePanel = *window.GetPropsWarehouseInModuleEquip();
    drag(centreOf(bagPanel, 0), centreOf(warehousePanel, 4));
    run(1);
    drag(centreOf(warehousePanel, 0), centreOf(bagPanel, 7));
    run(1);
    // Both directions share one message id, so the operation is kept along with the grids. The
    // numbers are grid indexes within the bag or the warehouse, as the operation tells.
    std::vector<std::tuple<WarehouseOp, int, int>> moves;
    for (const Body& body : sent.bodies())
        if (messageId(body) == WarehouseRequest::kId) {
            const auto request = decode<WarehouseRequest>(body);
            moves.emplace_back(request.op, request.from, request.to);
        }
    EXPECT_THAT(moves,
                testing::ElementsAre(std::tuple(WarehouseOp::FromBag, 0, 4), std::tuple(WarehouseOp::ToBag, 0, 7)));

    // The character panel keeps still under the warehouse.
    drag(UIUtil::getNodePositionInWorld(hat(window)), centreOf(bagPanel, 5));
    run(1);
    // Wear, take off, store and fetch make four. The last drag must add nothing.
    EXPECT_EQ(sent.bodies().size(), 4u);
}

TEST_F(CharacterWindow, AnEmptySlotOffersItsPieceInOneRowOfTheDialog) {
    CharacterGrowingLayer& window = openWindow();
    // Ann wears a cap and nothing else, so the weapon position is empty.
    tap(UIUtil::getNodePositionInWorld(*window.characterPanel().GetEquipSlotNodeByIndex(kWeaponPosition)));
    const std::string question = formatText("Store_BuyConfirm"_key, text("Store_BuyJi"_key), 500);
    const TextViewFT* shown = labelShowing(window, question);
    ASSERT_TRUE(shown) << question;
    EXPECT_EQ(shown->style().fontSize, 22);
    EXPECT_EQ(shown->style().color, ui::kInk);
    EXPECT_EQ(shown->GetRowCount(), 1);
    // The text must fit in 390 points, a width of 430 less 20 on each side.
    EXPECT_LT(shown->contentSize().width, 430 - 2 * 20);
}

} // namespace
} // namespace game
