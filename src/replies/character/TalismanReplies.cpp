/*
 * Turns three community server messages about talismans into changes of the shared TalismanBag,
 * notifications for open screens and a toast. One message replaces a whole container, one replaces
 * a single grid, and one answers an operation the player asked for. The first two compare the bag
 * before and after the change to choose their words, so the old state has to be read before the
 * new one is stored. Handlers fill a reply object, post it and then take the toast's text and
 * colour from that same object.
 */
#include "app/text/Words.h"
#include "data/adapters/TalismanAdapter.h"
#include "data/items/TalismanBag.h"
#include "features/character/GrowthReplyObjects.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "replies/character/ReplySteps.h"

namespace game {
namespace {

using namespace protocol;
using Grid = TalismanBag::Grid;

TalismanBag& talismans() {
    return TalismanBag::GetInstance();
}

// Wraps a raw grid in an adapter, which supplies the name, quality colour, level and experience
// that the texts need.
Ptr<TalismanAdapter> viewOf(const Grid& grid) {
    auto view = TalismanAdapter::create();
    view->setSnapshot(grid);
    return view;
}

/// The bag's message and the smelting slot's each have their own words for a missing text.
void describeObtained(MsgRspObject_TALISMAN& object, const TalismanAdapter& talisman, std::string_view congratulation) {
    object.text = text("Cmn_CongratulateObain"_key, congratulation) +
                  labelled(text("Cmn_Talisman"_key, "Talisman"), talisman.getName());
    object.color = talisman.getQualityLevelColor();
}

void describeSwallow(MsgRspObject_TALISMAN& object, const TalismanAdapter& before, const TalismanAdapter& after) {
    // The text names the talisman as it is after the swallow, and the colour below is that of its
    // new quality level.
    object.text = text("Cmn_SwallowSuccess"_key, "Swallow Success") + "! " + after.getName() + " ";
    // A gained level is told in place of the experience. From level 3 to 4 the text gives the new
    // level 4; if the level stays 3 while the total goes from 120 to 150, it gives 30 experience.
    // The subtraction is done in 64 bits so that the difference cannot overflow a narrower
    // integer.
    if (after.getLevel() > before.getLevel())
        object.text += text("Cmn_LevelUpTo"_key, "Level Up To") + std::to_string(after.getLevel()) +
                       text("Cmn_Level_OneWord"_key, "Level");
    else
        object.text += text("Cmn_ObainExp"_key, "Obain Exp") +
                       std::to_string(int64_t{after.getCurTotalExp()} - before.getCurTotalExp());
    object.color = after.getQualityLevelColor();
}

/// Several talismans that have become one were composed.
void storeBag(MsgRspObject_TALISMAN& object, std::span<const Grid> grids) {
    // The count has to be taken before UpdateBagData replaces the contents, or there would be
    // nothing to compare with.
    const int countBefore = talismans().GetTalismanCountInBag();
    talismans().UpdateBagData(grids);
    // Five talismans before and one after is a composition; one before and one after, or five
    // before and two after, is an ordinary update that gets no text. The count of one also means
    // there is a first talisman to describe below.
    if (countBefore < 2 || talismans().GetTalismanCountInBag() != 1)
        return;
    const auto composed = viewOf(*talismans().getFirstTalismanInBag());
    describeObtained(object, *composed, "Congratulate Obain");
    object.text += " [" + labelled(text("Cmn_Level"_key, "Level"), composed->getLevel()) + "]";
}

void Msg_STOC_UpdateTalismanInfo(const UpdateTalismanInfoNotice& notice) {
    MsgRspObject_UPDATE_TALISMANINFO object{{notice.kId}, notice.container};
    // Only a bag update can put words into the object; the other two containers are just stored.
    switch (notice.container) {
    case TalismanContainer::Bag: storeBag(object, notice.grids); break;
    case TalismanContainer::Equipped: talismans().UpdateEquipData(notice.grids); break;
    case TalismanContainer::Smelting: talismans().UpdateSmeltingData(notice.grids); break;
    }
    post(notify::kUpdateTalismanInfo, object);
    globalUi().showSimpleTextToast(object.text, object.color);
}

// Gives null for a container value outside the three cases, which the caller takes as no such
// grid.
TalismanGridRef gridAt(TalismanContainer container, int index) {
    switch (container) {
    case TalismanContainer::Bag: return talismans().GetBagDataItemByIndex(index);
    case TalismanContainer::Equipped: return talismans().GetEquipDataItemByIndex(index);
    case TalismanContainer::Smelting: return talismans().GetSmeltingDataItemByIndex(index);
    }
    return nullptr;
}

void store(const UpdateTalismanGridNotice& notice) {
    switch (notice.container) {
    case TalismanContainer::Bag: talismans().UpdateBagItemData(notice.grid, notice.index); break;
    case TalismanContainer::Equipped: talismans().UpdateEquipItemData(notice.grid, notice.index); break;
    case TalismanContainer::Smelting: talismans().UpdateSmeltingItemData(notice.grid, notice.index); break;
    }
}

void Msg_STOC_UpdataTalismanGridInfo(const UpdateTalismanGridNotice& notice) {
    // Fetched ahead of store(), because the text depends on what the grid held until now.
    const TalismanGridRef old = gridAt(notice.container, notice.index);
    // An index of -1 tells listeners that no grid was found at that place.
    MsgRspObject_UPDATA_TALISMANGRIDINFO object{{notice.kId}, notice.container, old ? notice.index : -1};
    // A grid that becomes empty gets no text. In the smelting slot an arriving talisman counts as
    // newly obtained whatever lay there before. Elsewhere the grid must have held one already,
    // which makes it a swallow, so putting a talisman into an empty bag grid stays without words.
    if (old && notice.grid.itemId != kNoId) {
        if (notice.container == TalismanContainer::Smelting)
            describeObtained(object, *viewOf(notice.grid), "Congratulate ! You Got a");
        else if (old->itemId != kNoId)
            describeSwallow(object, *viewOf(*old), *viewOf(notice.grid));
    }
    store(notice);
    post(notify::kUpdateTalismanGridInfo, object);
    globalUi().showSimpleTextToast(object.text, object.color);
}

/// Empty for an operation that is no smelting.
std::string failedSmeltingText(TalismanOp op) {
    const auto refunding = [](const std::string& what, int amount) {
        return text("Cmn_SmeltingFail"_key, "Smelting Fail") + ", " + labelled(what, amount);
    };
    if (op == TalismanOp::SmeltByMoney)
        return refunding(text("Cmn_RefundMoney"_key, "Refund Money"),
                         TalismanAdapter::get_refund_money_when_smelting_fail());
    if (op == TalismanOp::SmeltByGold)
        return refunding(text("Cmn_RefundGold"_key, "Refund Gold"),
                         TalismanAdapter::get_refund_gold_when_smelting_fail());
    return {};
}

void Msg_STOC_TalismanOPResult(const TalismanOpReply& reply) {
    MsgRspObject_TALISMAN_OP_RESULT object{MsgRspObject(reply.kId, reply.result), reply.op, reply.value};
    // A successful reply with value 0 means that the smelting was carried out but yielded nothing,
    // so the player reads in red what is refunded. Other operations with value 0 get no text from
    // failedSmeltingText.
    if (object.succeeded() && reply.value == 0) {
        object.text = failedSmeltingText(reply.op);
        object.color = kRed;
    }
    post(notify::kTalismanOpResult, object);
    // Screens that show the bag are told to refresh after a refusal too, since this is posted
    // before the result is examined.
    post(notify::kUpdateTalismanInfo,
         MsgRspObject_UPDATE_TALISMANINFO{{UpdateTalismanInfoNotice::kId}, TalismanContainer::Bag});
    if (object.succeeded()) {
        globalUi().showSimpleTextToast(object.text, object.color);
        return;
    }
    showRefusalOrCode(reply.result, "Talisman OP Result",
                      {{2, "Cmn_NotEnough_Money"_key, "Not Enough Money"},
                       {3, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"},
                       {4, "Cmn_IndexInvalid"_key, "Index Invalid"},
                       {5, "Cmn_BagFull"_key, "Bag Full"},
                       {6, "Cmn_SlotFull"_key, "Smelting Slot Full"},
                       {7, "Cmn_AlreadyEquipedSameTypeTalisman"_key, "Equip Same Type"},
                       {8, "Cmn_TalisLevelLimit"_key, "TalisLevelLimit"},
                       {9, "Cmn_IndexInvaild"_key, "IndexInvaild"}});
}

} // namespace

void addTalismanReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_UpdateTalismanInfo);
    table.add(Msg_STOC_UpdataTalismanGridInfo);
    table.add(Msg_STOC_TalismanOPResult);
}

} // namespace game
