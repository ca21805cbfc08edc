// The accounts "newcomer" and "veteran", made when the state folder lacks them.
#include "data/rules/EquipRules.h"
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"

namespace devserver {
namespace {

constexpr size_t kVeteranPets = 4, kVeteranPetsInLineup = 2, kVeteranSeats = 6;
/// A level-3 flask worn in the first turn; in the bag a flask of the same type, a fan and a ring.
constexpr int32_t kVeteranTalisman = 203;
constexpr std::array kVeteranTalismanBag{201, 301, 101};
/// The pets joined one after another, so that some are below the level of the gear that the hero carries.
constexpr std::array<uint32_t, kVeteranPets> kVeteranPetLevels{60, 48, 36, 24};
/// Some training is kept already, so that a roll can also lower it.
constexpr TrainValues kVeteranTraining{60, 45, 30}, kVeteranPetTraining{24, 30, 18};

using game::EquipType;

/// An added property at the top of what its quality can roll, or at the bottom.
struct Added {
    uint16_t type = 0;
    bool best = true;
};

/// Equipment of the hero's occupation, by its slot and level, or a stack of another item.
struct Belonging {
    EquipType slot = EquipType::None;
    int level = 0;
    std::vector<Added> added;
    int32_t itemId = kNoItem;
    uint32_t count = 1;
    uint16_t strengthened = 0;
    uint32_t holes = 0;
    std::vector<int32_t> gems;
};

Belonging stack(int32_t itemId, uint32_t count) {
    return {.itemId = itemId, .count = count};
}

constexpr int32_t kDewgrass = 12, kBloodroot = 13, kMoonpetal = 14, kGhostcap = 15, kWolfsbane = 16;
constexpr int32_t kBarleyBun = 676, kHoneyCake = 677, kPupilsElixir = 681, kAdeptsElixir = 682;
constexpr int32_t kIronOre = 46, kFlaxCloth = 59, kFineGlaivePlan = 168, kDayOneGift = 907;
/// What upgrading the worn weapon to the last grade of its chain takes, three times over, as a try can fail.
constexpr int32_t kStarOre = 48, kRoyalGlaivePlan = 198, kRoyalFlux = 209;
constexpr int32_t kMossMeltstone = 530, kDawnMeltstone = 533, kChippedRuby = 546, kBrightRuby = 548, kCutTopaz = 551;

/// The workshop's journeys: a weapon whose upgrade ends its chain, a pet's weapon close to the strengthen limit, a
/// hat with three added properties to purify, and an amulet with a gem in one of its two open holes.
const Belonging kVeteranWeapon{.slot = EquipType::Weapon, .level = 30, .strengthened = 12};
const Belonging kVeteranHat{.slot = EquipType::Hat, .level = 60, .added = {{1}, {4, false}, {9}}};
const Belonging kVeteranAmulet{.slot = EquipType::Amulet, .level = 60, .holes = 2, .gems = {kBrightRuby}};
const Belonging kFirstPetWeapon{.slot = EquipType::Weapon, .level = 20, .strengthened = 58, .holes = 1};
constexpr size_t kPetWeaponPosition = 1;

/// By grid. The bag's weapons can be swapped for the worn one; the pills of the first level can be refined twice
/// from what the bag and the warehouse hold together, but from neither alone.
const std::vector<Belonging> kVeteranBag{
    {.slot = EquipType::Weapon, .level = 60, .added = {{1}, {7, false}}},
    {.slot = EquipType::Weapon, .level = 40},
    {.slot = EquipType::Amulet, .level = 50, .added = {{13}, {2}, {9, false}}},
    {.slot = EquipType::Shoes, .level = 30},
    {.slot = EquipType::Clothes, .level = 70, .added = {{3}}},
    {.slot = EquipType::Hat, .level = 1},
    stack(kBarleyBun, 5),
    {},
    stack(kPupilsElixir, 10),
    stack(kAdeptsElixir, 3),
    stack(kBloodroot, 3),
    stack(kDewgrass, 1),
    stack(kMoonpetal, 4),
    stack(kDayOneGift, 1),
    stack(kIronOre, 20),
    stack(kRoyalGlaivePlan, 3),
    stack(kRoyalFlux, 6),
    stack(kStarOre, 12),
    stack(kDawnMeltstone, 20),
    stack(kChippedRuby, 7),
    stack(kCutTopaz, 2),
};
const std::vector<Belonging> kVeteranWarehouse{
    {.slot = EquipType::Amulet, .level = 80, .added = {{13}, {6}, {4, false}, {11, false}}},
    stack(kBloodroot, 1),
    stack(kDewgrass, 8),
    stack(kGhostcap, 6),
    stack(kWolfsbane, 3),
    stack(kHoneyCake, 2),
    {.slot = EquipType::Weapon, .level = 20, .added = {{5, false}}},
    stack(kFineGlaivePlan, 1),
    stack(kFlaxCloth, 12),
    stack(kMoonpetal, 6),
    stack(kChippedRuby, 3),
    stack(kDawnMeltstone, 30),
    stack(kMossMeltstone, 12),
};

/// Two alike to swallow one another, one of the same kind for a pet that wears another, and stardust.
constexpr int32_t kSpear = 1, kLion = 11, kTorch3 = 33, kWall = 61, kOak = 91, kHawk = 111, kStardust = 301;
constexpr std::array kVeteranHoroscopes{kSpear, kSpear, kLion, kOak, kStardust, kWall, kHawk};

void giveHoroscopes(Player& player) {
    Horoscopes& horoscopes = player.horoscopes;
    for (size_t i = 0; i < kVeteranHoroscopes.size(); ++i)
        horoscopes.bag.at(i).itemId = kVeteranHoroscopes[i];
    horoscopes.worn[0].itemId = kTorch3;
    PetHoroscopes pet{player.pets.front().dbId};
    pet.worn[0].itemId = kOak;
    horoscopes.pets.push_back(pet);
}

Player* addReadyMade(Realm& realm, const std::string& name, const std::string& nickname, const Hero& hero, int sex) {
    Account* account = realm.accounts.add(name, realm.world.defaultPassword);
    if (!account)
        return nullptr;
    account->player.nickname = nickname;
    createCharacter(realm.world, account->player, hero, sex);
    return &account->player;
}

bool isWearable(const game::SItemData& item, const Player& player) {
    return item.IsEquip() && item.IsInOcc(player.occupation) && item.IsInLevel(player.level);
}

/// Every slot but the weapon's, which the workshop's weapon fills.
void wearTheBest(const World& world, Player& player) {
    player.equipment[static_cast<size_t>(EquipType::Weapon)] = {};
    for (const auto& [id, item] : world.tables.items) {
        const auto slot = static_cast<size_t>(item.equipType);
        if (isWearable(item, player) && item.equipType != EquipType::Weapon && slot < player.equipment.size() &&
            item.quality > player.equipment[slot].equip.quality)
            player.equipment[slot] = gridOf(item);
    }
}

Grid gridFor(const World& world, const Player& player, const Belonging& belonging) {
    if (belonging.slot == EquipType::None) {
        const game::SItemData* item = world.tables.items.find(belonging.itemId);
        return item ? gridOf(*item, belonging.count) : Grid{};
    }
    const game::SItemData* piece = world.tables.items.findIf([&](const game::SItemData& item) {
        return item.IsEquip() && item.equipType == belonging.slot && item.levelNeeded == belonging.level &&
               item.IsInOcc(player.occupation);
    });
    if (!piece)
        return {};
    Grid grid = gridOf(*piece);
    grid.equip.strengthenLevel = belonging.strengthened;
    grid.equip.holeCount = belonging.holes;
    std::ranges::copy(belonging.gems, grid.equip.gemIds.begin());
    for (size_t i = 0; i < belonging.added.size(); ++i) {
        const auto [type, best] = belonging.added[i];
        if (const auto range = game::EquipRules::purificationRange(grid.equip.quality, type, 0)) {
            grid.equip.addedTypes.at(i) = type;
            grid.equip.addedValues.at(i) = static_cast<uint16_t>(best ? range->high : range->low);
        }
    }
    return grid;
}

/// Three pages of the bag, bought over time, so that prizes and rewards find room beside what it holds.
constexpr size_t kVeteranBagGrids = 36;

std::vector<Grid> gridsOf(const World& world, const Player& player, const std::vector<Belonging>& belongings,
                          size_t unlocked = game::ItemStore::kUnlockedAtFirst) {
    std::vector<Grid> grids(unlocked);
    for (size_t i = 0; i < belongings.size(); ++i)
        grids.at(i) = gridFor(world, player, belongings[i]);
    return grids;
}

void gatherPets(const World& world, Player& player) {
    for (const auto& [id, actor] : world.tables.actors)
        if (actor.IsPet() && player.pets.size() < kVeteranPets)
            addPet(player, id);
    for (size_t i = 0; i < player.pets.size(); ++i) {
        player.pets[i].level = kVeteranPetLevels.at(i);
        player.pets[i].trained = kVeteranPetTraining;
    }
    size_t seated = 0;
    for (int32_t& seat : std::span(player.lineup).first(kVeteranSeats))
        if (seat != player.dbId)
            seat = seated < kVeteranPetsInLineup ? player.pets.at(seated++).dbId + kLineupPetOffset : kOpenSeat;
    player.followingPet = player.pets.front().libId;
    player.pets.front().equipment.at(kPetWeaponPosition) = gridFor(world, player, kFirstPetWeapon);
}

/// The first chapter is cleared with its awards untaken, and the whole main chain is done, the new player's
/// missions of the workshop, the recruiting and the line-up with it, so that no tutorial points at him any more.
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
    for (; mission; mission = world.tables.missions.find(mission->successorId))
        player.completedMissions.push_back(mission->id);
    for (const Chapter& chapter : world.chapters)
        openCity(world, player, chapter.id);
}

/// High enough for a star challenge sweep.
constexpr uint32_t kVeteranBestFloor = 25;

void makeVeteran(const Realm& realm, Player& player) {
    player.level = 60;
    player.money = 5'000'000;
    player.gold = 5000;
    player.prestige = 3000;
    player.vip = {.level = 6, .points = 12000, .expiry = toWire(realm.now() + std::chrono::years(10))};
    player.starClimb.bestFloor = kVeteranBestFloor;
    player.talismans.equipped[0] = {kVeteranTalisman, 0, 1};
    for (size_t i = 0; i < kVeteranTalismanBag.size(); ++i)
        player.talismans.bag[i].itemId = kVeteranTalismanBag[i];
    player.trained = kVeteranTraining;
    wearTheBest(realm.world, player);
    for (const Belonging& worn : {kVeteranWeapon, kVeteranHat, kVeteranAmulet})
        player.equipment.at(static_cast<size_t>(worn.slot)) = gridFor(realm.world, player, worn);
    player.bag = gridsOf(realm.world, player, kVeteranBag, kVeteranBagGrids);
    player.warehouse = gridsOf(realm.world, player, kVeteranWarehouse);
    gatherPets(realm.world, player);
    giveHoroscopes(player);
    clearFirstChapter(realm.world, player);
}

const Feature kFeature("ready-made accounts", [](Realm& realm) {
    addReadyMade(realm, "newcomer", "Wren", realm.world.heroes.back(), 1);
    if (Player* veteran = addReadyMade(realm, "veteran", "Aldric", realm.world.heroes.front(), 0))
        makeVeteran(realm, *veteran);
});

} // namespace
} // namespace devserver
