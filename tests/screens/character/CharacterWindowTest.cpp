#include "protocol/community/BagMessages.h"
#include "protocol/community/EquipMessages.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/items/BagFixture.h"

namespace game {
namespace {

using namespace protocol;

constexpr int kPlainGlaive = 1001, kPlainCap = 1081, kHatPosition = 3;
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

    CharacterGrowingLayer& openWindow() {
        m_window = scene().addChild(make<CharacterGrowingLayer>());
        step();
        return *m_window;
    }
    void close() {
        m_window->removeFromParent();
        m_window = nullptr;
    }

    static SlotNode& hat(const CharacterGrowingLayer& window) {
        return *window.characterPanel().GetEquipSlotNodeByIndex(kHatPosition);
    }
    static bool shows(const SlotNode& slot) {
        const DataNode* item = slot.GetBindedDataNode();
        return item && item->isShown();
    }

private:
    Ptr<CharacterGrowingLayer> m_window;
};

// Each move names the slot whose item it hides while its request is on its way; the target grids are empty.
TEST_F(CharacterWindow, AMoveHidesItsItemsOnlyWhenItsRequestHasGone) {
    struct Move {
        const char* what;
        std::function<std::vector<SlotNode*>(CharacterGrowingLayer&)> make;
        MessageId request;
    };
    const auto dragged = [this](SlotNode& from, Vec2 to) {
        drag(UIUtil::getNodePositionInWorld(from), to);
        run(1);
    };
    const Move moves[] = {
        {"wear",
         [&](CharacterGrowingLayer& window) {
             dragged(slotAt(*window.GetPropsBagInModuleEquip(), 0), kOverTheCharacter);
             return std::vector{&slotAt(*window.GetPropsBagInModuleEquip(), 0)};
         },
         EquipOnRequest::kId},
        {"take off",
         [&](CharacterGrowingLayer& window) {
             dragged(hat(window), centreOf(*window.GetPropsBagInModuleEquip(), 5));
             return std::vector{&hat(window)};
         },
         EquipOffRequest::kId},
        {"store",
         [&](CharacterGrowingLayer& window) {
             window.ShowWarehouse();
             step();
             dragged(slotAt(*window.GetPropsBagInModuleEquip(), 0),
                     centreOf(*window.GetPropsWarehouseInModuleEquip(), 4));
             return std::vector{&slotAt(*window.GetPropsBagInModuleEquip(), 0)};
         },
         WarehouseRequest::kId},
        {"fetch",
         [&](CharacterGrowingLayer& window) {
             window.ShowWarehouse();
             step();
             dragged(slotAt(*window.GetPropsWarehouseInModuleEquip(), 0),
                     centreOf(*window.GetPropsBagInModuleEquip(), 5));
             return std::vector{&slotAt(*window.GetPropsWarehouseInModuleEquip(), 0)};
         },
         WarehouseRequest::kId},
    };
    for (const Move& move : moves) {
        for (const bool connected : {false, true}) {
            std::optional<support::SentRequests> requests;
            if (connected)
                requests.emplace(net.community);
            else
                net.community.divert(nullptr);
            CharacterGrowingLayer& window = openWindow();
            const std::vector<SlotNode*> touched = move.make(window);
            for (const SlotNode* slot : touched)
                EXPECT_NE(shows(*slot), connected) << move.what << (connected ? " sent" : " not sent");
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
    EXPECT_EQ(sent.last<EquipOnRequest>()->slot, kServerChooses);

    drag(UIUtil::getNodePositionInWorld(hat(window)), centreOf(bagPanel, 5));
    run(1);
    ASSERT_TRUE(sent.last<EquipOffRequest>());
    EXPECT_EQ(sent.last<EquipOffRequest>()->slot, state.getCharacterPlayer()->equipSlotAt(kHatPosition));
    EXPECT_EQ(sent.last<EquipOffRequest>()->bagIndex, 5);

    window.ShowWarehouse();
    step();
    PropsBagLayer& warehousePanel = *window.GetPropsWarehouseInModuleEquip();
    drag(centreOf(bagPanel, 0), centreOf(warehousePanel, 4));
    run(1);
    drag(centreOf(warehousePanel, 0), centreOf(bagPanel, 7));
    run(1);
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
    EXPECT_EQ(sent.bodies().size(), 4u);
}

} // namespace
} // namespace game
