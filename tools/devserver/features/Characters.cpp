/*
 * Computes what heroes and pets are worth in a fight and changes what a player owns, working
 * directly on the structures passed in. Stats start from a record's level-1 numbers, are scaled by
 * level, and then gain what each worn grid adds. Belongings are vectors of grids whose length is
 * the number of unlocked places, so items are moved, merged and emptied within them without
 * changing that length. Functions that return pointers give null when there is nothing to point
 * at, and those into the pets or grids hold only until the vector reallocates.
 */
#include "devserver/features/Characters.h"

#include "data/items/ItemBags.h"
#include "data/rules/EquipRules.h"
#include "data/rules/PlayerRules.h"

namespace devserver {
namespace {

constexpr uint32_t kStartingMoney = 1000, kStartingGold = 100, kStartingVim = 200;
/// Room for all that drops along the main missions.
constexpr size_t kStartingGrids = 2 * game::ItemStore::kUnlockedAtFirst;
/// The formation's tutorial opens the seat in front of this one.
constexpr size_t kHeroSeat = 4;
// A pet's database id is the player's times this plus the pet's library id: player 7 and pet 12
// give 7012. Library ids must stay below 1000, or pets of two players could share an id.
constexpr int32_t kPetIdsPerPlayer = 1000;

/// Hit, dodge, critical, block, pierce and toughness, in the order of the records' ratings.
enum Rating { kHit, kDodge, kCritical, kBlock, kPierce, kToughness };

/// The stat that a property raises. Magic and physical attack are one number here, as are the defences; the skill
/// attack and defence have no place in the records.
float* statOf(Stats& stats, int propertyType) {
    switch (propertyType) {
    case 0: return &stats.hp;
    case 27:
    case 44: return &stats.attack;
    case 55:
    case 57: return &stats.defence;
    case 175: return &stats.ratings[kHit];
    case 176: return &stats.ratings[kDodge];
    case 177: return &stats.ratings[kCritical];
    case 178: return &stats.ratings[kBlock];
    case 179: return &stats.ratings[kPierce];
    case 180: return &stats.ratings[kToughness];
    default: return nullptr;
    }
}

/// The same for an added property, whose types run from 1 to 13.
float* addedStatOf(Stats& stats, int addedType) {
    // Indexed by the added type, with -1 to fill the unused place 0. Type 7 leads to 175 and so to
    // the hit rating. 181 and 182 have no case in statOf, so types 5 and 6 give null and add
    // nothing.
    constexpr std::array<int, game::EquipRules::kAddedPropertyTypes + 1> kPropertyTypes{
        -1, 27, 55, 44, 57, 182, 181, 175, 176, 177, 178, 179, 180, 0};
    return addedType > 0 && addedType < static_cast<int>(kPropertyTypes.size())
               ? statOf(stats, kPropertyTypes[static_cast<size_t>(addedType)])
               : nullptr;
}

// Only these three numbers grow; the ratings start at 0 and come from equipment alone.
Stats grown(const World& world, Stats base, uint32_t level) {
    const float factor = growthAt(world, level);
    return {std::round(base.hp * factor), std::round(base.attack * factor), std::round(base.defence * factor)};
}

// Adds to the stats in place. An item or gem that the table lacks, or a property without a stat,
// is passed over.
void addWorn(Stats& stats, const World& world, const Grid& worn) {
    const game::SItemData* item = world.tables.items.find(worn.itemId);
    if (!item)
        return;
    for (const auto& group : item->properties)
        for (const game::SBufferData& property : group)
            if (float* stat = statOf(stats, property.type))
                *stat += static_cast<float>(game::EquipRules::propertyValue(property, 0, worn.equip.strengthenLevel,
                                                                            worn.equip.quality, item->equipType));
    for (size_t i = 0; i < worn.equip.addedTypes.size(); ++i)
        if (float* stat = addedStatOf(stats, worn.equip.addedTypes[i]))
            *stat += worn.equip.addedValues[i];
    // Only gems in open holes count, and of each gem only the first property group with the first
    // value of each property.
    for (int hole = 0; hole < game::EquipRules::openHoles(worn.equip); ++hole)
        if (const game::SItemData* gem = world.tables.items.find(worn.equip.gemIds[static_cast<size_t>(hole)]))
            for (const game::SBufferData& property : gem->properties[0])
                if (float* stat = statOf(stats, property.type))
                    *stat += property.values[0];
}

} // namespace

float growthAt(const World& world, uint32_t level) {
    // Raising level 0 to 1 keeps the unsigned subtraction from wrapping. With 0.1 per level, level
    // 1 gives 1 and level 11 gives 2.
    return 1 + world.growthPerLevel * static_cast<float>(std::max(level, 1u) - 1);
}

Stats heroStats(const World& world, const Player& player) {
    const Hero* hero = findById(world.heroes, player.occupation);
    if (!hero)
        return {};
    Stats stats = grown(world, {hero->hp, hero->attack, hero->defence}, player.level);
    // Equipment is added after the growth, so its numbers are not multiplied by the hero's level.
    for (const Grid& worn : player.equipment)
        addWorn(stats, world, worn);
    return stats;
}

Stats petStats(const World& world, const Pet& pet) {
    const Fighter* fighter = findById(world.fighters, pet.libId);
    if (!fighter)
        return {};
    // A pet's numbers come from two tables: health and attack from the actor, defence from the
    // fighter. The fighter is looked up first, and without one the stats are all zero.
    const game::SActorData& actor = world.tables.actors.GetActorAttrib(pet.libId);
    Stats stats = grown(world, {actor.hp, static_cast<float>(actor.force), fighter->defence}, pet.level);
    for (const Grid& worn : pet.equipment)
        addWorn(stats, world, worn);
    return stats;
}

Growth growthOf(const Character& character) {
    using namespace game::GrowthTables;
    constexpr int32_t kBase = 50;
    enum { kPhysical, kMagic, kSupernatural };
    // Training runs physical, magic, supernatural; the pill types run physical, supernatural, magic.
    constexpr std::array<int, kMedicTypes> kRaisedByType{kPhysical, kSupernatural, kMagic};
    std::array<int32_t, 3> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = kBase + character.trained[i];
    for (int type = 0; type < kMedicTypes; ++type)
        for (int level = 1; level <= kMedicLevels; ++level)
            for (int nth = 1; nth <= static_cast<int>(character.pills[type][level - 1]); ++nth)
                values[kRaisedByType[type]] += pillEffect(type, level, nth);
    // A negative sum would turn into a huge attribute when cast, so it ends at 0.
    const auto unsignedOf = [](int32_t value) { return static_cast<uint32_t>(std::max(value, 0)); };
    return {unsignedOf(values[kPhysical]), unsignedOf(values[kMagic]), unsignedOf(values[kSupernatural])};
}

std::array<uint32_t, game::GrowthTables::kMedicTypes> pillWords(const PillCounts& pills) {
    constexpr uint32_t kNone = 0xF;
    constexpr int kBitsPerLevel = 4;
    std::array<uint32_t, game::GrowthTables::kMedicTypes> words{};
    for (size_t type = 0; type < pills.size(); ++type) {
        words[type] = kNone; // Bits 0 to 3 belong to no level.
        for (size_t level = 1; level <= pills[type].size(); ++level) {
            const uint32_t count = pills[type][level - 1];
            // Counts stop at 14 because 15 stands for none. Counts of 0, 3 and 20 at levels 1 to 3
            // give 0xE3FF: E for the capped 20, then 3, F for none and the unused low F. A word
            // has room for levels up to 7.
            words[type] |= (count == 0 ? kNone : std::min(count, kNone - 1)) << (kBitsPerLevel * level);
        }
    }
    return words;
}

Character* growthSubject(Player& player, int32_t dbId) {
    if (dbId == kGrowthPlayer)
        return &player;
    return findPet(player, dbId);
}

Pet* findPet(Player& player, int32_t dbId) {
    const auto pet = std::ranges::find(player.pets, dbId, &Pet::dbId);
    return pet == player.pets.end() ? nullptr : &*pet;
}

// The player's dbId must be set before, because the line-up stores it. The start city must be in
// the world's cities, as the result of the lookup is used without a check.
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
    // Zero marks a locked seat, unlike kOpenSeat, so clearing the line-up locks them all.
    player.lineup = {};
    player.lineup[kHeroSeat] = player.dbId;
}

