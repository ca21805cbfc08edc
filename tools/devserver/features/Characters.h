// The rules of a player's hero, pets and belongings. They change the player and send nothing.
#pragma once

#include "devserver/core/World.h"

namespace devserver {

/// What a line-up holds for an open seat that nobody stands on.
inline constexpr int32_t kOpenSeat = 1;

struct Stats {
    float hp = 0, attack = 0, defence = 0;
};

/// With what the hero wears.
Stats heroStats(const World& world, const Player& player);
Stats petStats(const World& world, const Pet& pet);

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
uint32_t countItems(const std::vector<Grid>& bag, int itemId);
/// False when they do not all fit; the bag then holds those that did.
[[nodiscard]] bool addItems(const World& world, std::vector<Grid>& bag, protocol::ItemStack items);
/// As many of them as there are.
void removeItems(std::vector<Grid>& bag, protocol::ItemStack items);

} // namespace devserver
