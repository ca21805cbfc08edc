/*
 * Copies what the community server says about the player into the shared player state, then posts
 * notifications so that the screens follow. Money, gold and vim go through storeMoney and storeVim
 * where a change has to be announced, since these swap in the new amount and work out the
 * difference in one step. Experience and second vim live on the hero, which may not exist yet, so
 * the handlers test for it before touching it. State is written ahead of the posts that announce
 * it.
 */
#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "data/items/ItemBags.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/WorldMapController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/login/GameNetCommController.h"
#include "features/shop/VIPController.h"
#include "protocol/community/IgnoredMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

struct GiftBox {
    int itemId;
    uint32_t level;
};

// Ordered by level, lowest first. announceGiftBox relies on this order when the player qualifies
// for several boxes.
constexpr GiftBox kGiftBoxes[] = {{898, 10}, {899, 15}, {900, 20}};

SCommunityUserBaseInfo& base() {
    return playerState().baseInfo;
}

/// Gives the object that tells by how much each rose.
MsgRspObject_UPDATEMONEY storeMoney(MessageId id, uint32_t money, uint32_t gold) {
    // std::exchange stores the new amount and returns the old one, so a rise from 500 to 620 is
    // measured as increase(500, 620). Calling this twice with one notice would compare the new
    // amounts with themselves and lose the change.
    return {
        {id}, increase(std::exchange(base().money, money), money), increase(std::exchange(base().gold, gold), gold)};
}

void storeVim(MessageId id, SPlayerAttrib& hero, uint32_t vim, uint32_t secondVim) {
    // The subtraction wraps when vim falls, and the cast brings the sign back: from 10 down to 7
    // gives 4294967293 unsigned, which becomes -3.
    const auto change = static_cast<int>(vim - std::exchange(base().vim, vim));
    const auto secondChange = static_cast<int>(secondVim - std::exchange(hero.secondVim, secondVim));
    post(notify::kUpdateVim, MsgRspObject_UPDATEVIM{{id}, change, secondChange});
}

void Msg_STOC_SO_BaseInfo(const BaseInfoNotice& notice) {
    base().dbId = notice.dbId;
    base().nickname = notice.nickname;
    base().vimPurchasesToday = notice.vimPurchasesToday;
    base().prestige = notice.prestige;
    // Stored without a vim notification, unlike in storeVim; money and gold below are announced
    // with their increase.
    base().vim = notice.vim;
    base().cardDays = notice.cardDays;
    post(notify::kUpdateMoney, storeMoney(notice.kId, notice.money, notice.gold));
    post(notify::kUpdateCardDays);
}

void Msg_STOC_Update_Money(const UpdateMoneyNotice& notice) {
    // Worked out once and kept, because the same object may be posted twice below and a second
    // storeMoney call would find nothing changed.
    const auto object = storeMoney(notice.kId, notice.money, notice.gold);
    base().prestige = notice.prestige;
    if (GameCharacterPlayer* hero = playerState().getCharacterPlayer())
        hero->attrib.experience = notice.experience;
    // Only the step from no card days to some is announced: 0 to 30 posts both notifications,
    // while 30 to 29 is merely stored.
    if (std::exchange(base().cardDays, notice.cardDays) == 0 && notice.cardDays != 0) {
        post(notify::kUpdateChargeBuyCard);
        post(notify::kUpdateCardDays);
    }
    post(notify::kUpdateMoneyReply, object);
    // This second post waits for canUpdateData, but the amounts are already stored and
    // kUpdateMoneyReply has gone out either way.
    if (VIPController::sharedVIPController().canUpdateData)
        post(notify::kUpdateMoney, object);
    post(notify::kUpdateRecruitPrestige);
    playerState().flushCharacterAttrib(kPlayerSlot);
    post(notify::kUpdatePlayerExp);
    post(notify::kUpdateVipBuyCard);
}