int vipLevelAt(const Player& player, protocol::SCommunityTimeInfo now) {
    return game::PlayerRules::isVipOutOfTime(player.vip, now) ? 0 : player.vip.level;
}

void openCity(const World& world, Player& player, int city) {
    // The highest city id reached is kept, so opening an earlier city again takes nothing away.
    player.openedCity = std::max(player.openedCity, city);
    const Chapter* chapter = findById(world.chapters, city);
    // A chapter that already has progress is left alone; a second entry for the same scene would
    // be added otherwise.
    if (!chapter || std::ranges::count(player.stages, city, &protocol::StageProgress::scene))
        return;
    player.stages.push_back(chapter->maps.front().freshProgress(city));
}

bool addExperience(Character& character, uint32_t amount) {
    using namespace game::PlayerRules;
    const uint32_t before = character.level;
    character.experience += amount;
    // One gain can raise several levels, and the rest carries over. If levels 1 and 2 need 100 and
    // 150, a gain of 300 from level 1 ends at level 3 with 50 left. At kMaxLevel the experience
    // just adds up.
    while (character.level < kMaxLevel && character.experience >= experienceNeeded(character.level))
        character.experience -= experienceNeeded(character.level++);
    return character.level > before;
}

Pet* addPet(Player& player, int libId) {
    if (std::ranges::count(player.pets, libId, &Pet::libId))
        return nullptr;
    // The pointer is into player.pets, and emplace_back may move the pets, so pointers taken
    // earlier must not be used after this.
    return &player.pets.emplace_back(Pet{{player.dbId * kPetIdsPerPlayer + libId, player.level}, libId});
}

