// All that the server keeps about one character. `stored` lists what survives a restart.
#pragma once

#include "data/items/ItemBags.h"
#include "data/rules/GrowthTables.h"
#include "protocol/Codec.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/records/CharacterRecords.h"
#include "protocol/records/HoroscopeRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/MissionRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/StageRecords.h"

#include <algorithm>

namespace devserver {

using Grid = protocol::SCommunityEquipGridInfo;

/// By medicine type and level, the pills taken.
using PillCounts = std::array<std::array<uint32_t, game::GrowthTables::kMedicLevels>, game::GrowthTables::kMedicTypes>;

/// What the hero and a pet have in common.
struct Character {
    int32_t dbId = 0;
    uint32_t level = 1;
    uint32_t experience = 0;         ///< Within the level.
    protocol::TrainValues trained{}; ///< What training has added to the three attributes, and kept.
    protocol::TrainValues rolled{};  ///< The last training, until it is kept.
    PillCounts pills{};

    void stored(auto& io) {
        io("dbId", dbId)("level", level)("experience", experience);
        io("trained", trained)("rolled", rolled)("pills", pills);
    }
    bool operator==(const Character&) const = default;
};

struct Pet : Character {
    int32_t libId = 0;
    std::array<Grid, protocol::kPetEquipSlots> equipment;

    void stored(auto& io) {
        Character::stored(io);
        io("libId", libId)("equipment", equipment);
    }
    bool operator==(const Pet&) const = default;
};

using HoroscopeGrid = protocol::SCommunityHoroscopeGridInfo;
using WornHoroscopes = std::array<HoroscopeGrid, protocol::kEquippedHoroscopes>;

struct PetHoroscopes {
    int32_t petDbId = 0;
    WornHoroscopes worn;

    void stored(auto& io) { io("petDbId", petDbId)("worn", worn); }
    bool operator==(const PetHoroscopes&) const = default;
};

/// The bag's last four grids start locked. Whether a worn grid is open follows its wearer's level.
struct Horoscopes {
    static constexpr size_t kGrids = 16, kOpenAtFirst = 12;

    std::array<HoroscopeGrid, kGrids> bag = lockedFrom(kOpenAtFirst);
    std::array<HoroscopeGrid, kGrids> obtained;
    WornHoroscopes worn;
    std::vector<PetHoroscopes> pets; ///< Only those that wear any.
    int32_t immortal = 0;
    int32_t pieces = 0;

    static std::array<HoroscopeGrid, kGrids> lockedFrom(size_t first) {
        std::array<HoroscopeGrid, kGrids> grids;
        for (size_t i = first; i < kGrids; ++i)
            grids[i].opened = 0;
        return grids;
    }
    void stored(auto& io) {
        io("bag", bag)("obtained", obtained)("worn", worn)("pets", pets)("immortal", immortal)("pieces", pieces);
    }
    bool operator==(const Horoscopes&) const = default;
};

/// Map pixels, with y downwards as on the wire.
struct Place {
    int32_t city = 0;
    float x = 0, y = 0;

    void stored(auto& io) { io("city", city)("x", x)("y", y); }
    bool operator==(const Place&) const = default;
};

/// The talismans in the bag, worn in the five turn slots, and waiting in the smelting grids.
struct TalismanGrids {
    using Grid = protocol::SCommunityTalismanGridInfo;
    static constexpr int kOpenAtFirst = 12;

    std::array<Grid, 16> bag = lockedFrom<16>(kOpenAtFirst);
    std::array<Grid, 5> equipped{};
    std::array<Grid, 6> smelting{};

    template <size_t kCount>
    static std::array<Grid, kCount> lockedFrom(size_t first) {
        std::array<Grid, kCount> grids{};
        for (size_t i = first; i < kCount; ++i)
            grids[i].opened = 0;
        return grids;
    }
    void stored(auto& io) { io("bag", bag)("equipped", equipped)("smelting", smelting); }
    bool operator==(const TalismanGrids&) const = default;
};

/// Starts afresh every day.
struct DailyCounts {
    uint32_t date = 0;
    uint16_t vimPurchases = 0;
    uint32_t onlineAwards = 0;
    std::vector<int32_t> heroesSlain; ///< The enemy ids, on all hero maps.
    uint32_t heroResets = 0;
    int32_t starEntries = 0; ///< Star challenge resets.
    uint32_t wheelSpins = 0;
    uint32_t worships = 0, treeShakes = 0;
    int64_t treeRestsUntil = 0; ///< Seconds since 1970.
    uint32_t silverDigs = 0, goldDigs = 0;
    uint32_t vitalityAwards = 0; ///< Bit i: tier i's award was taken.
    // What else the vitality tasks count.
    uint32_t stageBattles = 0; ///< Fought on a map, won or lost, and runs of a sweep.
    uint32_t arenaFights = 0, starFloorsFought = 0, bossFights = 0;
    uint32_t eggsSmashed = 0, strengthenings = 0, trainings = 0, brews = 0, worldLines = 0;

