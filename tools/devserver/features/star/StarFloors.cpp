/*
 * Works out the star challenge's floors from the climb's state, with no randomness and nothing
 * stored, so the same floor gives the same line-ups and buffs each time it is asked. The offers
 * shown to the client and the fight itself go through the same teamOf, which keeps the names in
 * step with the foes. For a fight, climberTroop first adds the bonuses to the player's troop, and
 * floorFoes then scales the monsters against the troop it is given. addBuff takes an offer made by
 * buffOffer and writes it into the climb.
 */
#include "devserver/features/star/StarFloors.h"

#include "devserver/features/battle/Troops.h"

namespace devserver {
namespace {

using namespace protocol;

// The places in StarClimb::bonuses. Both offers copy the bonuses to the client in this order, so a
// change here also changes what the client shows.
enum Bonus { kHp, kPhysicalAttack, kPhysicalDefence, kMagicAttack, kMagicDefence, kDivineAttack, kDivineDefence };

/// What each of the three offers adds, in percent.
constexpr std::array<int32_t, 3> kBuffPercents{3, 6, 10};
// buffOffer turns numbers below this into a BuffOfferKind, and addBuff has a case for each kind.
constexpr int kBuffKinds = 4;

float difficultyShare(Difficulty difficulty) {
    static constexpr std::array kShares{0.5f, 0.75f, 1.f};
    return kShares[static_cast<size_t>(difficulty)];
}

struct Totals {
    float attack = 0, defence = 0, hp = 0;
};

Totals totalsOf(const Troop& troop) {
    Totals totals;
    for (const Combatant& fighter : troop.fighters) {
        totals.attack += fighter.attack;
        totals.defence += fighter.defence;
        totals.hp += fighter.role.hp;
    }
    return totals;
}

// The factor that brings a total to the wanted size. A total of 0 cannot be scaled, so the factor
// is then 1 and the division is avoided.
float ratio(float wanted, float present) {
    return present > 0 ? wanted / present : 1;
}

/// A line-up of the tower under the name that the client shows for its index, of the pack's monsters, which stand
/// at the front seats 9 to 11 and then the middle ones.
struct Team {
    int nameIndex;
    std::vector<std::string_view> monsters;
};

const std::array kTeams{
    Team{0, {"Dire Wolf", "Dire Wolf", "Dire Wolf"}},        // Ash Wolves
    Team{2, {"Toadstool", "Marsh Ghost", "Toadstool"}},      // Moss Witches
    Team{3, {"Bandit", "Red Corvin", "Bandit"}},             // Red Lanterns
    Team{4, {"Bone Archer", "Bone Archer", "Bone Archer"}},  // Bone Choir
    Team{7, {"Reed Viper", "Reed Viper", "Reed Viper"}},     // Jade Serpents
    Team{8, {"Marsh Ghost", "Bone Archer", "Marsh Ghost"}},  // Grave Keepers
    Team{12, {"Bandit", "Bandit", "Bandit"}},                // Silent Blades
    Team{13, {"Goblin", "Goblin", "Goblin", "Goblin"}},      // Golden Horde
    Team{14, {"Cave Bat", "Cave Bat", "Cave Bat"}},          // Night Owls
    Team{17, {"Stone Golem", "Stone Golem"}},                // Stone Giants
    Team{18, {"Shade Guard", "Shade Guard", "Shade Guard"}}, // Shadow Court
};
static_assert(kTeams.size() >= 3, "a floor offers three line-ups");

/// The three of a floor differ, and the next floor brings others.
const Team& teamOf(uint32_t floor, Difficulty difficulty) {
    // Floors step through the teams by three. Of the eleven, floor 1 gets places 3, 4 and 5, floor
    // 2 gets 6, 7 and 8, and floor 3 gets 9, 10 and, past the end, 0. After eleven floors the
    // round begins again.
    const size_t first = static_cast<size_t>(floor) * 3 % kTeams.size();
    return kTeams[(first + static_cast<size_t>(difficulty)) % kTeams.size()];
}

std::vector<Foe> foesOf(const World& world, const Team& team) {
    std::vector<Foe> foes;
    for (const std::string_view name : team.monsters) {
        const auto* actor =
            world.tables.actors.findIf([name](const game::SActorData& record) { return record.name == name; });
        // A name that the actor table lacks is left out, and the next monster takes its seat,
        // since the seat follows from the foes placed so far.
        if (actor)
            foes.push_back({kSeatsPerSide + static_cast<int>(foes.size()), actor->id});
    }
    return foes;
}

} // namespace

SChooseDifficultyResult difficultyOffer(const StarClimb& climb) {
    SChooseDifficultyResult offer;
    for (size_t i = 0; i < offer.teamNameIndex.size(); ++i)
        offer.teamNameIndex[i] = teamOf(climb.floor, static_cast<Difficulty>(i)).nameIndex;
    std::ranges::copy(climb.bonuses, offer.attributeBonus.begin());
    // The reply has room for more bonuses than the climb keeps; the rest is set to 0.
    std::fill(offer.attributeBonus.begin() + climb.bonuses.size(), offer.attributeBonus.end(), 0);
    offer.floor = climb.floor;
    offer.secondFloor = climb.bestFloor;
    offer.descriptionValues = {climb.stars, climb.buffsBought};
    offer.stars = climb.awardStars;
    return offer;
}

SChooseBuffResult buffOffer(const StarClimb& climb) {
    SChooseBuffResult offer;
    // Three kinds in a row out of four, so they differ within a floor: floor 2 offers kinds 2, 3
    // and 0 at 3, 6 and 10 percent.
    for (size_t i = 0; i < offer.offers.size(); ++i)
        offer.offers[i] = {static_cast<BuffOfferKind>((climb.floor + i) % kBuffKinds), kBuffPercents[i],
                           kBuffPercents[i]};
    std::ranges::copy(climb.bonuses, offer.attributeBonus.begin());
    offer.stars = static_cast<uint32_t>(climb.stars);
    return offer;
}

// Percentages add up and do not compound: 3 and then 6 make 9. For hp only the first percentage
// counts; the other kinds split the two over a pair of bonuses.
void addBuff(StarClimb& climb, const BuffOffer& offer) {
    auto& bonus = climb.bonuses;
    switch (offer.kind) {
    case BuffOfferKind::Hp: bonus[kHp] += offer.firstPercent; return;
    case BuffOfferKind::Attack:
        bonus[kPhysicalAttack] += offer.firstPercent;
        bonus[kMagicAttack] += offer.secondPercent;
        return;
    case BuffOfferKind::Defence:
        bonus[kPhysicalDefence] += offer.firstPercent;
        bonus[kMagicDefence] += offer.secondPercent;
        return;
    case BuffOfferKind::Divine:
        bonus[kDivineAttack] += offer.firstPercent;
        bonus[kDivineDefence] += offer.secondPercent;
        return;
    }
}

// Works on its own copy of the troop, so the bonuses last for this fight only. An attack of 200
// with a bonus of 9 becomes 218.
Troop climberTroop(Troop own, const StarClimb& climb) {
    const auto raise = [](float& value, int32_t percent) { value += value * static_cast<float>(percent) / 100; };
    for (Combatant& fighter : own.fighters) {
        raise(fighter.role.hp, climb.bonuses[kHp]);
        raise(fighter.attack, climb.bonuses[kPhysicalAttack]);
        raise(fighter.defence, climb.bonuses[kPhysicalDefence]);
    }
    return own;
}

Troop floorFoes(const World& world, const Troop& climber, uint32_t floor, Difficulty difficulty) {
    Troop foes = troopOf(world, foesOf(world, teamOf(floor, difficulty)));
    // Floor 1 asks for 0.4, 0.6 or 0.8 of the climber's totals by difficulty; floor 11 doubles
    // that, so its hardest line-up asks for 1.6. Floors count from 1: with 0 the unsigned
    // subtraction would wrap round.
    const float strength =
        kHardStrength * difficultyShare(difficulty) * (1 + kStrengthPerFloor * static_cast<float>(floor - 1));
    const Totals own = totalsOf(climber), theirs = totalsOf(foes);
    // One factor per value for the whole line-up, so stronger monsters stay stronger than their
    // fellows. If 1600 attack is wanted and the monsters have 200 together, each one's attack
    // grows eightfold.
    const float attack = ratio(own.attack * strength, theirs.attack),
                defence = ratio(own.defence * strength, theirs.defence), hp = ratio(own.hp * strength, theirs.hp);
    for (Combatant& foe : foes.fighters) {
        foe.attack *= attack;
        foe.defence *= defence;
        // A foe enters the fight with at least 1 hp, however weak the climber is.
        foe.role.hp = std::max(1.f, foe.role.hp * hp);
    }
    return foes;
}

// Floor 7 gives 27 gold.
int32_t awardGold(uint32_t floor) {
    return 20 + static_cast<int32_t>(floor);
}

} // namespace devserver
