/*
 * Plays a fight between two troops bout by bout and records it as a script of orders, attacks and
 * skills. simulate() builds one Fight, whose constructor copies both troops into working units,
 * and run() moves the finished Battle out. In a bout the talismans may act first, then the
 * fighters of both sides alternate; a turn that is taken adds one order, whose number the matching
 * attack or skill record carries as its key. All chance comes from one generator started with the
 * seed, so the same troops, seed and bout limit give the same script.
 */
#include "devserver/features/battle/Simulator.h"

#include "data/tables/KnownIds.h"

#include <cmath>
#include <random>

namespace devserver {
namespace {

using namespace protocol;

// Seats are numbered down the columns: seat 7 is row 1, column 2. Enemy seats start at 9, a
// multiple of 3, so seat 16 is in row 1 too and the rows of both sides can be compared.
constexpr int kRows = 3;
constexpr int kFullAnger = 100, kAngerPerBlow = 25;
// Percentages.
constexpr int kDodgeChance = 6, kBlockChance = 8, kCriticalChance = 10;
constexpr int kPlainPower = 100, kCounterPower = 50, kBlockedShare = 50, kCriticalShare = 150, kSpread = 8;
constexpr int kPoisonShareOfHp = 4;

constexpr int16_t kStun = 2, kPoison = 4;
constexpr int kFirstTalismanBout = 2, kBoutsPerTalisman = 3;
/// A talisman's record names a side where a skill's names a seat.
constexpr int16_t kOwnTalisman = 1, kEnemyTalisman = 0;

struct Unit : Combatant {
    int hp = 0, anger = 0;
    int stunnedTurns = 0, poisonedTurns = 0;

    int16_t seat() const { return static_cast<int16_t>(role.seat); }
    int row() const { return role.seat % kRows; }
    int column() const { return role.seat / kRows; }
    int fullHp() const { return static_cast<int>(role.hp); }
    bool stands() const { return hp > 0; }

    /// Gives the change that the script carries: all of a blow, but no more healing than there is room for.
    int changeHp(int change) {
        // With 30 of 100 hp left, a blow of 50 gives -50 and leaves 0, while healing of 90 gives
        // 70 and leaves 100.
        change = std::min(change, fullHp() - hp);
        hp = std::max(0, hp + change);
        return change;
    }
    int changeAnger(int change) {
        // The clamped value is kept but the full change is returned: 90 anger plus 25 becomes 100,
        // and the script still reads 25.
        anger = std::clamp(anger + change, 0, kFullAnger);
        return change;
    }
};

using Side = std::vector<Unit>;
using Units = std::vector<Unit*>;

Side takeSeats(const Troop& troop, int firstSeat, std::vector<SBatlleRole>& roles) {
    Side side;
    for (Combatant fighter : troop.fighters) {
        fighter.role.seat += firstSeat;
        // A whole number in the role keeps it equal to the int that the unit counts down from.
        fighter.role.hp = std::round(fighter.role.hp);
        roles.push_back(fighter.role);
        side.push_back({fighter, static_cast<int>(fighter.role.hp), fighter.role.anger});
    }
    return side;
}

/// No more than one record can name.
Units standing(Side& side) {
    Units units;
    for (Unit& unit : side)
        if (unit.stands() && units.size() < SSkillInfo::kMaxTargets)
            units.push_back(&unit);
    return units;
}

/// The foremost of the nearest row.
Unit& opponentOf(const Unit& unit, Side& foes) {
    // Needs a standing foe, which takeTurn ensures through isOver(). For a unit in row 0, a foe in
    // row 0 comes before one in row 1 whatever their columns; at equal distance the lower column
    // wins.
    return *std::ranges::min(standing(foes), {}, [&](const Unit* foe) {
        return std::pair(std::abs(foe->row() - unit.row()), foe->column());
    });
}

Units reachedBy(Reach reach, const Unit& caster, Side& friends, Side& foes) {
    if (reach == Reach::Allies)
        return standing(friends);
    // Picks the smallest share of hp, not the smallest number: 40 of 100 is chosen before 30 of
    // 50.
    if (reach == Reach::Ally)
        return {std::ranges::min(standing(friends), {}, [](const Unit* unit) { return unit->hp / unit->role.hp; })};
    // Row and Column are measured from the foe that a plain attack would hit, not from the caster.
    const Unit& aim = opponentOf(caster, foes);
    Units targets = standing(foes);
    std::erase_if(targets, [&](const Unit* foe) {
        return !(foe == &aim || reach == Reach::All || (reach == Reach::Row && foe->row() == aim.row()) ||
                 (reach == Reach::Column && foe->column() == aim.column()));
    });
    return targets;
}

class Fight {
public:
    Fight(const Troop& own, const Troop& enemy, uint32_t seed)
        : m_own(takeSeats(own, 0, m_battle.own)), m_enemy(takeSeats(enemy, kSeatsPerSide, m_battle.enemy)),
          m_ownTalisman(own.talisman), m_enemyTalisman(enemy.talisman), m_random(seed) {
        m_battle.ownFightPower = own.fightPower;
        m_battle.enemyFightPower = enemy.fightPower;
    }

