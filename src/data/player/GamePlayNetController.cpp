/*
 * Derives what screens ask for from the stored server records: uses left, prices and line-up room
 * are worked out again on each call, so a new reply shows at once. The money tree's countdown is
 * the exception, as it is a local copy that has to be restarted from baseInfo. Daily allowances
 * depend on activeVipLevel, which drops to 0 when the VIP has expired. Walks and city changes
 * leave through the same community connection and share changingCity: a city request sets it and a
 * walk that is sent clears it.
 */
#include "data/player/GamePlayNetController.h"

#include "app/Notify.h"
#include "app/config/BattleResource.h"
#include "data/DataTools.h"
#include "data/rules/PlayerRules.h"
#include "engine/base/Log.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "protocol/community/CharacterMessages.h"

namespace game {
namespace {

// The subtraction is done in 64 bits because int minus uint32_t would wrap round to a huge count.
// An allowance of 3 with 5 used gives 0, not -2.
int usesLeft(int allowance, uint32_t used) {
    return static_cast<int>(std::max<int64_t>(int64_t{allowance} - used, 0));
}

} // namespace

GamePlayNetController& GamePlayNetController::shareGamePlayNetController() {
    static GamePlayNetController instance;
    return instance;
}

void GamePlayNetController::clear() {
    clearCharacters();
    // Ids left from the old session would otherwise be handed to the first dismissal replies of
    // the next one.
    m_dismissals.clear();
    idle = {};
    onlineAwardCountdown = 0;
    // A request cut off by the logout would otherwise block every later gameChangeCityRequest.
    changingCity = false;
}

bool GamePlayNetController::isVipOutOfTime() const {
    return PlayerRules::isVipOutOfTime(vip, CGameClock::sharedGameClock().timeInfo());
}

int GamePlayNetController::getRemainVimBuyCount() const {
    return usesLeft(PlayerRules::getVimBuyCount(activeVipLevel()), baseInfo.vimPurchasesToday);
}

int GamePlayNetController::getVimBuyCostGold() const {
    return PlayerRules::vimPriceInGold(baseInfo.vimPurchasesToday);
}

int GamePlayNetController::getRemainWealthCount() const {
    return usesLeft(PlayerRules::getUseWealthCount(activeVipLevel()), baseInfo.worshipUsesToday);
}

int GamePlayNetController::getWorshipCostGold() const {
    return PlayerRules::worshipPriceInGold(baseInfo.worshipUsesToday);
}

int GamePlayNetController::getWorshipObainMoney() const {
    return PlayerRules::worshipMoney(getMainPlayerLevel());
}

bool GamePlayNetController::isMoneyTreeReady() const {
    // A running cooldown does not block by itself: shaking stops only when its whole minutes reach
    // the limit, and the seconds are ignored.
    return baseInfo.moneyTreeShakesLeft != 0 && moneyTreeCooldown.minutes < PlayerRules::kMoneyTreeBlockingMinutes;
}

void GamePlayNetController::updateLocalMoneyTreeNomalCDTime() {
    const uint32_t seconds = baseInfo.moneyTreeCooldown;
    moneyTreeCooldown = {static_cast<uint16_t>(seconds / 60), static_cast<uint16_t>(seconds % 60)};
}

// Prices what is left in moneyTreeCooldown, not the figure in baseInfo, so the cost follows the
// local countdown.
int GamePlayNetController::getClearMoneyTreeNormalCDCostGold() const {
    return PlayerRules::moneyTreeSkipPriceInGold(moneyTreeCooldown.minutes * 60 + moneyTreeCooldown.seconds);
}

bool GamePlayNetController::isInLineup(int slot, int dbId) const {
    // An id of 0 in the player's slot would match a kLockedSeat, so ids that are not positive are
    // refused first.
    if (slot < 0 || slot > kPlayerSlot || dbId <= 0)
        return false;
    // Pets are seated under their id plus an offset, which keeps them apart from a player with the
    // same id. The sum is 64-bit so that a large id cannot overflow.
    return std::ranges::count(lineup, int64_t{dbId} + (slot == kPlayerSlot ? 0 : kLineupPetOffset)) > 0;
}

int GamePlayNetController::getInLineupFightNum() const {
    // Seats of 120, 1, 0 and -1 count as one fighter, since open and locked seats are all at most
    // kOpenSeat.
    return static_cast<int>(std::ranges::count_if(lineup, [](int seat) { return seat > kOpenSeat; }));
}

int GamePlayNetController::getAddLineupFightNum() const {
    if (!hasCharacter(kPlayerSlot))
        return 0;
    return BattleResource::getInstance().getLineUpAmountLimit(getMainPlayerLevel()) - getInLineupFightNum();
}

std::optional<int> GamePlayNetController::takePetDismissal() {
    if (m_dismissals.empty())
        return std::nullopt;
    // The oldest request is matched with the reply at hand, which relies on replies coming in the
    // order of the requests.
    const int dbId = m_dismissals.front();
    m_dismissals.pop_front();
    return dbId;
}

std::string GamePlayNetController::getItemNameByID(int itemId) {
    const SItemData* item = DataTools::getInstance().getItemDataById(itemId);
    return item ? item->name : "";
}

bool GamePlayNetController::isJobLimit(const SItemData* item) {
    // One zero among the first kOccupations flags is enough; flags after those are not looked at,
    // and a null item counts as unlimited.
    return item && std::ranges::count(std::span(item->occupationFlags).first(kOccupations), 0) > 0;
}

const PersonInfo* GamePlayNetController::GetPlayerInfo(int dbId) const {
    const auto found = persons.find(dbId);
    return found == persons.end() ? nullptr : &found->second;
}

void GamePlayNetController::UpdataPlayerInfo(int dbId, Vec2 position) {
    const auto found = persons.find(dbId);
    if (found == persons.end())
        return;
    PersonInfo& person = found->second;
    person.x = position.x;
    // Both directions are stored: y is the server's and displayY the map's. On a map 3200 high, a
    // figure at 200 has y 3000, so cityMap must be set before this is called.
    person.y = cityMap.flipY(position.y);
    person.displayY = position.y;
}

std::string GamePlayNetController::GetPlayerNickName(int dbId) const {
    const PersonInfo* person = GetPlayerInfo(dbId);
    return person ? person->nickname : "";
}

GamePlayNetController::Follower GamePlayNetController::UpdateFollowPetLibID(int dbId, int libId) {
    if (dbId == baseInfo.dbId) {
        baseInfo.followPetLibId = libId;
        return Follower::Player;
    }
    const auto found = persons.find(dbId);
    if (found == persons.end())
        return Follower::Nobody;
    found->second.followPetLibId = libId;
    return Follower::OtherPerson;
}

void GamePlayNetController::gamePersonMoveRequest(std::span<const Vec2> path) {
    if (path.empty())
        return logLine("gamePersonMoveRequest (!path || path->count() <= 0)");
    if (auto* community = CNetWorkGloble::sharedNetWork().connectedCommunity()) {
        // A walk that goes out also lifts changingCity, so a city change that got no answer does
        // not block the next one.
        community->Msg_CTOS_PersonMove(path, cityMap.tileSize);
        changingCity = false;
    }
}

void GamePlayNetController::gameChangeCityRequest(int cityId) {
    if (changingCity || cityId == queries.currentCity())
        return;
    if (auto* community = CNetWorkGloble::sharedNetWork().connectedCommunity()) {
        // Set only once there is a connection, or a failed connect would leave the flag up with no
        // request behind it.
        changingCity = true;
        community->Msg_CTOS_SO_ChangeCity(cityId);
    }
}

void GamePlayNetController::gamePersonMoveRespond(int dbId, std::span<const Vec2> path) {
    PersonWalk walk;
    walk.dbId = dbId;
    // The span borrows the caller's points, so a listener that needs them after the notification
    // must copy them.
    walk.path = path;
    post(notify::kPersonWalk, walk);
}

} // namespace game