void Msg_STOC_SO_UpdateItemInfo(const UpdateItemInfoNotice& notice) {
    using enum UpdateItemInfoNotice::Kind;
    const bool hasExperience = notice.kind == Experience || notice.kind == ExperienceAndMoney;
    GameCharacterPlayer* hero = playerState().getCharacterPlayer();
    // Kinds that write to the hero are dropped whole when there is none, with their money and
    // grids. This is also what lets the code below use the pointer without testing it again; Money
    // and Gold go on without a hero.
    if (!hero && (hasExperience || notice.kind == Vim))
        return;
    if (hasExperience) {
        hero->attrib.experience = notice.experience;
        playerState().flushCharacterAttrib(kPlayerSlot);
    }
    // These kinds bring one currency at a time, so the other is passed its own stored value and
    // shows no change. A Gold notice leaves money as it was.
    if (notice.kind == Money || notice.kind == ExperienceAndMoney)
        post(notify::kUpdateMoney, storeMoney(notice.kId, notice.money, base().gold));
    else if (notice.kind == Gold)
        post(notify::kUpdateMoney, storeMoney(notice.kId, base().money, notice.gold));
    else if (notice.kind == Vim)
        storeVim(notice.kId, hero->attrib, notice.vim, notice.secondVim);
    // Applied whatever the kind, so one notice can change an amount and the bag together.
    for (const IndexedGrid& entry : notice.grids)
        PropsBag::sharedPropsBag().updatePropsDataByIndex(entry.index, entry.grid);
    post(notify::kUpdatePlayerExp);
}

void Msg_STOC_TimeRequest(const TimeReply& reply) {
    // A reply that grants nothing leaves both vim amounts alone, as does one that comes before the
    // hero exists.
    if (GameCharacterPlayer* hero = playerState().getCharacterPlayer(); hero && reply.grantsVim())
        storeVim(reply.kId, hero->attrib, reply.vim, reply.secondVim);
}

void announceGiftBox(uint32_t level) {
    // Offers at most one box: the return ends the loop at the first one that the level allows and
    // the bag holds, a negative index meaning that it holds none. At level 16 with boxes 898 and
    // 899 in the bag, 898 is offered; without 898 it is 899.
    for (const GiftBox& box : kGiftBoxes)
        if (const int index = PropsBag::sharedPropsBag().getPropsIndexById(box.itemId);
            level >= box.level && index >= 0)
            return VIPController::sharedVIPController().offerToOpenBox(OpenBoxOffer(box.itemId, index));
}

void Msg_STOC_LevelUp(const LevelUpNotice& notice) {
    // The guide and the talisman slots take the new level before kPlayerLevelUp goes out, so its
    // listeners don't meet the old one.
    GuideFunctionController::getInstance().level = notice.level;
    TalismanBag::GetInstance().UpdateEquipUnlockState(static_cast<int>(notice.level));
    post(notify::kPlayerLevelUp);
    announceGiftBox(notice.level);
    accountFlow().reportPlayer(static_cast<int>(notice.level));
}

void Msg_STOC_Available_Count(const AvailableCountNotice& notice) {
    BattleController& battle = battleController();
    battle.arena.shownCount = notice.arenaChallengeCount;
    battle.arena.cooldown = static_cast<float>(notice.arenaCooldown);
    battle.starChallenge.entriesUsed = notice.starChallengeEntriesUsed;
    post(notify::kUpdateArenaCount);
    post(notify::kUpdateFulongCount);
    WorldMapController::getInstance().openedCity = notice.openedCity;
}

void Msg_STOC_SO_Garden_Info(const GardenInfoNotice& notice) {
    base().worshipUsesToday = notice.worshipUsesToday;
    base().moneyTreeShakesLeft = notice.moneyTreeShakesLeft;
    base().moneyTreeCooldown = notice.moneyTreeCooldown;
    // Called straight after the new cooldown is stored, as Msg_STOC_MoneyTree does too.
    playerState().updateLocalMoneyTreeNomalCDTime();
    GlobalTick::sharedGlobalTick().moneyTreeRunning = true;
}

} // namespace

void addPlayerReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_SO_BaseInfo);
    tables.community.add(Msg_STOC_Update_Money);
    tables.community.add(Msg_STOC_SO_UpdateItemInfo);
    tables.community.add(Msg_STOC_TimeRequest);
    tables.community.add(Msg_STOC_LevelUp);
    tables.community.add(Msg_STOC_Available_Count);
    tables.community.add(Msg_STOC_SO_Garden_Info);
    tables.community.ignore<GardenBuildingInfoNotice, GardenFarmInfoNotice, GardenCollectionInfoNotice,
                            GardenEquipInfoNotice, GardenLevelUpReply, GardenRandomGetUserReply>();
}

} // namespace game
