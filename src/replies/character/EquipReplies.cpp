/*
 * Keeps the equipment of the player and the pets, the bag and the balances in step with the
 * server's replies about wearing, strengthening, purifying and setting gems. Handlers find the
 * character first, write the grids the message carries, and then post a notification so that
 * listeners read the new state. The workshop handlers share wearer(), wornBy() and replaceWorn(),
 * which turn a pet id and a slot into a worn item and tolerate a missing character. Worn items may
 * be addressed by an index raised by kWornIndexOffset, which is taken off before the slot is used.
 */
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/character/GrowthReplyObjects.h"
#include "protocol/community/EquipMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "replies/character/ReplySteps.h"

namespace game {
namespace {

using namespace protocol;

// Putting on and taking off.

constexpr int kCannotAfford = 2;

// Works for both page notices, as it needs only their page and grids. A null character, such as a
// pet the client doesn't know, drops the page.
void storeEquipPage(GameCharacter* character, const auto& notice) {
    if (character)
        storePage(notice.page, notice.grids, [&](int slot, const auto& grid) { character->SetEquip(slot, grid); });
}

void Msg_STOC_SO_ActorEquip(const ActorEquipNotice& notice) {
    storeEquipPage(playerState().getCharacterPlayer(), notice);
}

void Msg_STOC_UpdatePetEquip(const UpdatePetEquipNotice& notice) {
    storeEquipPage(playerState().getCharacterPetByDBID(notice.petDbId), notice);
}

void Msg_STOC_SO_Equip_On(const EquipOnReply& reply) {
    // This refusal ends with its toast, and kCharacterEquipOn is not posted. Other refusals show
    // no text here but do post it.
    if (reply.result == kCannotAfford)
        return NetHubMsgToast::showFailure("recruitMoneyIsNotEnough"_key);
    if (GameCharacter* player = playerState().getCharacterPlayer(); player && reply.result == kSuccess) {
        if (reply.source == EquipSource::Purchase)
            player->SetEquip(reply.slot, reply.purchased);
        if (!player->EquipOn(reply.bagIndex, reply.slot))
            logLine("Msg_STOC_SO_Equip_On: nothing moved from bag grid %d to slot %d", reply.bagIndex, reply.slot);
    }
    post(notify::kCharacterEquipOn);
}

void Msg_STOC_SO_Equip_Off(const EquipOffReply& reply) {
    GameCharacter* player = playerState().getCharacterPlayer();
    // EquipOff does the move inside the condition, so its place after the success check matters:
    // on a refused reply nothing may be moved. The notification below goes out in either case.
    if (player && reply.result == kSuccess && !player->EquipOff(reply.slot, reply.bagIndex))
        logLine("Msg_STOC_SO_Equip_Off: nothing moved from slot %d to bag grid %d", reply.slot, reply.bagIndex);
    post(notify::kCharacterEquipOff);
}

// Both pet replies carry the final content of the slot and of the bag grid, so the two are
// overwritten and nothing is moved between them.
void applyPetEquipChange(const PetEquipChange& change) {
    if (change.result != kSuccess)
        return;
    GameCharacter* pet = playerState().getCharacterPetByDBID(change.petDbId);
    // The slot is written first. If the pet is unknown or SetEquip turns the slot down, the bag
    // stays as it was, so the two sides don't drift apart.
    if (!pet || !pet->SetEquip(change.slot, change.slotGrid))
        return logLine("Pet %d has no equipment slot %d", change.petDbId, change.slot);
    // A purchase names no bag grid.
    PropsBag::sharedPropsBag().updatePropsDataByIndex(change.bagIndex, change.bagGrid);
}

void Msg_STOC_PetEquipOn(const PetEquipOnReply& reply) {
    if (reply.result == kCannotAfford)
        return NetHubMsgToast::showFailure("recruitMoneyIsNotEnough"_key);
    applyPetEquipChange(reply);
    post(notify::kCharacterEquipOn);
}

void Msg_STOC_PetEquipOff(const PetEquipOffReply& reply) {
    applyPetEquipChange(reply);
    post(notify::kCharacterEquipOff);
}

// The workshop.

/// The strengthen reply calls the player 0; the others call the player -1.
GameCharacter* wearer(int petDbId, int playersId) {
    if (petDbId == playersId)
        return playerState().getCharacterPlayer();
    return playerState().getCharacterPetByDBID(petDbId);
}

ItemGridRef wornBy(const GameCharacter* character, int slot) {
    return character ? character->GetEquipItemGridInfoByIndex(slot) : nullptr;
}

void replaceWorn(GameCharacter* character, int slot, const SCommunityEquipGridInfo& grid) {
    // Only a slot for which the character returns a grid is overwritten. A null character ends
    // here too, since wornBy() passes the null on.
    if (wornBy(character, slot))
        character->SetEquip(slot, grid);
}

// The reply holds the new balances and not the cost, so they are assigned. Applying the same reply
// twice does no harm.
void storeBalances(const auto& reply) {
    playerState().baseInfo.money = reply.money;
    playerState().baseInfo.gold = reply.gold;
}

void Msg_STOC_SO_Equip_Strengthen_Result(const EquipStrengthenReply& reply) {
    if (reply.result == kSuccess) {
        storeBalances(reply);
        // Only a worn item is written from this reply. For the other kinds just the balances
        // change here.
        if (reply.kind == EquipStrengthenRequest::kWorn)
            replaceWorn(wearer(reply.petDbId, 0), reply.slot, reply.grid);
    }
    post(notify::kItemForge, MsgRspObject_ITEM_FORGE_RESULT{{reply.kId, reply.result}, reply.kind});
    post(notify::kUpdateMoney);
}

void Msg_STOC_Talisman_MeltingGemStone_Result(const ItemMakeReply& reply) {
    // Gold is taken from every reply, whatever its result, but money only from a successful one.
    playerState().baseInfo.gold = reply.gold;
    if (reply.result == kSuccess)
        playerState().baseInfo.money = reply.money;
    post(notify::kItemMakeResult, MsgRspObject(reply.kId, reply.result));
    showRefusalOrCode(reply.result, "Item Make",
                      {{2, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"},
                       {3, "Cmn_GemStoneComposeFail"_key, "Compose Fail"},
                       {10, "EquipUpgrade_Fail"_key, "EquipUpgrade_Fail"}});
}

// The result decides what the index means. For kInBagDone it is a bag grid; otherwise it is a worn
// slot plus kWornIndexOffset, so offset + 3 means slot 3, and an index below the offset is
// skipped. Item id and count are copied from the present grid because the reply brings only the
// new roll.
void storePurified(const EquipPurificationReply& reply) {
    if (reply.result == reply.kInBagDone) {
        PropsBag& bag = PropsBag::sharedPropsBag();
        if (const ItemGridRef grid = bag.getPropsDataByIndex(reply.index))
            bag.updatePropsDataByIndex(reply.index, {grid->itemId, grid->count, reply.roll});
    } else if (reply.index >= kWornIndexOffset) {
        GameCharacter* character = wearer(reply.petDbId, -1);
        const int slot = reply.index - kWornIndexOffset;
        if (const ItemGridRef grid = wornBy(character, slot))
            character->SetEquip(slot, {grid->itemId, grid->count, reply.roll});
    }
}

void Msg_STOC_Talisman_EquipPurification_Result(const EquipPurificationReply& reply) {
    // There are two success codes, one for a worn item and one for an item in the bag, so a check
    // against kSuccess alone would not do.
    if (reply.result == reply.kWornDone || reply.result == reply.kInBagDone) {
        storeBalances(reply);
        storePurified(reply);
    }
    post(notify::kEquipBaptizeResult,
         MsgRspObject_EQUIP_BIPTIZE_RESULT{{reply.kId, reply.result}, reply.op, reply.roll});
}

void toastMosaic(int result, MosaicOp op) {
    using NetHubMsgToast::showFailure, NetHubMsgToast::showSuccess;
    // The codes with a known reason come before the operation: code 3 reports missing gold whether
    // a gem was being set or removed. Another failure, such as 7, gets the text of its operation,
    // and an operation that is neither shows nothing.
    const TextKey refusal = resultKey(
        result, {{2, "Cmn_GemStoneHoleFull"_key}, {3, "Cmn_NotEnough_Gold"_key}, {4, "Cmn_NotEnough_Money"_key}});
    if (!refusal.empty())
        return showFailure(refusal);
    const bool done = result == kSuccess;
    if (op == MosaicOp::SetGem)
        done ? showSuccess("Cmn_MosaicOn_Success"_key) : showFailure("Cmn_MosaicOn_Fail"_key);
    else if (op == MosaicOp::RemoveGem)
        done ? showSuccess("Cmn_MosaicOff_Success"_key) : showFailure("Cmn_MosaicOff_Fail"_key);
}

void Msg_STOC_Talisman_MosaicGemStoneOnEquip_Result(const MosaicReply& reply) {
    post(notify::kItemSpOpResult, MsgRspObject_ITEM_SP_OP_RESULT{{reply.kId, reply.result}, reply.op});
    toastMosaic(reply.result, reply.op);
}

void Msg_STOC_Talisman_MosaicGemStoneOnEquip_UpdateEquip(const SetEquipByIndexNotice& notice) {
    // A worn index may come with or without the offset: offset + 2 and plain 2 both lead to slot
    // 2.
    const int index = notice.index >= kWornIndexOffset ? notice.index - kWornIndexOffset : notice.index;
    if (notice.kind == SetEquipByIndexNotice::Kind::Bag)
        PropsBag::sharedPropsBag().updatePropsDataByIndex(index, notice.grid);
    else if (notice.kind == SetEquipByIndexNotice::Kind::Worn)
        replaceWorn(wearer(notice.petDbId, -1), index, notice.grid);
    post(notify::kSetEquipByIndex, MsgRspObject(notice.kId, static_cast<int>(notice.kind)));
}

void Msg_STOC_Talisman_MosaicGemStoneOnEquip_UpdateGemStone(const SetItemByIndexNotice& notice) {
    // The bag changes only for this kind, but both notifications below are posted for the others
    // as well.
    if (notice.kind == notice.kBag)
        PropsBag::sharedPropsBag().updatePropsDataByIndex(notice.index, notice.grid);
    post(notify::kSetItemByIndex, MsgRspObject(notice.kId, notice.kBag));
    post(notify::kFlushBagItems);
}

} // namespace

void addEquipReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_SO_ActorEquip);
    table.add(Msg_STOC_UpdatePetEquip);
    table.add(Msg_STOC_SO_Equip_On);
    table.add(Msg_STOC_SO_Equip_Off);
    table.add(Msg_STOC_PetEquipOn);
    table.add(Msg_STOC_PetEquipOff);
    table.add(Msg_STOC_SO_Equip_Strengthen_Result);
    table.add(Msg_STOC_Talisman_MeltingGemStone_Result);
    table.add(Msg_STOC_Talisman_EquipPurification_Result);
    table.add(Msg_STOC_Talisman_MosaicGemStoneOnEquip_Result);
    table.add(Msg_STOC_Talisman_MosaicGemStoneOnEquip_UpdateEquip);
    table.add(Msg_STOC_Talisman_MosaicGemStoneOnEquip_UpdateGemStone);
}

} // namespace game
