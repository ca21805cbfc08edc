/*
 * Builds the two sides of a battle as troops: one from a player's line-up, the other from a list
 * of foes. Both overloads of troopOf turn occupied seats into combatants that carry stats,
 * starting anger and an optional skill, and both leave the fighters in ascending seat order. Only
 * a player's troop gets a talisman and the bonuses of a pet combination, which are added once all
 * seats are filled because they depend on the whole set of pets. Fight power is worked out
 * separately from attributes, so those bonuses do not enter it through the fighters.
 */
#include "devserver/features/battle/Troops.h"

#include "data/rules/FightPowerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"

namespace devserver {
namespace {

using namespace protocol;

constexpr uint16_t kStartingAnger = 25;
constexpr int kHealingTalisman = 2;

/// A combination's bonuses of types 1 to 9 are amounts, and those of 15 to 23 the same as percentages.
constexpr int kFirstAttackBonus = 1, kFirstDefenceBonus = 5, kHpBonus = 9, kCriticalBonus = 13, kFirstShareBonus = 15;

// An id that matches no skill is no error: the fighter simply goes into battle without one.
Combatant combatant(const World& world, SBatlleRole role, Stats stats, int skillId) {
    role.hp = stats.hp;
    role.anger = kStartingAnger;
    const Skill* skill = findById(world.skills, skillId);
    return {role, stats.attack, stats.defence, skill ? std::optional(*skill) : std::nullopt};
}

Combatant actorAt(const World& world, uint16_t seat, RoleKind kind, int actorId, Stats stats) {
    const game::SActorData& actor = world.tables.actors.GetActorAttrib(actorId);
    // The occupation is clamped because a negative one would wrap in the unsigned field: -1 would
    // become 65535.
    const SBatlleRole role{.kind = kind,
                           .seat = seat,
                           .occupation = static_cast<uint16_t>(std::max(0, actor.occupation)),
                           .actorId = static_cast<uint16_t>(actorId)};
    return combatant(world, role, stats, actor.skillId);
}

Combatant heroAt(const World& world, uint16_t seat, const Player& player) {
    const SBatlleRole role{RoleKind::Player, seat, static_cast<uint16_t>(player.occupation),
                           static_cast<uint16_t>(player.sex)};
    return combatant(world, role, heroStats(world, player), findById(world.heroes, player.occupation)->skill);
}

// Types 1 to 4 raise attack, 5 to 8 defence and 9 HP; 15 to 23 are shifted down onto the same
// range, so 17 becomes 3 (attack) and 23 becomes 9 (HP). A percentage is taken of the stat as it
// stands, so order matters: attack 200 with +20 and then 10% ends at 242, but the other way round
// at 240.
void addBonus(Combatant& fighter, game::SPetCombinationData::Bonus bonus) {
    if (bonus.type == kCriticalBonus)
        fighter.criticalBonus += bonus.amount;
    const bool isShare = bonus.type >= kFirstShareBonus;
    const int type = isShare ? bonus.type - kFirstShareBonus + kFirstAttackBonus : bonus.type;
    // Leaves out the types between and beyond the two ranges. The critical bonus, type 13, also
    // ends here, having been added above.
    if (type < kFirstAttackBonus || type > kHpBonus)
        return;
    float& stat = type == kHpBonus ? fighter.role.hp : type >= kFirstDefenceBonus ? fighter.defence : fighter.attack;
    stat += isShare ? stat * bonus.amount / 100 : bonus.amount;
}

// The pets alone decide which combination applies, but its bonuses go to every fighter of the
// troop, the hero included. Without a match the troop stays as it was.
void addCombination(const World& world, Troop& troop) {
    std::vector<int> pets;
    for (const Combatant& fighter : troop.fighters)
        if (fighter.role.kind == RoleKind::Pet)
            pets.push_back(fighter.role.actorId);
    const game::CPetCombinationLib& table = world.tables.petCombinations;
    if (const auto* combination = table.find(table.GetPetCombinationByCurLineupInfo(pets)))
        for (Combatant& fighter : troop.fighters)
            for (const auto bonus : combination->bonuses)
                addBonus(fighter, bonus);
}

std::optional<Talisman> talismanOf(const World& world, int id) {
    const game::STalismanData* data = world.tables.talismans.find(id);
    const TalismanRules* rules = findById(world.talismans, id);
    if (!data || !rules)
        return std::nullopt;
    // The sign tells healing from harm: a value of 300 stays 300 for the healing effect and
    // becomes -300 for another.
    return Talisman{data->typeId, data->effectId == kHealingTalisman ? data->effectValue : -data->effectValue,
                    rules->affliction};
}

} // namespace

const Pet* petInSeat(const Player& player, int32_t seatValue) {
    // Widened to 64 bits so that taking the offset from a very low seat value cannot overflow.
    const auto pet = std::ranges::find(player.pets, int64_t{seatValue} - kLineupPetOffset, &Pet::dbId);
    return pet == player.pets.end() ? nullptr : &*pet;
}

Troop troopOf(const World& world, const Player& player) {
    // The battle shows one talisman: the first that is worn.
    const auto worn =
        std::ranges::find_if(player.talismans.equipped, [](const auto& grid) { return grid.itemId != kNoItem; });
    Troop troop{.talisman = worn == player.talismans.equipped.end() ? std::nullopt : talismanOf(world, worn->itemId)};
    for (uint16_t seat = 0; seat < kSeatsPerSide; ++seat) {
        // The hero's seat holds the player's own id. A value that is neither that nor one of the
        // player's pets adds no fighter, so there may be fewer fighters than seats.
        if (player.lineup[seat] == player.dbId)
            troop.fighters.push_back(heroAt(world, seat, player));
        else if (const Pet* pet = petInSeat(player, player.lineup[seat]))
            troop.fighters.push_back(actorAt(world, seat, RoleKind::Pet, pet->libId, petStats(world, *pet)));
    }
    addCombination(world, troop);
    troop.fightPower = fightPowerOf(world, player);
    return troop;
}

Troop troopOf(const World& world, std::span<const Foe> foes) {
    Troop troop;
    float fightPower = 0;
    // A monster's numbers do not grow: they are what a pet's are at level 1.
    for (const Foe& foe : foes) {
        const Pet monster{{}, foe.actor};
        // Foes are numbered on from the player's side, so the seat kSeatsPerSide becomes seat 0
        // here.
        troop.fighters.push_back(actorAt(world, static_cast<uint16_t>(foe.seat - kSeatsPerSide), RoleKind::Monster,
                                         foe.actor, petStats(world, monster)));
        fightPower += game::FightPower::caculateFightVim(petAttrib(world, monster));
    }
    // The foes may be listed in any order; this gives them the seat order that the other overload
    // gets from its loop.
    std::ranges::sort(troop.fighters, {}, [](const Combatant& fighter) { return fighter.role.seat; });
    troop.fightPower = game::FightPower::shown(fightPower);
    return troop;
}

uint32_t fightPowerOf(const World& world, const Player& player) {
    using namespace game::FightPower;
    // The hero's seat adds nothing in the loop, since it holds no pet; the hero is counted once,
    // after it.
    float total = 0;
    for (const int32_t seat : player.lineup)
        if (const Pet* pet = petInSeat(player, seat))
            total += caculateFightVim(petAttrib(world, *pet));
    return shown(total + caculateFightVim(heroAttrib(world, player)));
}

} // namespace devserver