    Battle run(int maxBouts) && {
        for (m_bout = 1; m_bout <= maxBouts && !isOver(); ++m_bout)
            playBout();
        m_battle.won = standing(m_enemy).empty();
        for (const Side* side : {&m_own, &m_enemy}) {
            for (const Unit& unit : *side) {
                m_battle.finalHp[unit.seat()] = unit.hp;
                m_battle.finalAnger[unit.seat()] = unit.anger;
            }
        }
        return std::move(m_battle);
    }

private:
    bool isOver() { return standing(m_own).empty() || standing(m_enemy).empty(); }
    // Gives 0 to sides - 1. Each call moves the generator on, so a roll added, dropped or moved
    // changes the rest of a fight with the same seed.
    int roll(int sides) { return static_cast<int>(m_random() % sides); }

    /// Gives the order's number.
    int16_t addOrder(OrderType type, SOnceOrderBattleInfo order = {}) {
        order.type = type;
        // Numbers start at 1, because the size is read after the push.
        m_battle.orders.push_back(order);
        return static_cast<int16_t>(m_battle.orders.size());
    }

    void playBout() {
        // True in bouts 2, 5, 8 and so on.
        if (m_bout % kBoutsPerTalisman == kFirstTalismanBout) {
            useTalisman(m_ownTalisman, kOwnTalisman, m_own, m_enemy);
            useTalisman(m_enemyTalisman, kEnemyTalisman, m_enemy, m_own);
        }
        // Pairs fighters by their place in the list, not by seat; what is left of the longer side
        // then acts without a counterpart.
        for (size_t i = 0; i < std::max(m_own.size(), m_enemy.size()); ++i) {
            if (i < m_own.size())
                takeTurn(m_own[i], m_own, m_enemy);
            if (i < m_enemy.size())
                takeTurn(m_enemy[i], m_enemy, m_own);
        }
    }

    void takeTurn(Unit& unit, Side& friends, Side& foes) {
        if (!unit.stands() || isOver())
            return;
        // Read before sufferAfflictions counts it down: a stun of one turn ends there, yet still
        // costs this turn.
        const bool stunned = unit.stunnedTurns > 0;
        const SOnceOrderBattleInfo order = sufferAfflictions(unit);
        // Only a waiting order lets a fighter die of poison.
        if (stunned || !unit.stands())
            addOrder(OrderType::Wait, order);
        else if (unit.skill && unit.anger == kFullAnger)
            cast(unit, reachedBy(unit.skill->reach(), unit, friends, foes), addOrder(OrderType::Skill, order));
        else
            attack(unit, opponentOf(unit, foes), addOrder(OrderType::Attack, order));
    }

    static SOnceOrderBattleInfo sufferAfflictions(Unit& unit) {
        SOnceOrderBattleInfo order{.roleId = unit.seat()};
        auto ended = order.endedBuffs.begin();
        if (unit.poisonedTurns > 0) {
            order.tickBuffs[0] = kPoison;
            order.tickValues[0] = unit.changeHp(-std::max(1, poisonDamage(unit)));
            if (--unit.poisonedTurns == 0)
                *ended++ = kPoison;
        }
        if (unit.stunnedTurns > 0 && --unit.stunnedTurns == 0)
            *ended = kStun;
        return order;
    }

    /// Bounded by the victim's own attack, or it would be the one way to fell a world boss.
    static int poisonDamage(const Unit& unit) {
        // Four percent of 500 full hp is 20, but a victim with an attack of 12 loses only 12. The
        // caller raises the result to at least 1.
        return std::min(unit.fullHp() * kPoisonShareOfHp / 100, static_cast<int>(unit.attack));
    }

    int damage(const Unit& striker, const Unit& target, int power) {
        // With attack 100 and defence 100 the plain blow is 50, and at power 100 the spread of 92
        // to 108 percent makes it 46 to 54.
        const float plain = striker.attack * striker.attack / std::max(1.0f, striker.attack + target.defence);
        const int spread = 100 - kSpread + roll(2 * kSpread + 1);
        return std::max(1, static_cast<int>(std::lround(plain * power / 100 * spread / 100)));
    }

    HitKind rollHit(const Unit& striker, const Unit& target) {
        // One roll decides everything: 0 to 5 dodges, 6 to 13 blocks, and 90 up is critical, or 85
        // up with a bonus of 5. A stunned target neither dodges nor blocks.
        const int chance = roll(100);
        if (target.stunnedTurns == 0 && chance < kDodgeChance + kBlockChance)
            return chance < kDodgeChance ? HitKind::Dodge : HitKind::Block;
        return chance >= 100 - kCriticalChance - striker.criticalBonus ? HitKind::Critical : HitKind::Normal;
    }

