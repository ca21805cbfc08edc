// The player's state as the community server reports it: reply handlers write it and every screen reads it.
#pragma once

#include "data/player/CharacterRoster.h"
#include "engine/base/Notifications.h"

#include <deque>
#include <map>
#include <optional>

namespace game {

struct SItemData;

/// A line-up seat holds one of these or a fighter's id. A negative seat is locked too.
inline constexpr int kLockedSeat = 0, kOpenSeat = 1;

/// What decides when a player who does nothing is seated to gather experience.
struct IdleState {
    float idleMilliseconds = 0;
    float sitPollMilliseconds = 0;
    bool sitRequested = false, sitRefused = false, seated = false;
    bool cityEntered = false;
    /// A battle or activity screen is open, so the player is not idle.
    bool inBattle = false;

    /// For every touch of a button, a menu or the map.
    void noteInput() {
        idleMilliseconds = 0;
        sitRequested = sitRefused = false;
    }
};

struct CityMapInfo {
    /// In tiles.
    Size mapSize;
    Size tileSize;
    bool loaded = false;

    /// Turns the server's downward y into the map's upward one, and back.
    float flipY(float y) const { return mapSize.height * tileSize.height - y; }
};

struct MoneyTreeCooldown {
    uint16_t minutes = 0, seconds = 0;
};

/// Carried by notify::kPersonWalk.
struct PersonWalk : Payload {
    int dbId = 0;
    /// Columns and rows.
    std::span<const Vec2> path;
};

class GamePlayNetController : public CharacterRoster {
public:
    /// Two facts that later layers keep.
    struct Queries {
        std::function<int()> currentCity = [] { return kNoId; };
        /// A former pet that can be asked to rejoin.
        std::function<bool(int libId)> isPetInvited = [](int) { return false; };
    };

    enum class Follower { Nobody = -1, Player = 1, OtherPerson = 2 };

    static GamePlayNetController& shareGamePlayNetController();

    /// The logout reset. The base info, the VIP record, the line-up and the persons stay until they are sent again.
    void clear();

    SCommunityUserBaseInfo baseInfo;
    SCommunityVIPInfo vip;
    Lineup lineup{};
    int lineupAttack = 0;
    MoneyTreeCooldown moneyTreeCooldown;
    IdleState idle;
    float onlineAwardCountdown = 0;
    CityMapInfo cityMap;
    /// Other players on the city map, by database id. The city empties it when it goes.
    std::map<int, PersonInfo> persons;
    /// A request is in flight.
    bool changingCity = false;
    Queries queries;

    // Currencies and daily counters.
    uint32_t getGold() const { return baseInfo.gold; }
    uint32_t getMoney() const { return baseInfo.money; }
    uint32_t getVim() const { return baseInfo.vim; }
    /// By the game's clock.
    bool isVipOutOfTime() const;
    int getRemainVimBuyCount() const;
    int getVimBuyCostGold() const;
    int getRemainWealthCount() const;
    bool isWealthReady() const { return getRemainWealthCount() != 0; }
    int getWorshipCostGold() const;
    int getWorshipObainMoney() const;
    uint32_t getRemainMoneyTreeNormalCount() const { return baseInfo.moneyTreeShakesLeft; }
    bool isMoneyTreeReady() const;
    /// Restarts moneyTreeCooldown from the base info.
    void updateLocalMoneyTreeNomalCDTime();
    int getClearMoneyTreeNormalCDCostGold() const;

    // The line-up. Without a player there is no room in it and nothing to open (-1).
    bool isInLineup(int slot, int dbId) const;
    int getInLineupFightNum() const;
    int getAddLineupAttackNum() const { return lineupAttack; }
    /// How many more may fight.
    int getAddLineupFightNum() const;

    bool isHavePet(int libId) const { return getPetByLibId(libId) || queries.isPetInvited(libId); }
    /// A dismissal's reply does not name the pet's database id, so each request leaves it here, and each reply,
    /// a refusal too, takes one.
    void queuePetDismissal(int dbId) { m_dismissals.push_back(dbId); }
    std::optional<int> takePetDismissal();

    static std::string getItemNameByID(int itemId);
    /// Some occupation may not use the item.
    static bool isJobLimit(const SItemData* item);

    /// False when the person is already known.
    bool AddPlayerInfo(const PersonInfo& person) { return persons.try_emplace(person.dbId, person).second; }
    const PersonInfo* GetPlayerInfo(int dbId) const;
    /// The position is the figure's, with y upwards.
    void UpdataPlayerInfo(int dbId, Vec2 position);
    bool DelPlayerInfo(int dbId) { return persons.erase(dbId) > 0; }
    std::string GetPlayerNickName(int dbId) const;
    Follower UpdateFollowPetLibID(int dbId, int libId);

    // Requests open the community connection when it is down, and are given up when that fails.
    void gamePersonMoveRequest(std::span<const Vec2> path);
    /// Sends nothing for the present city, or while a change is in flight.
    void gameChangeCityRequest(int cityId);

    // The city hears the walk, and acts only while it is the running scene.
    /// Posts notify::kPersonWalk.
    static void gamePersonMoveRespond(int dbId, std::span<const Vec2> path);

private:
    /// 0 once the VIP has run out.
    int activeVipLevel() const { return isVipOutOfTime() ? 0 : static_cast<int>(vip.level); }

    std::deque<int> m_dismissals;
};

inline GamePlayNetController& playerState() {
    return GamePlayNetController::shareGamePlayNetController();
}

} // namespace game