    void stored(auto& io) {
        io("date", date)("vimPurchases", vimPurchases)("onlineAwards", onlineAwards);
        io("heroesSlain", heroesSlain)("heroResets", heroResets);
        io("starEntries", starEntries);
        io("wheelSpins", wheelSpins);
        io("worships", worships)("treeShakes", treeShakes)("treeRestsUntil", treeRestsUntil);
        io("silverDigs", silverDigs)("goldDigs", goldDigs);
        io("vitalityAwards", vitalityAwards);
        io("stageBattles", stageBattles)("arenaFights", arenaFights)("starFloorsFought", starFloorsFought);
        io("bossFights", bossFights)("eggsSmashed", eggsSmashed)("strengthenings", strengthenings);
        io("trainings", trainings)("brews", brews)("worldLines", worldLines);
    }
    bool operator==(const DailyCounts&) const = default;
};

/// The star challenge's tower, climbed a floor at a time.
struct StarClimb {
    uint32_t floor = 1;
    uint32_t bestFloor = 0; ///< The highest cleared.
    int32_t stars = 0;      ///< Held, to buy buffs with.
    int32_t awardStars = 0; ///< Towards the next gold award.
    int32_t buffsBought = 0;
    /// Percentages: hp, then physical attack and defence, magic attack and defence, divine attack and defence.
    std::array<int32_t, 7> bonuses{};
    bool beaten = false;      ///< Until a revive or a reset.
    bool buffOffered = false; ///< Until one is bought.

    void stored(auto& io) {
        io("floor", floor)("bestFloor", bestFloor)("stars", stars)("awardStars", awardStars);
        io("buffsBought", buffsBought)("bonuses", bonuses)("beaten", beaten)("buffOffered", buffOffered);
    }
    bool operator==(const StarClimb&) const = default;
};

/// The black market's shelf of the restock that the player saw last.
struct MarketShelf {
    int64_t restock = -1; ///< Counted on from the first of all, four a day.
    std::array<int32_t, 10> items{};
    std::array<bool, 10> bought{};
    uint32_t date = 0; ///< Of the gold restocks.
    uint32_t goldRestocks = 0;

    void stored(auto& io) {
        io("restock", restock)("items", items)("bought", bought)("date", date)("goldRestocks", goldRestocks);
    }
    bool operator==(const MarketShelf&) const = default;
};

/// The peach garden's day: the games played, the peaches gathered and the boxes still to take.
struct PeachDay {
    uint32_t date = 0;
    int32_t games = 0;
    uint32_t peaches = 0;
    uint16_t boxesLeft = 0b1111; ///< Bit k for box k.

    void stored(auto& io) { io("date", date)("games", games)("peaches", peaches)("boxesLeft", boxesLeft); }
    bool operator==(const PeachDay&) const = default;
};

/// The gifts of five logon days in a row; a missed day or a sixth starts them afresh.
struct LogonGifts {
    int32_t lastDay = 0; ///< Since 1970.
    uint32_t days = 0;   ///< In a row, 1 to 5, once logged on.
    uint32_t receivedBits = 0;

    void stored(auto& io) { io("lastDay", lastDay)("days", days)("receivedBits", receivedBits); }
    bool operator==(const LogonGifts&) const = default;
};

struct Player : Character {
    std::string nickname;
    int32_t occupation = -1; ///< -1 until the character is made.
    int32_t sex = 0;
    Place place;
    Place beforeBossCity;
    int32_t openedCity = 0; ///< The highest that the player may travel to.

    uint32_t money = 0, gold = 0, prestige = 0, vim = 0;
    uint32_t lastVimGrant = 0; ///< In half hours since 1970.
    protocol::SCommunityVIPInfo vip;
    uint16_t cardDays = 0; ///< Left on a day card.
    DailyCounts today;

    std::array<Grid, protocol::kPlayerEquipSlots> equipment;
    std::vector<Grid> bag; ///< The unlocked grids.
    std::vector<Grid> warehouse = std::vector<Grid>(game::ItemStore::kUnlockedAtFirst);
    std::vector<Pet> pets;
    std::vector<Pet> formerPets; ///< Dismissed, and kept as they left, so that they may rejoin.
    int32_t followingPet = -1;   ///< Its library id.
    protocol::Lineup lineup{};
    Horoscopes horoscopes;
    TalismanGrids talismans;
    std::vector<Grid> buyback; ///< What was sold to the stores, the oldest first.
    MarketShelf market;
    PeachDay peach;

    std::vector<protocol::SPlayerMissionData> missions;
    std::vector<int32_t> completedMissions;
    std::vector<protocol::StageProgress> stages;
    protocol::SweepPlan sweep; ///< Its count is that of the runs still to come.
    StarClimb starClimb;
    /// Their player ids, in the order befriended.
    std::vector<int32_t> friends;
    LogonGifts logonGifts;
    std::vector<std::string> giftCodes; ///< Redeemed.
    uint32_t chargeGiftSeason = 0;      ///< The last season whose top-up gifts came, as year × 10 + quarter (1 to 4).

    bool hasCharacter() const { return occupation >= 0; }
    bool hasMission(int id) const { return std::ranges::count(missions, id, &protocol::SPlayerMissionData::missionId); }
    bool hasCompleted(int id) const { return std::ranges::count(completedMissions, id); }

    void stored(auto& io) {
        Character::stored(io);
        io("nickname", nickname)("occupation", occupation)("sex", sex);
        io("place", place)("beforeBossCity", beforeBossCity)("openedCity", openedCity);
        io("money", money)("gold", gold)("prestige", prestige)("vim", vim)("lastVimGrant", lastVimGrant);
        io("vip", vip)("cardDays", cardDays)("today", today)("equipment", equipment)("bag", bag)("warehouse",
                                                                                                 warehouse);
        io("pets", pets)("formerPets", formerPets)("followingPet", followingPet)("lineup", lineup);
        io("horoscopes", horoscopes)("talismans", talismans);
        io("buyback", buyback)("market", market)("peach", peach);
        io("missions", missions)("completedMissions", completedMissions)("stages", stages)("sweep", sweep);
        io("starClimb", starClimb);
        io("friends", friends);
        io("logonGifts", logonGifts)("giftCodes", giftCodes)("chargeGiftSeason", chargeGiftSeason);
    }
    bool operator==(const Player&) const = default;
};

} // namespace devserver
