#include "devserver/features/Characters.h"

#include "data/items/ItemBags.h"
#include "data/rules/PlayerRules.h"

namespace devserver {
namespace {

constexpr uint32_t kStartingMoney = 1000, kStartingGold = 100, kStartingVim = 200;
/// Room for all that drops along the main missions.
constexpr size_t kStartingGrids = 2 * game::ItemStore::kUnlockedAtFirst;
/// The formation's tutorial opens the seat in front of this one.
constexpr size_t kHeroSeat = 4;
constexpr int32_t kPetIdsPerPlayer = 1000;

/// The types of the item properties that count. Magic and physical attack are one number here, as are the defences.
constexpr std::pair<int, float Stats::*> kProperties[] = {
    {0, &Stats::hp}, {27, &Stats::attack}, {44, &Stats::attack}, {55, &Stats::defence}, {57, &Stats::defence}};

Stats grown(const World& world, Stats base, uint32_t level) {
    const float factor = 1 + world.growthPerLevel * static_cast<float>(level - 1);
    return {std::round(base.hp * factor), std::round(base.attack * factor), std::round(base.defence * factor)};
}

void addProperties(Stats& stats, const game::SItemData& item) {
    for (const auto& group : item.properties)
        for (const game::SBufferData& property : group)
            for (const auto& [type, stat] : kProperties)
                if (property.type == type)
                    stats.*stat += property.values[0];
}

} // namespace

Stats heroStats(const World& world, const Player& player) {
    const Hero* hero = findById(world.heroes, player.occupation);
    if (!hero)
        return {};
    Stats stats = grown(world, {hero->hp, hero->attack, hero->defence}, player.level);
    for (const Grid& worn : player.equipment)
        if (const game::SItemData* item = world.tables.items.find(worn.itemId))
            addProperties(stats, *item);
    return stats;
}

Stats petStats(const World& world, const Pet& pet) {
    const Fighter* fighter = findById(world.fighters, pet.libId);
    if (!fighter)
        return {};
    const game::SActorData& actor = world.tables.actors.GetActorAttrib(pet.libId);
    return grown(world, {actor.hp, static_cast<float>(actor.force), fighter->defence}, pet.level);
}

void createCharacter(const World& world, Player& player, const Hero& hero, int sex) {
    player.occupation = hero.id;
    player.sex = sex;
    player.place = findById(world.cities, world.startCity)->spawn();
    player.money = kStartingMoney;
    player.gold = kStartingGold;
    player.vim = kStartingVim;
    player.bag.resize(kStartingGrids);
    resetLineup(player);
    if (const game::SItemData* weapon = world.tables.items.find(hero.weapon))
        player.equipment[static_cast<size_t>(game::EquipType::Weapon)] = gridOf(*weapon);
    openCity(world, player, world.startCity);
}

void resetLineup(Player& player) {
    player.lineup = {};
    player.lineup[kHeroSeat] = player.dbId;
}

int vipLevelAt(const Player& player, protocol::SCommunityTimeInfo now) {
    return game::PlayerRules::isVipOutOfTime(player.vip, now) ? 0 : player.vip.level;
}

void openCity(const World& world, Player& player, int city) {
    player.openedCity = std::max(player.openedCity, city);
    const Chapter* chapter = findById(world.chapters, city);
    if (!chapter || std::ranges::count(player.stages, city, &protocol::StageProgress::scene))
        return;
    player.stages.push_back(chapter->maps.front().freshProgress(city));
}

bool addExperience(Character& character, uint32_t amount) {
    using namespace game::PlayerRules;
    const uint32_t before = character.level;
    character.experience += amount;
    while (character.level < kMaxLevel && character.experience >= experienceNeeded(character.level))
        character.experience -= experienceNeeded(character.level++);
    return character.level > before;
}

Pet* addPet(Player& player, int libId) {
    if (std::ranges::count(player.pets, libId, &Pet::libId))
        return nullptr;
    return &player.pets.emplace_back(Pet{{player.dbId * kPetIdsPerPlayer + libId, player.level}, libId});
}

Grid gridOf(const game::SItemData& item, uint32_t count) {
    return {item.id, count, {.quality = static_cast<uint16_t>(item.IsEquip() ? item.quality : 0)}};
}

uint32_t countItems(const std::vector<Grid>& bag, int itemId) {
    uint32_t count = 0;
    for (const Grid& grid : bag)
        count += grid.itemId == itemId ? grid.count : 0;
    return count;
}

bool addItems(const World& world, std::vector<Grid>& bag, protocol::ItemStack items) {
    const game::SItemData* item = world.tables.items.find(items.itemId);
    if (!item)
        return false;
    // Stacks are filled up before an empty grid is begun.
    for (const int32_t holding : {item->id, protocol::kNoItem}) {
        for (Grid& grid : bag) {
            if (grid.itemId != holding || items.count == 0 || grid.count >= item->stackLimit)
                continue;
            const uint32_t moved = std::min(items.count, item->stackLimit - grid.count);
            grid = gridOf(*item, grid.count + moved);
            items.count -= moved;
        }
    }
    return items.count == 0;
}

void removeItems(std::vector<Grid>& bag, protocol::ItemStack items) {
    for (Grid& grid : bag) {
        if (grid.itemId != items.itemId)
            continue;
        const uint32_t taken = std::min(items.count, grid.count);
        items.count -= taken;
        grid.count -= taken;
        if (grid.count == 0)
            grid = {};
    }
}

} // namespace devserver
