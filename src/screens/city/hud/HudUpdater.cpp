/*
 * Keeps the HUD in step with the player's state. The constructor subscribes to notifications, and
 * their handlers mostly read the current values from the controllers rather than from the payload.
 * initFunction() and updatePlayerInfor() fill the HUD without waiting for a notification. For an
 * icon, HudRules supplies the number, the visibility and the glow, while FunctionHelper tells
 * whether its function may be activated yet.
 */
#include "screens/city/hud/HudUpdater.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/character/UserLogonBonusData.h"
#include "features/city/HudRules.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/DailyActivityController.h"
#include "features/social/FriendController.h"
#include "screens/city/hud/ExpBar.h"
#include "screens/city/hud/MainUILayer.h"
#include "screens/city/hud/PlayerInfo.h"

namespace game {

namespace {

using enum FunctionId;

/// By sex, then by occupation.
constexpr std::string_view kPortraits[2][3] = {
    {"main_character_icon_zhan_jiang_nan.png", "main_character_icon_yao_ling_nan.png",
     "main_character_icon_jian_shi_nan.png"},
    {"main_character_icon_zhan_jiang_nv.png", "main_character_icon_yao_ling_nv.png",
     "main_character_icon_jian_shi_nv.png"},
};

} // namespace

HudUpdater::HudUpdater(MainUILayer& hud) : m_hud(hud) {
    listenToPlayer();
    listenToCounts();
    listenToTimedEvents();
    listenToOffers();
}

// The handlers capture this object or parts of the HUD, so the subscriptions are kept in a member
// here rather than dropped.
void HudUpdater::on(std::string_view name, Observer observer) {
    m_subscriptions.push_back(observe(name, std::move(observer), &m_hud));
}

void HudUpdater::listenToPlayer() {
    PlayerInfo& info = m_hud.playerInfo();
    on(notify::kUpdateMoney, [this](const Payload* payload) { updateMoney(payload); });
    on(notify::kUpdateVim, [this](const Payload* payload) {
        updateVim(payload);
        // Passed on after the HUD has its new value, for whoever listens for the sweep's vim.
        post(notify::kUpdateSweepVim);
    });
    on(notify::kUpdateLevel, [&info] { info.SetLevel(playerState().getMainPlayerLevel()); });
    on(notify::kUpdateCardDays, [&info] { info.SetCardDays(playerState().baseInfo.cardDays); });
    on(notify::kUpdateFighting, [&info] { info.SetFight(FighttingVimController::calculateCurrentFightVim()); });
    on(notify::kUpdateVipSymbolAtHeadPortrait, [&info] { info.updateVIPSymbol(); });
    on(notify::kUpdatePlayerExp,
       [this] { m_hud.expBar().SetExpProgress(playerState().getExpPercentByCharacterIndex()); });
}

void HudUpdater::listenToCounts() {
    // Each of these refreshes the number, visibility and glow of one icon. Two different events
    // lead to Wealth.
    const std::pair<notify::Name, FunctionId> refreshes[] = {
        {notify::kUpdateArenaCount, Arena},
        {notify::kUpdateFulongCount, StarChallenge},
        {notify::kAlchemy, Wealth},
        {notify::kUpdateWealthUi, Wealth},
        {notify::kMoneyTree, MoneyTree},
        {notify::kUpdateLogonData, LogonGift},
        {notify::kActivityIconShow, Activities},
        {notify::kUpdateVipRotationNumbers, VipWheel},
    };
    // The id is copied into the handler, because the table is local and gone by the time a
    // notification arrives.
    for (const auto& refresh : refreshes)
        on(refresh.first, [this, id = refresh.second] { updateFunction(id); });
    on(notify::kShowLoginBonus, [this] {
        // The exchange marks the bonus as offered and returns the old value, so only the first
        // notification refreshes the icon.
        if (!std::exchange(UserLogonBonusData::sharedUserLogonBonusData().offered, true))
            updateFunction(LogonGift);
    });
}

void HudUpdater::listenToTimedEvents() {
    // This notification has a second handler, in the loop below, that refreshes the button. Here
    // the boss is marked as open to enter only if the player has unlocked it.
    on(notify::kBossCanInto, [this] {
        activateIfUnlocked(WorldBoss);
        if (FunctionHelper::is_can_active_function(WorldBoss))
            battleController().worldBoss.canEnter = true;
    });
    on(notify::kShowBossButton, [this] { activateIfUnlocked(WorldBoss); });
    for (const auto name : {notify::kBossCanInto, notify::kShowBossButton, notify::kUpdateBossButton})
        on(name, [this] { m_hud.updateBossButton(battleController().worldBoss.openCountdown); });
    on(notify::kHideBossButton, [this] { m_hud.UnActiveFunctionByID(WorldBoss); });
    // Shown without the unlock test that the boss and the cross-server icon go through.
    on(notify::kShowPeach, [this] { m_hud.ActiveFunctionByID(Peach); });
    on(notify::kHidePeach, [this] { m_hud.UnActiveFunctionByID(Peach); });
    on(notify::kShowCross, [this] { activateIfUnlocked(CrossServer); });
    on(notify::kHideCross, [this] { m_hud.UnActiveFunctionByID(CrossServer); });
    on(notify::kUpdateDailyFunctionCircleEffect, [this] {
        m_hud.dailyActivityButton().setGlowing(
            DailyActivityController::sharedDailyActivityController().getHasFunctionAvailable());
    });
}

void HudUpdater::listenToOffers() {
    on(notify::kShowOnlineAwardButton, [this] { m_hud.ActiveFunctionByID(OnlineAward); });
    on(notify::kHideOnlineAwardButton, [this] { m_hud.UnActiveFunctionByID(OnlineAward); });
    on(notify::kUpdateOnlineAwardTime, [this] { m_hud.updateOnlineAward(playerState().onlineAwardCountdown); });
    on(notify::kChangeOnlineButton, [this](const IntPayload& state) {
        updateFunctionEffectByFunctionID(OnlineAward);
        // The button has two looks: ready for the one state value, and not ready for any other.
        m_hud.changeOnlineAwardButton(state.value == kOnlineAwardReady);
    });
    on(notify::kShowOpenBox, [this](const OpenBoxOffer& box) { m_hud.showOpenBox(box.itemId, box.bagIndex); });
    on(notify::kCloseOpenBox, [this] { m_hud.closeOpenBox(); });
    on(notify::kFlashIconWhenMsgCome, [this] { m_hud.setBlinking(FunctionId::Friends, true); });
    // A request to stop is ignored while a message is still unread, so the icon goes on blinking
    // for it.
    on(notify::kStopFlashIcon, [this] {
        if (!FriendController::sharedFriendController().hasMsgNotSee())
            m_hud.setBlinking(FunctionId::Friends, false);
    });
}

// The first list is activated for every player, the second only where the function is unlocked.
// Vip has just its glow refreshed. The boss, the peach and the cross-server icon are left out,
// since their own notifications bring them.
void HudUpdater::initFunction() {
    updateFunctionEffectByFunctionID(Vip);
    for (const FunctionId id : {Workshop, WorldMap, Settings, QuestLog, Formation, Character, FunctionId::Friends,
                                Activities, LogonGift, VipWheel, SmashEggs, OnlineAward, Vitality})
        m_hud.ActiveFunctionByID(id);
    for (const FunctionId id : {Arena, StarChallenge, TreasureHunt, MoneyTree, Wealth, Horoscope, Talisman})
        activateIfUnlocked(id);
}

void HudUpdater::activateIfUnlocked(FunctionId id) {
    if (FunctionHelper::is_can_active_function(id))
        m_hud.ActiveFunctionByID(id);
}

void HudUpdater::updatePlayerInfor() {
    const GameCharacterPlayer* player = playerState().getCharacterPlayer();
    // Before there is a character the HUD is left as it is.
    if (!player)
        return;
    PlayerInfo& info = m_hud.playerInfo();
    // The cast turns a negative value into a huge one, so the single comparison below rejects both
    // ends of the range. Sex 1 with occupation 0 gives main_character_icon_zhan_jiang_nv.png; a
    // pair outside the table leaves the portrait unchanged.
    const auto sex = static_cast<size_t>(player->attrib.sex),
               occupation = static_cast<size_t>(player->attrib.occupation);
    if (sex < std::size(kPortraits) && occupation < std::size(kPortraits[sex]))
        info.SetHeadIconByFrameName(kPortraits[sex][occupation]);
    info.SetNickName(player->getNickName());
    info.SetLevel(player->attrib.level);
    // With no payload the amounts are set with a rise of 0.
    updateMoney(nullptr);
    updateVim(nullptr);
    m_hud.expBar().SetExpProgress(playerState().getExpPercentByCharacterIndex());
    info.SetFight(FighttingVimController::calculateCurrentFightVim());
    info.SetCardDays(playerState().baseInfo.cardDays);
    info.updateVIPSymbol();
}

void HudUpdater::updateMoney(const Payload* payload) {
    // The cast gives null for a missing payload and for one of another type, and both then count
    // as no rise. The totals come from the player's state in either case.
    const auto* rises = dynamic_cast<const MsgRspObject_UPDATEMONEY*>(payload);
    m_hud.playerInfo().SetMomey(playerState().getMoney(), rises ? rises->moneyIncrease : 0);
    m_hud.playerInfo().SetGold(playerState().getGold(), rises ? rises->goldIncrease : 0);
}

void HudUpdater::updateVim(const Payload* payload) {
    const auto* rises = dynamic_cast<const MsgRspObject_UPDATEVIM*>(payload);
    // The second vim value is kept with the character, so without one the whole display is
    // skipped.
    if (const GameCharacterPlayer* player = playerState().getCharacterPlayer())
        m_hud.playerInfo().SetVim(playerState().getVim(), player->attrib.secondVim, rises ? rises->vimChange : 0,
                                  rises ? rises->secondChange : 0);
}

void HudUpdater::updateFunctionNumByFunctionID(FunctionId id) {
    // A function for which the rules give no state keeps its number and visibility.
    if (const auto state = HudRules::stateOf(id)) {
        m_hud.NotifyNumOnFunction(id, state->number);
        m_hud.NotifyFunctionVisible(id, state->visible);
    }
}

// Sets the glow both ways, so an icon stops glowing once the rules no longer ask for it.
void HudUpdater::updateFunctionEffectByFunctionID(FunctionId id) {
    m_hud.NotifyEffectOnFunction(id, HudRules::glows(id));
}

void HudUpdater::updateFunction(FunctionId id) {
    updateFunctionNumByFunctionID(id);
    updateFunctionEffectByFunctionID(id);
}

} // namespace game
