/*
 * Checks which requests the hub refuses and how it words the ones it sends. The fixture captures
 * what goes out on the shared community connection, so a test calls a NetHub function, looks at
 * its return value and then reads the captured ids or the last message of a given type. Refusals
 * come back as negative codes.
 */
#include "features/hub/NetHub.h"

#include "data/adapters/PropsEquipAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "support/SentRequests.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace protocol;

class HubRequests : public testing::Test {
protected:
    support::SentRequests sent{CNetWorkGloble::sharedNetWork().community};
};

TEST_F(HubRequests, ARequestOpensTheConnectionAndFailsWhenItCannot) {
    EXPECT_EQ(NetHub::Alchemy_OnRequest(), 0);
    EXPECT_THAT(sent.ids(), testing::ElementsAre(910229));

    // Takes the capture away, after which the same request finds no connection to open and reports
    // -1.
    CNetWorkGloble::sharedNetWork().community.divert(nullptr);
    EXPECT_EQ(NetHub::Alchemy_OnRequest(), -1);
}

TEST_F(HubRequests, OnlyLockedGridsCanBeUnlocked) {
    // Grids 0 and 28 lie just outside the range and 27 is its last. The single captured id shows
    // that the two refusals sent nothing.
    EXPECT_EQ(NetHub::ItemGridFlag_OnRequest(0), -1);
    EXPECT_EQ(NetHub::ItemGridFlag_OnRequest(28), -1);
    EXPECT_EQ(NetHub::ItemGridFlag_OnRequest(27), 0);
    EXPECT_EQ(sent.ids().size(), 1u);
}

TEST_F(HubRequests, EquipmentPositionsBecomeTheServersSlots) {
    playerState().addCharacter(kPlayerSlot, 900);
    playerState().addCharacter(3, 12);

    // Refused are position 20 on the player, -1 when taking off, position 8 on the character in
    // slot 3, and slot 4, where no character was added. The emptiness check has to come before the
    // first accepted request.
    EXPECT_EQ(NetHub::EquipOn_OnRequest(kPlayerSlot, 20, EquipSource::Bag, 5), -1);
    EXPECT_EQ(NetHub::EquipOff_OnRequest(kPlayerSlot, -1, EquipSource::Bag, 5), -1);
    EXPECT_EQ(NetHub::EquipOff_OnRequest(3, 8, EquipSource::Bag, 5), -1);
    EXPECT_EQ(NetHub::EquipOn_OnRequest(4, 0, EquipSource::Bag, 5), -1);
    EXPECT_TRUE(sent.ids().empty());

    // The player's positions are translated, 0 to 17 and 5 to 10. -1 passes through unchanged when
    // putting on, although taking off refuses it.
    for (const auto& [position, slot] : {std::pair{0, 17}, {5, 10}, {-1, -1}}) {
        NetHub::EquipOn_OnRequest(kPlayerSlot, position, EquipSource::Bag, 5);
        EXPECT_EQ(sent.last<EquipOnRequest>().value().slot, slot);
    }
    // A pet's position goes out untranslated, and the pet is named by its database id 12, not by
    // its slot 3.
    NetHub::EquipOn_OnRequest(3, 7, EquipSource::Bag, 5);
    const auto request = sent.last<PetEquipOnRequest>().value();
    EXPECT_EQ(std::tuple(request.petDbId, request.slot, request.bagIndex), std::tuple(12, 7, 5));
}

TEST_F(HubRequests, PurifyingNeedsAGridAndMarksAWornOne) {
    PropsEquipAdapter item;
    EXPECT_EQ(NetHub::EquipBiptize_OnRequest({}, item, {}), -2);
    item.setDataID(40);
    EXPECT_EQ(NetHub::EquipBiptize_OnRequest({}, item, {}), -3);

    item.setSnapshot({.itemId = 40});
    item.setServerIndex(3);
    item.setPropsBelong(PropsBelong::Player);
    EXPECT_EQ(NetHub::EquipBiptize_OnRequest({}, item, {}), 0);
    // A piece worn by the player is marked by adding 100000 to its index, so 3 goes out as 100003.
    EXPECT_EQ(sent.last<EquipPurificationRequest>().value().index, 100003);
}

TEST_F(HubRequests, TheWorkshopNamesAWornPieceAsEachOfItsRequestsDoes) {
    const EquipLocation weapon{PropsBelong::Player, 0, 12}, petsHat{PropsBelong::Pet, 3005, 3};
    // Strengthening sends the bare slot 12 with pet id 0, while upgrading the same weapon sends
    // 100012 with pet id -1. The gem request marks the index too, but carries the pet's own id,
    // 3005.
    NetHub::ItemForge_OnRequest(weapon, true);
    const auto strengthen = sent.last<EquipStrengthenRequest>().value();
    EXPECT_EQ(std::tuple(strengthen.petDbId, strengthen.slot), std::tuple(0, 12));
    NetHub::ItemMake_OnRequest(weapon, 1008, 1, 0);
    const auto upgrade = sent.last<ItemMakeRequest>().value();
    EXPECT_EQ(std::tuple(upgrade.petDbId, upgrade.productId, upgrade.index), std::tuple(-1, 1008, 100012));
    NetHub::ItemSpOp_OnRequest(MosaicOp::SetGem, petsHat, {});
    const auto mosaic = sent.last<MosaicRequest>().value();
    EXPECT_EQ(std::tuple(mosaic.index, mosaic.petDbId), std::tuple(100003, 3005));
}

} // namespace
} // namespace game
