/*
 * Applies the replies about horoscopes to the shared HoroscopeBag, which holds the obtained grids,
 * the bag, the player's slots and the pieces, and to the pets' own slots. Some replies replace a
 * whole container and others change single grids. The moves between two grids are all described as
 * two Place values and handed to applyMove(), which writes both ends, posts the notification and
 * shows the toast. Texts that compare an old grid with a new one are built before the grids are
 * written.
 */
#include "app/text/TextResource.h"
#include "data/adapters/HoroscopeAdapter.h"
#include "data/items/HoroscopeBag.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/GrowthReplyObjects.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "replies/character/ReplySteps.h"
#include "ui/Palette.h"

namespace game {
namespace {

using namespace protocol;
using Grid = HoroscopeBag::Grid;

HoroscopeBag& horoscopes() {
    return HoroscopeBag::sharedHoroscopeBag();
}

/// These replies carry a cost, not a balance, and the client's balance may lag behind.
void pay(uint32_t& balance, uint32_t cost) {
    // Takes off no more than there is, since an unsigned balance would wrap round to a huge
    // number. With 30 left and a cost of 50, the result is 0.
    balance -= std::min(balance, cost);
}

int validIndex(int index) {
    // Turns an index outside the grids into -1, so listeners have one value to check for.
    return index >= 0 && index < HoroscopeBag::kGridCount ? index : -1;
}

// Whole containers.

void Msg_STOC_Xian_Jue_Horoscope_State_Info(const HoroscopeStateNotice& notice) {
    horoscopes().updateHoroscopeState(notice.state);
}

void Msg_STOC_Xian_Jue_Horoscope_Result(const HoroscopeListNotice& notice) {
    // An empty list is ignored: it neither clears a container nor posts a notification.
    if (notice.gridCount() == 0)
        return;
    if (notice.isObtained())
        horoscopes().updateObtainData(notice.grids);
    else if (notice.kind == HoroscopeListNotice::Kind::Bag)
        horoscopes().updateBagData(notice.grids);
    else
        horoscopes().updatePlayerEquipedData(notice.grids);
    post(notify::kHoroscopeResult, MsgRspObject_HOROSCOPE_RESULT{{notice.kId}, notice.kind});
}

void Msg_STOC_Horoscope_PetResult(const PetHoroscopeNotice& notice) {
    // The grids of a pet that the client doesn't know are dropped.
    if (GameCharacterPet* pet = playerState().getCharacterPetByDBID(notice.petDbId)) {
        pet->horoscopes.assign(notice.grids);
        playerState().flushCharacterAttrib(pet->characterSlot());
    }
}

void Msg_STOC_Xian_Jue_Yi_Jian_Lian_Hua_Result(const HoroscopeComposeAllReply& reply) {
    if (reply.result == kSuccess)
        horoscopes().updateBagData(reply.bag);
    post(notify::kHoroscopeComposeAll, MsgRspObject(reply.kId, reply.result));
    if (reply.result != kSuccess)
        return showRefusalOrCode(reply.result, "XianJue ComposeAll");
    // Reads the bag that was replaced above, so the toast names an item from the new content. With
    // nothing available there is no toast.
    const HoroscopeGridRef grid = horoscopes().getFirstAvailableInBag();
    if (!grid)
        return;
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(grid->itemId);
    horoscope->setDataInfor(grid);
    // The unit follows the number if the text exists, and "Lv" goes before it if not: level 5
    // without a unit text reads "Lv5".
    const std::string level = std::to_string(horoscope->getLevel()), unit = text("Cmn_Level_OneWord"_key);
    globalUi().showSimpleTextToast(text("Cmn_CongratulateObain"_key, "Congratulations ! You Got a ") +
                                       (unit.empty() ? "Lv" + level : level + unit) + horoscope->getName() +
                                       text("Cmn_XianJue"_key, "Xian Jue"),
                                   kGreen);
}

// Worship.

void describeHoroscope(MsgRspObject_HOROSCOPE_ADD& object, const HoroscopeAddReply& reply) {
    constexpr Color kImmortalColor{0, 255, 255};
    const auto won = HoroscopeAdapterFactory::createHoroscopeAdapterById(reply.prize);
    won->setDataID(reply.prize);
    object.title = text("XianJue_LunDaoResult3"_key) + won->getName();
    object.titleColor = won->getQualityLevelColor();
    object.content = text("XianJue_XianRenQiaoYu"_key) + TextResource::getInstance().getImmortalName(reply.immortal);
    object.contentColor = kImmortalColor;
}

void describeAmount(MsgRspObject_HOROSCOPE_ADD& object, TextKey what, int amount) {
    object.title = text(what);
    object.titleColor = kGreen;
    object.content = std::to_string(amount);
    object.contentColor = ui::kGold;
}

// The index tells what the prize is. Two special values mean money and pieces, with the amount in
// reply.prize; any other is the obtained grid that receives the item with that id. Money is added
// to the balance, whereas reply.pieces is already the new total and is assigned. If the grid
// doesn't accept the item, the object keeps its earlier index and texts.
void takePrize(MsgRspObject_HOROSCOPE_ADD& object, const HoroscopeAddReply& reply) {
    if (reply.index == reply.kMoneyPrize) {
        playerState().baseInfo.money += static_cast<uint32_t>(reply.prize);
        describeAmount(object, "XianJue_LunDaoResult4"_key, reply.prize);
    } else if (reply.index == reply.kPiecesPrize) {
        horoscopes().setHoroscopePieces(reply.pieces);
        describeAmount(object, "XianJue_LunDaoResult5"_key, reply.prize);
    } else if (horoscopes().updateObtainItemData({.itemId = reply.prize}, reply.index)) {
        describeHoroscope(object, reply);
    } else {
        return;
    }
    object.index = reply.index;
}

void Msg_STOC_Xian_Jue_Lun_Dao_Result(const HoroscopeAddReply& reply) {
    MsgRspObject_HOROSCOPE_ADD object{{reply.kId, reply.result}};
    // The end of automatic worship isn't a success, but it still brings pieces, an immortal and
    // costs that have to be stored.
    if (object.succeeded() || reply.result == reply.kAutoWorshipEnded) {
        if (object.succeeded())
            takePrize(object, reply);
        else
            horoscopes().setHoroscopePieces(reply.pieces);
        horoscopes().setImmortalID(reply.immortal);
        // The cost comes off after the prize has been added. With a balance of 10, a prize of 100
        // and a cost of 50 this gives 60; paying first would stop at 0 and end at 100.
        pay(playerState().baseInfo.money, reply.moneyCost);
        pay(playerState().baseInfo.gold, reply.goldCost);
    }
    post(notify::kHoroscopeAdd, object);
    // A failure with this code is posted like the others but shows no toast.
    constexpr int kWithoutToast = 15;
    if (object.succeeded())
        globalUi().showTitleWithContentToast(object.title, object.content, object.titleColor, object.contentColor);
    else if (reply.result != kWithoutToast)
        NetHubMsgToast::showFailure("XianJue_LunDaoResult0"_key);
}

// Into the bag.

/// The grid stays as open and as locked as it was.
void putInBag(int index, int itemId, std::optional<uint32_t> experience = std::nullopt) {
    // Does nothing if the bag has no such grid. When the caller gives no experience, the grid's
    // present value is kept.
    if (const HoroscopeGridRef old = horoscopes().getBagDataItemByIndex(index))
        horoscopes().updateBagItemData({itemId, experience.value_or(old->experience), old->opened, old->locked}, index);
}

void Msg_STOC_Xian_Jue_Shi_Qu_Result(const HoroscopePickUpReply& reply) {
    // This special bag index means that the item was turned into pieces. The reply's itemId then
    // holds the new total of pieces and must not be stored as an item.
    const bool toPieces = reply.bagIndex == reply.kToPieces;
    if (reply.result == kSuccess) {
        horoscopes().updateObtainItemData({}, reply.obtainedIndex);
        if (toPieces)
            horoscopes().setHoroscopePieces(reply.itemId);
        else
            putInBag(reply.bagIndex, reply.itemId, reply.experience);
    }
    // The special index is passed on as it is, so that validIndex() can't change it and listeners
    // can still recognise it. A real bag index is checked.
    const int target = toPieces ? reply.bagIndex : validIndex(reply.bagIndex);
    post(notify::kHoroscopePickUp,
         MsgRspObject_HOROSCOPE_PICKUP{{reply.kId, reply.result}, target, validIndex(reply.obtainedIndex)});
    if (reply.result == kSuccess)
        NetHubMsgToast::showSuccess("Cmn_PutInBagSuccess"_key);
    else
        NetHubMsgToast::showFailure("Cmn_PutInBagFail"_key);
}

void Msg_STOC_Xian_Jue_Yi_Jian_Shi_Qu_Result(const HoroscopePickAllReply& reply) {
    if (reply.result == kSuccess) {
        horoscopes().setHoroscopePieces(reply.pieces);
        // The grids replace the container named by the kind. For another kind only the pieces are
        // updated.
        if (reply.kind == HoroscopePickAllReply::Kind::Obtained)
            horoscopes().updateObtainData(reply.grids);
        else if (reply.kind == HoroscopePickAllReply::Kind::Bag)
            horoscopes().updateBagData(reply.grids);
    }
    post(notify::kHoroscopePickAll, MsgRspObject_HOROSCOPE_PICKALL{{reply.kId, reply.result}, reply.kind});
    showRefusalOrCode(reply.result, "XianJue PickAll");
}

void Msg_STOC_Xian_Jue_Exchange_Result(const HoroscopeExchangeReply& reply) {
    if (reply.result == kSuccess) {
        horoscopes().setHoroscopePieces(reply.pieces);
        putInBag(reply.bagIndex, reply.itemId);
    }
    showRefusalOrCode(reply.result, "XianJue Exchange");
}

void Msg_STOC_Xian_Jue_Open_Store_Item_Result(const HoroscopeOpenBagGridReply& reply) {
    if (reply.result == kSuccess) {
        // The reply gives the cost of opening, so it is taken from the stored gold only on
        // success.
        pay(playerState().baseInfo.gold, reply.goldCost);
        horoscopes().updateBagUnlock(reply.unlocked);
    }
    post(notify::kHoroscopeOpenBagGrid, MsgRspObject(reply.kId, reply.result));
    if (reply.result != kSuccess)
        NetHubMsgToast::showFailure("Cmn_OpenBagFail"_key);
}

// Moves.

/// One end of a move.
struct Place {
    int index;
    /// Null for a grid that there is not.
    HoroscopeGridRef grid;
    // The lambdas made below capture the index and pet id by value, because a Place outlives the
    // call that creates it.
    std::function<void(const Grid&)> set;

