/*
 * Tells one client what its player has, either all of it in one run or just the part that changed.
 * sendWholeState strings together the smaller senders, several of which other features also call
 * on their own. These read the player and the world as they are at that moment, so a caller
 * changes the player first and sends afterwards. Containers of fixed size go through sendPages,
 * while changeBag and changeWarehouse store a new container themselves and send single grids.
 * grantExperience likewise both changes the player and tells the client.
 */
#include "devserver/features/PlayerSync.h"

#include "data/items/ItemBags.h"
#include "data/rules/PlayerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/Fortunes.h"
#include "devserver/features/arena/Arena.h"
#include "devserver/features/battle/Troops.h"
#include "devserver/features/horoscope/Horoscopes.h"
#include "devserver/features/shop/Vip.h"
#include "devserver/features/talisman/Talismans.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"
#include "protocol/community/StageMessages.h"

namespace devserver {
namespace {

constexpr size_t kStageEntries = 200;
constexpr size_t kMissionIdsPerMessage = 100;

/// Sends `notice` once per page of a container of `total` entries, of which those beyond `entries` are empty.
template <class Notice, class Owner, class Entry, size_t kPerPage>
void sendPages(Session& session, Notice notice, std::array<Entry, kPerPage> Owner::*page,
               std::type_identity_t<std::span<const Entry>> entries, size_t total) {
    // The page size comes from the array member that the caller names. The number of pages follows
    // from the total alone, rounded up: a total of 120 at 50 a page makes three. An empty
    // container therefore still sends its pages, all blank.
    for (size_t first = 0; first < total; first += kPerPage, ++notice.page) {
        // The same notice is used again for the next page, so every place is written, blanks
        // included; otherwise entries of the page before would show through.
        for (size_t i = 0; i < kPerPage; ++i)
            (notice.*page)[i] = first + i < entries.size() ? entries[first + i] : Entry{};
        session.send(notice);
    }
}

/// For the hero's record and for a pet's.
template <class Attrib>
Attrib attribOf(const Character& character, Stats stats) {
    // Fills what the hero's and the pet's records have in common; heroAttrib and petAttrib add the
    // rest.
    Attrib attrib;
    attrib.dbId = character.dbId;
    attrib.level = character.level;
    attrib.experience = character.experience;
    attrib.hp = stats.hp;
    // The rules give one attack and one defence, and the record has three of each, so the same
    // number goes into all three.
    attrib.physicalAttack = attrib.magicAttack = attrib.divineAttack = static_cast<uint32_t>(stats.attack);
    attrib.physicalDefence = attrib.magicDefence = attrib.divineDefence = static_cast<uint32_t>(stats.defence);
    attrib.ratings = stats.ratings;
    const Growth growth = growthOf(character);
    attrib.physical = growth.physical;
    attrib.magic = growth.magic;
    attrib.supernatural = growth.supernatural;
    return attrib;
}

void sendHero(Session& session) {
    const Player& player = session.player();
    session.send(BaseInfoNotice{player.dbId, player.nickname, player.gold, player.today.vimPurchases, player.money,
                                player.prestige, player.vim, player.cardDays});
    session.send(ActorInfoNotice{player.dbId, player.sex, player.place.x, player.place.y, player.experience});
    sendHeroAttrib(session);
    sendPages(session, ActorEquipNotice{}, &ActorEquipNotice::grids, player.equipment, kPlayerEquipSlots);
    // An occupation that the world has no hero for sends no skill.
    if (const Hero* hero = findById(session.realm.world.heroes, player.occupation))
        session.send(PassSkillUpdateNotice{hero->skill});
}

void sendGrowth(Session& session) {
    const auto sendFor = [&session](CharacterKind kind, const Character& character) {
        // The hero goes under the fixed id kGrowthPlayer, not his own; a pet goes under its
        // database id.
        const int32_t dbId = kind == CharacterKind::Player ? kGrowthPlayer : character.dbId;
        session.send(UpdateTrainAttributeNotice{kind, dbId, character.trained, character.rolled});
        session.send(UpdateDrugBrewProcessNotice{kind, dbId, pillWords(character.pills)});
    };
    sendFor(CharacterKind::Player, session.player());
    for (const Pet& pet : session.player().pets)
        sendFor(CharacterKind::Pet, pet);
}

/// The empty containers are sent too: the client would otherwise show what the last account left in them.
void sendContainers(Session& session) {
    sendBag(session);
    sendWarehouse(session);
    sendBuyback(session);

    sendHoroscopes(session);
    sendTalismans(session);
}

void sendMissions(Session& session) {
    std::span<const int32_t> ids = session.player().completedMissions;
    // The body runs before the test, so a player with no completed missions still gets one empty
    // list. With 230 ids, three notices go out, of 100, 100 and 30.
    do {
        const auto some = ids.first(std::min(ids.size(), kMissionIdsPerMessage));
        session.send(MissionsCompletedNotice{{some.begin(), some.end()}});
        ids = ids.subspan(some.size());
    } while (!ids.empty());
    for (const SPlayerMissionData& mission : session.player().missions)
        session.send(MissionUpdateNotice{.progress = mission});
}

void sendDailyState(Session& session) {
    const Player& player = session.player();
    sendCounters(session);
    session.send(VipDataUpdateNotice{player.vip});
    sendFortunes(session);
    sendWheelPrizes(session);
}

} // namespace

// Only sends and changes nothing itself. The pets go out ahead of their growth values and the
// line-up, which refer to them by id.
void sendWholeState(Session& session) {
    session.send(ServerTimeNotice{toWire(session.realm.now())});
    sendHero(session);
    for (const Pet& pet : session.player().pets)
        sendPet(session, pet);
    sendGrowth(session);
    session.send(BattleLineupInfoNotice{.lineup = session.player().lineup});
    sendAttackValue(session);
    sendContainers(session);
    sendMissions(session);
    sendStageProgress(session);
    sendDailyState(session);
}

void sendBuyback(Session& session) {
    sendPages(session, BuybackPageNotice{}, &BuybackPageNotice::grids, session.player().buyback, game::kItemGridCount);
}

// These are the full amounts and not differences, so sending them again does no harm. Call it
// after the change to the player is made.
void sendTotals(Session& session) {
    const Player& player = session.player();
    session.send(UpdateMoneyNotice{player.money, player.gold, player.prestige, player.experience, player.cardDays});
}

// The stats are worked out anew from the world's tables and the player at each call, so there is
// no stored copy to keep up to date.
SPlayerAttrib heroAttrib(const World& world, const Player& player) {
    auto attrib = attribOf<SPlayerAttrib>(player, heroStats(world, player));
    attrib.nickname = player.nickname;
    attrib.occupation = player.occupation;
    return attrib;
}

SDBCommunityAttr petAttrib(const World& world, const Pet& pet) {
    auto attrib = attribOf<SDBCommunityAttr>(pet, petStats(world, pet));
    attrib.libId = pet.libId;
    return attrib;
}

void sendHeroAttrib(Session& session) {
    session.send(ActorAttribNotice{heroAttrib(session.realm.world, session.player())});
}

void sendPetAttrib(Session& session, const Pet& pet) {
    session.send(PetAttribNotice{.pet = petAttrib(session.realm.world, pet)});
}

// Everything about one pet: attributes, equipment and horoscopes. Where only its numbers have
// moved, sendPetAttrib is enough.
void sendPet(Session& session, const Pet& pet) {
    sendPetAttrib(session, pet);
    sendPages(session, UpdatePetEquipNotice{.petDbId = pet.dbId}, &UpdatePetEquipNotice::grids, pet.equipment,
              kPetEquipSlots);
    sendPetHoroscopes(session, pet);
}

void sendBag(Session& session) {
    const std::vector<Grid>& bag = session.player().bag;
    // The notice starts at page 0 and carries the bag's own size. A bag of 36 grids says 36, and
    // the places after them are sent blank.
    sendPages(session, BagPageNotice{{0, static_cast<uint32_t>(bag.size())}}, &ContainerPage::grids, bag,
              game::kItemGridCount);
}

void sendWarehouse(Session& session) {
    const std::vector<Grid>& warehouse = session.player().warehouse;
    sendPages(session, WarehousePageNotice{{0, static_cast<uint32_t>(warehouse.size())}}, &ContainerPage::grids,
              warehouse, game::kItemGridCount);
}

void sendStageProgress(Session& session) {
    sendPages(session, StageProgressPageNotice{}, &StageProgressPageNotice::entries, session.player().stages,
              kStageEntries);
}

void sendAttackValue(Session& session) {
    session.send(InitiativeValueNotice{static_cast<int32_t>(fightPowerOf(session.realm.world, session.player()))});
}

// A null pet means the hero. The fight power follows in both cases, as it is reckoned for the
// whole line-up.
void sendWearer(Session& session, const Pet* pet) {
    if (pet)
        sendPetAttrib(session, *pet);
    else
        sendHeroAttrib(session);
    sendAttackValue(session);
}

void sendCounters(Session& session) {
    const Player& player = session.player();
    const ArenaCounts arena = arenaCountsOf(session);
    session.send(AvailableCountNotice{.arenaChallengeCount = arena.challenges,
                                      .starChallengeEntriesUsed = player.today.starEntries,
                                      .arenaCooldown = arena.cooldownSeconds,
                                      .openedCity = player.openedCity});
}

// The caller edits a copy and hands it over. Had the player's own bag been edited in place, old
// and new would be equal here and the client would hear nothing.
void changeBag(Session& session, std::vector<Grid> bag) {
    // The exchange copies the new bag into the player and returns the old one, so both are at hand
    // to compare.
    const std::vector<Grid> before = std::exchange(session.player().bag, bag);
    for (size_t i = 0; i < bag.size(); ++i)
        if (i >= before.size() || bag[i] != before[i])
            session.send(BagGridNotice{{static_cast<int32_t>(i), bag[i]}});
}

// Works as changeBag does, and needs an edited copy for the same reason.
void changeWarehouse(Session& session, std::vector<Grid> warehouse) {
    const std::vector<Grid> before = std::exchange(session.player().warehouse, warehouse);
    for (size_t i = 0; i < warehouse.size(); ++i)
        if (i >= before.size() || warehouse[i] != before[i])
            session.send(WarehouseGridNotice{{static_cast<int32_t>(i), warehouse[i]}});
}

void finishGuidedMission(Session& session, int32_t missionId) {
    // The id is tested first, so other missions keep their state. The exchange sets 1 and yields
    // the old state; only a 0 is reported, and a repeated call sends nothing.
    for (SPlayerMissionData& mission : session.player().missions)
        if (mission.missionId == missionId && !std::exchange(mission.state, 1))
            session.send(MissionUpdateNotice{.progress = mission});
}

namespace {

/// Every tenth level is told on everyone's banner.
void announceLevel(Session& session) {
    constexpr uint32_t kAnnouncedEvery = 10;
    constexpr int32_t kLevelReached = 6;
    const Player& player = session.player();
    // Looks at the level as it stands after the gain: 30 leaves no remainder and is announced, 31
    // leaves 1 and is not.
    if (player.level % kAnnouncedEvery == 0)
        session.realm.broadcast(encode(GameAnnouncementNotice{
            {.firstText = player.nickname, .type = kLevelReached, .value = int32_t(player.level)}}));
}

} // namespace

void grantExperience(Session& session, uint32_t amount) {
    Player& player = session.player();
    // True when the level rose. The hero's attributes are sent only then, as sendTotals below
    // carries his experience in any case.
    if (addExperience(player, amount)) {
        sendHeroAttrib(session);
        session.send(LevelUpNotice{player.level});
        sendWornHoroscopes(session);
        sendEquippedTalismans(session);
        announceLevel(session);
    }
    // Each pet is given the whole amount, not a share. The totals hold nothing of the pets, so
    // their attributes go out even without a new level.
    for (Pet& pet : player.pets) {
        addExperience(pet, amount);
        sendPetAttrib(session, pet);
    }
    // Comes after the loop, so that the fight power is reckoned with the pets' new levels too.
    sendAttackValue(session);
    sendTotals(session);
}

} // namespace devserver
