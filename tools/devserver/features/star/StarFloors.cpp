#include "devserver/features/star/StarFloors.h"

#include "devserver/features/battle/Troops.h"

namespace devserver {
namespace {

using namespace protocol;

enum Bonus { kHp, kPhysicalAttack, kPhysicalDefence, kMagicAttack, kMagicDefence, kDivineAttack, kDivineDefence };

/// What each of the three offers adds, in percent.
constexpr std::array<int32_t, 3> kBuffPercents{3, 6, 10};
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

float ratio(float wanted, float present) {
    return present > 0 ? wanted / present : 1;
}

std::vector<Foe> stageFoes(const World& world, uint32_t floor) {
    std::vector<const Stage*> stages;
    for (const Chapter& chapter : world.chapters)
        for (const StageMap& map : chapter.maps)
            for (const Stage& stage : map.stages)
                if (!stage.foes.empty())
                    stages.push_back(&stage);
    return stages.empty() ? std::vector<Foe>{} : stages[(floor - 1) % stages.size()]->foes;
}

} // namespace

SChooseDifficultyResult difficultyOffer(const StarClimb& climb) {
    SChooseDifficultyResult offer;
    for (int i = 0; i < 3; ++i)
        offer.teamNameIndex[i] = static_cast<int32_t>((climb.floor * 3 + i * 7) % kTeamNames);
    std::ranges::copy(climb.bonuses, offer.attributeBonus.begin());
    std::fill(offer.attributeBonus.begin() + climb.bonuses.size(), offer.attributeBonus.end(), 0);
    offer.floor = climb.floor;
    offer.secondFloor = climb.bestFloor;
    offer.descriptionValues = {climb.stars, climb.buffsBought};
    offer.stars = climb.awardStars;
    return offer;
}

SChooseBuffResult buffOffer(const StarClimb& climb) {
    SChooseBuffResult offer;
    for (size_t i = 0; i < offer.offers.size(); ++i)
        offer.offers[i] = {static_cast<BuffOfferKind>((climb.floor + i) % kBuffKinds), kBuffPercents[i],
                           kBuffPercents[i]};
    std::ranges::copy(climb.bonuses, offer.attributeBonus.begin());
    offer.stars = static_cast<uint32_t>(climb.stars);
    return offer;
}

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
    Troop foes = troopOf(world, stageFoes(world, floor));
    const float strength =
        kHardStrength * difficultyShare(difficulty) * (1 + kStrengthPerFloor * static_cast<float>(floor - 1));
    const Totals own = totalsOf(climber), theirs = totalsOf(foes);
    const float attack = ratio(own.attack * strength, theirs.attack),
                defence = ratio(own.defence * strength, theirs.defence), hp = ratio(own.hp * strength, theirs.hp);
    for (Combatant& foe : foes.fighters) {
        foe.attack *= attack;
        foe.defence *= defence;
        foe.role.hp = std::max(1.f, foe.role.hp * hp);
    }
    return foes;
}

int32_t awardGold(uint32_t floor) {
    return 20 + static_cast<int32_t>(floor);
}

} // namespace devserver