    // A missing grid is reported to listeners as -1, while index keeps the number from the reply.
    int shownIndex() const { return grid ? index : -1; }
};

Place inBag(int index) {
    return {index, horoscopes().getBagDataItemByIndex(index),
            [index](const Grid& grid) { horoscopes().updateBagItemData(grid, index); }};
}

Place onPlayer(int slot) {
    return {slot, horoscopes().getPlayerEquipedDataItemByIndex(slot),
            [slot](const Grid& grid) { horoscopes().updatePlayerEquipedItemData(grid, slot); }};
}

Place onPet(int dbId, int slot) {
    // Pet slots are reached through static functions with the pet's id, so the id has to be
    // captured along with the slot.
    return {slot, HoroscopeBag::getPetEquipedDataItemByIndex(dbId, slot),
            [dbId, slot](const Grid& grid) { HoroscopeBag::updatePetEquipedItemData(dbId, grid, slot); }};
}

std::string swallowText(const Place& target, const Grid& after) {
    // Needs the target as it was before the move to compare it with the result. Without a target
    // grid the text is empty.
    return target.grid ? HoroscopeAdapter::set_swallow_success_content(*target.grid, after) : "";
}

std::string equipOnText(const Place& slot, const Grid& after) {
    // A slot that exists but holds no item gets the plain equip text. An occupied one means that
    // one horoscope swallowed the other, and a missing slot ends up with an empty text.
    if (slot.grid && slot.grid->itemId == kNoId)
        return HoroscopeAdapter::set_equip_on_success_content(after);
    return swallowText(slot, after);
}

/// A move is told by its notification, and by its operation's name when it is refused.
struct Move {
    notify::Name name;
    std::string_view operation;
};

/// `first` takes the reply's first grid and `second` its second.
void applyMove(Move move, const auto& reply, const Place& first, const Place& second, std::string successText) {
    MsgRspObject_HOROSCOPE_MOVE object{{reply.kId, reply.result}, first.shownIndex(), second.shownIndex()};
    if (object.succeeded()) {
        first.set(reply.grid1);
        second.set(reply.grid2);
        object.successText = std::move(successText);
    }
    post(move.name, object);
    if (object.succeeded())
        globalUi().showSimpleTextToast(object.successText, kGreen);
    else
        showRefusalOrCode(reply.result, move.operation);
}

void equipOn(Move move, const auto& reply, const Place& slot) {
    // Here the reply's order fits applyMove(): the first index and grid belong to the slot, the
    // second to the bag.
    applyMove(move, reply, slot, inBag(reply.index2), equipOnText(slot, reply.grid1));
}

/// These replies name the target first but carry the source's grid first.
void moveFromSlot(Move move, const auto& reply, const Place& target, const Place& source) {
    // The ends are swapped to match the grids. If index1 is 4 and index2 is 9, grid1 is written to
    // 9 and grid2 to 4, so the text must look at grid2. The notification also gets the source
    // index first.
    applyMove(move, reply, source, target, swallowText(target, reply.grid2));
}

void Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_Result(const HoroscopeMoveReply& reply) {
    // Unlike the moves out of a slot, this reply has the target's grid first, so it calls
    // applyMove() directly and compares with grid1.
    const Place target = inBag(reply.index1);
    applyMove({notify::kHoroscopeMove, "XianJue BagMove"}, reply, target, inBag(reply.index2),
              swallowText(target, reply.grid1));
}

void Msg_STOC_Xian_Jue_Equip_On_Result(const HoroscopeEquipOnReply& reply) {
    equipOn({notify::kHoroscopeEquipOn, "XianJue PlayerEquipOn"}, reply, onPlayer(reply.index1));
}

void Msg_STOC_Xian_Jue_Equip_Off_Result(const HoroscopeEquipOffReply& reply) {
    moveFromSlot({notify::kHoroscopeEquipOff, "XianJue PlayerEquipOff"}, reply, inBag(reply.index1),
                 onPlayer(reply.index2));
}

void Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_In_Equip_Result(const HoroscopeEquipMoveReply& reply) {
    moveFromSlot({notify::kHoroscopeEquipBagMove, "XianJue PlayerEquipMove"}, reply, onPlayer(reply.index1),
                 onPlayer(reply.index2));
}

void Msg_STOC_Xian_Jue_Equip_On_ForPet_Result(const HoroscopePetEquipOnReply& reply) {
    equipOn({notify::kHoroscopePetEquipOn, "XianJue PetEquipOn"}, reply, onPet(reply.petDbId, reply.index1));
}

void Msg_STOC_Xian_Jue_Equip_Off_ForPet_Result(const HoroscopePetEquipOffReply& reply) {
    moveFromSlot({notify::kHoroscopePetEquipOff, "XianJue PetEquipOff"}, reply, inBag(reply.index1),
                 onPet(reply.petDbId, reply.index2));
}

void Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_In_Equip_ForPet_Result(const HoroscopePetEquipMoveReply& reply) {
    // Both ends are slots of the same pet, since the reply names only one.
    moveFromSlot({notify::kHoroscopePetEquipBagMove, "XianJue PetEquipMove"}, reply, onPet(reply.petDbId, reply.index1),
                 onPet(reply.petDbId, reply.index2));
}

} // namespace

// The handlers above are local to this file, so a new one has no effect until it is added here.
void addHoroscopeReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_Xian_Jue_Horoscope_State_Info);
    table.add(Msg_STOC_Xian_Jue_Horoscope_Result);
    table.add(Msg_STOC_Horoscope_PetResult);
    table.add(Msg_STOC_Xian_Jue_Yi_Jian_Lian_Hua_Result);
    table.add(Msg_STOC_Xian_Jue_Lun_Dao_Result);
    table.add(Msg_STOC_Xian_Jue_Shi_Qu_Result);
    table.add(Msg_STOC_Xian_Jue_Yi_Jian_Shi_Qu_Result);
    table.add(Msg_STOC_Xian_Jue_Exchange_Result);
    table.add(Msg_STOC_Xian_Jue_Open_Store_Item_Result);
    table.add(Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_Result);
    table.add(Msg_STOC_Xian_Jue_Equip_On_Result);
    table.add(Msg_STOC_Xian_Jue_Equip_Off_Result);
    table.add(Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_In_Equip_Result);
    table.add(Msg_STOC_Xian_Jue_Equip_On_ForPet_Result);
    table.add(Msg_STOC_Xian_Jue_Equip_Off_ForPet_Result);
    table.add(Msg_STOC_Xian_Jue_Yi_Dong_Tun_Shi_In_Equip_ForPet_Result);
}

} // namespace game
