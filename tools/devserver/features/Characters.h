// The rules of a player's hero, pets and belongings. They change the player and send nothing.
#pragma once

#include "devserver/core/World.h"

namespace devserver {

/// What a line-up holds for an open seat that nobody stands on.
inline constexpr int32_t kOpenSeat = 1;

struct Stats {
    float hp = 0, attack = 0, defence = 0;
    protocol::CombatRatings ratings{};
};

/// What a level makes of a hero's or pet's numbers of level 1: 1 at level 1, and a share more for each level above.
float growthAt(const World& world, uint32_t level);
/// With what they wear: its properties as strengthened, its added properties and the gems in its open holes.
Stats heroStats(const World& world, const Player& player);
Stats petStats(const World& world, const Pet& pet);

/// What the growth messages call the player, whose records they do not tell apart by database id.
inline constexpr int32_t kGrowthPlayer = 0;

/// The three attributes that training and pills raise, from a base that adds nothing to fight power.
struct Growth {
    uint32_t physical = 0, magic = 0, supernatural = 0;
};
Growth growthOf(const Character& character);
/// As the client keeps them: the count of level L in bits 4L to 4L + 3, and 15 for none.
std::array<uint32_t, game::GrowthTables::kMedicTypes> pillWords(const PillCounts& pills);
/// By the database id that the growth messages use. Null for a pet that the player lacks.
Character* growthSubject(Player& player, int32_t dbId);
Pet* findPet(Player& player, int32_t dbId);

/// Turns an account's blank player into a hero of level 1.
void createCharacter(const World& world, Player& player, const Hero& hero, int sex);
/// The hero alone, with every other seat locked.
void resetLineup(Player& player);
/// 0 once it has run out.
int vipLevelAt(const Player& player, protocol::SCommunityTimeInfo now);
/// Lets the player travel there, and opens the first map of its chapter.
void openCity(const World& world, Player& player, int city);
/// True when the level rose.
bool addExperience(Character& character, uint32_t amount);
/// It starts at the hero's level. Null when the player has it already.
Pet* addPet(Player& player, int libId);

Grid gridOf(const game::SItemData& item, uint32_t count = 1);
/// Null for a grid that is locked or that there is not.
Grid* gridAt(std::vector<Grid>& grids, int32_t index);
uint32_t countItems(const std::vector<Grid>& bag, int itemId);
/// False when they do not all fit; the bag then holds those that did.
[[nodiscard]] bool addItems(const World& world, std::vector<Grid>& bag, protocol::ItemStack items);
/// As many of them as there are.
void removeItems(std::vector<Grid>& bag, protocol::ItemStack items);
/// From the bag first, then from the warehouse: as many of them as the two hold.
void takeItems(std::vector<Grid>& bag, std::vector<Grid>& warehouse, protocol::ItemStack items);
/// Fills up a stack of the same item, or swaps. False when nothing could move: `to` is a full stack of it.
bool placeOnto(const World& world, Grid& from, Grid& to);
/// Equipment first, then by kind and id, with stacks filled up and the empty grids last.
void sortGrids(const World& world, std::vector<Grid>& grids);

} // namespace devserver