    /// Whoever blocks a blow and survives it strikes back.
    SkillTarget strike(Unit& striker, Unit& target, int power, int hits = 1) {
        SkillTarget blow{target.seat(), rollHit(striker, target)};
        if (blow.hitKind == HitKind::Dodge)
            return blow;
        if (blow.hitKind != HitKind::Normal)
            power = power * (blow.hitKind == HitKind::Block ? kBlockedShare : kCriticalShare) / 100;
        for (int hit = 0; hit < hits; ++hit)
            blow.hpChanges[hit] = target.changeHp(-damage(striker, target, power / hits));
        if (hits == 1)
            blow.angerChange = target.changeAnger(kAngerPerBlow);
        // Both must stand: a skill goes on to its remaining targets even after a counter has
        // felled the caster, but a fallen caster is not struck again. The counter has no hit roll,
        // so it cannot be dodged or blocked.
        if (blow.hitKind == HitKind::Block && target.stands() && striker.stands()) {
            blow.counter = 1;
            blow.counterHpChange = striker.changeHp(-damage(target, striker, kCounterPower));
        }
        return blow;
    }

    void attack(Unit& attacker, Unit& target, uint16_t key) {
        const SkillTarget blow = strike(attacker, target, kPlainPower);
        m_battle.attacks.push_back({static_cast<uint16_t>(m_bout), key, attacker.seat(), target.seat(), blow.hitKind,
                                    static_cast<uint16_t>(blow.counter), attacker.changeAnger(kAngerPerBlow),
                                    blow.hpChanges[0], blow.angerChange, blow.counterHpChange});
    }

    static SkillTarget changeHp(Unit& target, int change) {
        return {.targetId = target.seat(), .hpChanges = {target.changeHp(change)}};
    }

    void cast(Unit& caster, const Units& targets, int16_t key) {
        const Skill& skill = *caster.skill;
        SSkillInfo use{m_bout, key, caster.seat(), static_cast<int16_t>(skill.id), caster.changeAnger(-kFullAnger)};
        for (Unit* target : targets) {
            use.targets.push_back(skill.heals()
                                      ? changeHp(*target, static_cast<int>(caster.attack) * skill.power / 100)
                                      : strike(caster, *target, skill.power, skill.id == game::kTwoHitSkill ? 2 : 1));
            // A dodge returns before any hp change is written and healing does not go below 0, so
            // neither brings an affliction.
            if (use.targets.back().hpChanges[0] < 0)
                afflict(*target, skill.affliction, use);
        }
        m_battle.skills.push_back(std::move(use));
    }

    void useTalisman(const std::optional<Talisman>& talisman, int16_t side, Side& friends, Side& foes) {
        if (!talisman || isOver())
            return;
        SSkillInfo use{m_bout, addOrder(OrderType::Talisman), side, static_cast<int16_t>(talisman->type)};
        for (Unit* target : standing(talisman->hpChange < 0 ? foes : friends)) {
            use.targets.push_back(changeHp(*target, talisman->hpChange));
            afflict(*target, talisman->affliction, use);
        }
        m_battle.skills.push_back(std::move(use));
    }

    void afflict(Unit& target, const Affliction& affliction, SSkillInfo& use) {
        int& turns = affliction.buff == kStun ? target.stunnedTurns : target.poisonedTurns;
        // An affliction that still runs is not renewed. The roll comes last, so the earlier cases
        // leave the generator alone; a chance of 30 succeeds on 0 to 29.
        if (affliction.buff == kNoBuff || turns > 0 || !target.stands() || roll(100) >= affliction.chance)
            return;
        const int usualTurns = affliction.buff == kStun ? 1 : 2;
        turns = affliction.turns > 0 ? affliction.turns : usualTurns;
        use.buffs.push_back({target.seat(), {static_cast<int16_t>(affliction.buff), kNoBuff}});
    }

    // Must stay declared before m_own and m_enemy: members are initialised in this order, and
    // takeSeats writes the roles of both sides into it.
    Battle m_battle;
    Side m_own, m_enemy;
    std::optional<Talisman> m_ownTalisman, m_enemyTalisman;
    std::mt19937 m_random;
    int16_t m_bout = 0;
};

} // namespace

BattleHeader Battle::header() const {
    return {won ? BattleOutcome::Won : BattleOutcome::Lost, static_cast<int32_t>(attacks.size()),
            static_cast<int32_t>(skills.size())};
}

Battle simulate(const Troop& own, const Troop& enemy, uint32_t seed, int maxBouts) {
    return Fight(own, enemy, seed).run(maxBouts);
}

} // namespace devserver
