// The accounts "newcomer" and "veteran", made when the state folder lacks them.
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"

namespace devserver {
namespace {

constexpr size_t kVeteranPets = 4, kVeteranPetsInLineup = 2, kVeteranSeats = 6;
constexpr int32_t kVeteranTalisman = 203;

Player* addReadyMade(Realm& realm, const std::string& name, const std::string& nickname, const Hero& hero, int sex) {
    Account* account = realm.accounts.add(name, realm.world.defaultPassword);
    if (!account)
        return nullptr;
    account->player.nickname = nickname;
    createCharacter(realm.world, account->player, hero, sex);
    return &account->player;
}

void wearTheBest(const World& world, Player& player) {
    for (const auto& [id, item] : world.tables.items) {
        const auto slot = static_cast<size_t>(item.equipType);
        if (item.IsEquip() && slot < player.equipment.size() && item.IsInOcc(player.occupation) &&
            item.IsInLevel(player.level) && item.quality > player.equipment[slot].equip.quality)
            player.equipment[slot] = gridOf(item);
    }
}

void gatherPets(const World& world, Player& player) {
    for (const auto& [id, actor] : world.tables.actors)
        if (actor.IsPet() && player.pets.size() < kVeteranPets)
            addPet(player, id);
    size_t seated = 0;
    for (int32_t& seat : std::span(player.lineup).first(kVeteranSeats))
        if (seat != player.dbId)
            seat = seated < kVeteranPetsInLineup ? player.pets.at(seated++).dbId + kLineupPetOffset : kOpenSeat;
    player.followingPet = player.pets.front().libId;
}

/// The first chapter is cleared with its awards untaken, and the main missions of its city are done.
void clearFirstChapter(const World& world, Player& player) {
    player.stages.clear();
    for (const StageMap& map : findById(world.chapters, world.startCity)->maps) {
        const auto count = static_cast<int32_t>(map.stages.size());
        if (map.id != StageMap::kHeroMap)
            player.stages.push_back({map.progressId, static_cast<uint16_t>(world.startCity),
                                     static_cast<uint16_t>(map.id), count, count, 0});
    }
    const game::SMissionData_Usual* mission = world.tables.missions.findIf(
        [](const auto& first) { return first.prerequisiteId == game::kNoId && first.kind != game::MissionKind::Side; });
    for (; mission && mission->handInNpc.city == world.startCity;
         mission = world.tables.missions.find(mission->successorId))
        player.completedMissions.push_back(mission->id);
    for (const Chapter& chapter : world.chapters)
        openCity(world, player, chapter.id);
}

void makeVeteran(const Realm& realm, Player& player) {
    player.level = 60;
    player.money = 2'000'000;
    player.gold = 5000;
    player.prestige = 3000;
    player.vip = {.level = 6, .points = 5000, .expiry = toWire(realm.now() + std::chrono::years(10))};
    player.talisman = kVeteranTalisman;
    wearTheBest(realm.world, player);
    gatherPets(realm.world, player);
    clearFirstChapter(realm.world, player);
}

const Feature kFeature("ready-made accounts", [](Realm& realm) {
    addReadyMade(realm, "newcomer", "Wren", realm.world.heroes.back(), 1);
    if (Player* veteran = addReadyMade(realm, "veteran", "Aldric", realm.world.heroes.front(), 0))
        makeVeteran(realm, *veteran);
});

} // namespace
} // namespace devserver
