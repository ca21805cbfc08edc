/*
 * Stores training values and pill counts for the player and the pets in CharacterGrowingData,
 * along with the balances and bag grids that change with them. Pushes go through ownerOf() to find
 * the right record, while replies use their dbId as it comes. State is written before the
 * notifications are posted, so listeners read the new values.
 */
#include "app/Notify.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterGrowingData.h"
#include "features/hub/ReplyObjects.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

CharacterGrowingData& records() {
    return CharacterGrowingData::sharedCharacterGrowingData();
}

/// A push may give the player's real database id, which the records do not use.
int ownerOf(const auto& notice) {
    return notice.kind == CharacterKind::Player ? CharacterGrowingData::kPlayer : notice.dbId;
}

void Msg_STOC_SO_Train_Updata_Train_Attribute(const UpdateTrainAttributeNotice& notice) {
    records().GetTrainDataByDBID(ownerOf(notice)).SetTrainValue(notice.saved, notice.unsaved);
}

void Msg_STOC_SO_Train_Attribute_Result(const TrainAttributeReply& reply) {
    if (reply.result == kSuccess) {
        SCommunityUserBaseInfo& base = playerState().baseInfo;
        (reply.paidInGold ? base.gold : base.money) = reply.balance;
        // The rolled values are kept apart from the saved ones until a save reply confirms them.
        records().GetTrainDataByDBID(reply.dbId).SetCurrentTrainValue(reply.rolled);
    }
    post(notify::kTrainAttribute, MsgRspObject(reply.kId, reply.result));
    post(notify::kUpdateMoney);
}

void Msg_STOC_SO_Train_Attribute_Save_New_Value_Result(const SaveNewAttributeReply& reply) {
    // The empty second argument clears the unsaved values, which have now become the saved ones.
    if (reply.result == kSuccess)
        records().GetTrainDataByDBID(reply.dbId).SetTrainValue(reply.saved, {});
    post(notify::kSaveNewAttribute, MsgRspObject(reply.kId, reply.result));
}

void Msg_STOC_SO_Dan_Yao_Updata_Drug_Brew_Process(const UpdateDrugBrewProcessNotice& notice) {
    records().GetMedicDataByDBID(ownerOf(notice)).SetAllMedicValue(notice.pillWords);
}

void Msg_STOC_SO_Dan_Yao_Item_Brew_Result(const ItemBrewReply& reply) {
    // A failed brew can still bring a new gold balance; only result 0 leaves the stored one alone.
    if (reply.result != 0)
        playerState().baseInfo.gold = reply.gold;
    if (reply.result != kSuccess)
        return;
    records().GetMedicDataByDBID(reply.dbId).UdpateMedicItemValue(reply.type, reply.level, reply.newCount);
    post(notify::kItemBrewResult, MsgRspObject(reply.kId, reply.result));
}

void Msg_STOC_SO_Dan_Yao_Item_Brew_Grid_Info_Changed(const ItemBrewGridChangedNotice& notice) {
    // Replaces the item and count of one grid, before the bag views are told to refresh.
    PropsBag::sharedPropsBag().updatePropsDataByIndex(notice.bagIndex, notice.itemId, notice.count);
    post(notify::kFlushBagItems);
    post(notify::kItemBrewGridInfoChanged, MsgRspObject(notice.kId));
}

} // namespace

void addGrowthReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_SO_Train_Updata_Train_Attribute);
    table.add(Msg_STOC_SO_Train_Attribute_Result);
    table.add(Msg_STOC_SO_Train_Attribute_Save_New_Value_Result);
    table.add(Msg_STOC_SO_Dan_Yao_Updata_Drug_Brew_Process);
    table.add(Msg_STOC_SO_Dan_Yao_Item_Brew_Result);
    table.add(Msg_STOC_SO_Dan_Yao_Item_Brew_Grid_Info_Changed);
}

} // namespace game