Grid gridOf(const game::SItemData& item, uint32_t count) {
    return {item.id, count, {.quality = static_cast<uint16_t>(item.IsEquip() ? item.quality : 0)}};
}

Grid* gridAt(std::vector<Grid>& grids, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < grids.size() ? &grids[static_cast<size_t>(index)] : nullptr;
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

bool placeOnto(const World& world, Grid& from, Grid& to) {
    const game::SItemData* item = world.tables.items.find(from.itemId);
    if (!item || from.itemId != to.itemId) {
        std::swap(from, to);
        return true;
    }
    // The inner min keeps the subtraction from wrapping when `to` already holds more than the
    // limit. With a limit of 99, 95 in `to` and 10 in `from`, 4 move and 6 stay.
    const uint32_t moved = std::min(from.count, item->stackLimit - std::min(to.count, item->stackLimit));
    if (moved == 0)
        return false;
    to.count += moved;
    from.count -= moved;
    if (from.count == 0)
        from = {};
    return true;
}

void sortGrids(const World& world, std::vector<Grid>& grids) {
    const auto rank = [&world](const Grid& grid) {
        const game::SItemData* item = world.tables.items.find(grid.itemId);
        // False sorts before true, so known items precede unknown ones and equipment precedes the
        // rest.
        return std::tuple(!item, item && !item->IsEquip(), item ? static_cast<int>(item->kind) : 0, grid.itemId);
    };
    std::vector<Grid> sorted;
    for (Grid grid : grids) {
        // The ids are compared first because placeOnto would swap two different items. Once a grid
        // is used up it is reset, and the test for empty ends its merging.
        for (Grid& stack : sorted)
            if (!grid.isEmpty() && stack.itemId == grid.itemId)
                placeOnto(world, grid, stack);
        if (!grid.isEmpty())
            sorted.push_back(grid);
    }
    std::ranges::stable_sort(sorted, {}, rank);
    // Each grid adds at most one entry, so this only ever pads with empty grids and keeps the
    // number of unlocked places.
    sorted.resize(grids.size());
    grids = std::move(sorted);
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

void takeItems(std::vector<Grid>& bag, std::vector<Grid>& warehouse, protocol::ItemStack items) {
    // Capping at what the bag holds keeps the subtraction below from wrapping: of 10 asked with 4
    // in the bag, 6 are left for the warehouse.
    const uint32_t fromBag = std::min(items.count, countItems(bag, items.itemId));
    removeItems(bag, {items.itemId, fromBag});
    removeItems(warehouse, {items.itemId, items.count - fromBag});
}

} // namespace devserver
