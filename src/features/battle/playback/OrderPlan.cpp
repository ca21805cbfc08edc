/*
 * Turns a battle's orders into plans whose changes touch only taken seats. planBattle asks one
 * Planner for a plan per order: the order's number finds its attack or skill, and its type chooses
 * the method that fills in the strikes, aftermath, responses and involved seats. An order that
 * involves no seat keeps the type None, but its opening still counts. Amounts keep the sign they
 * have in the script, and FighterState limits them when the changes are applied.
 */
#include "features/battle/playback/OrderPlan.h"

#include "data/tables/KnownIds.h"
#include "features/battle/BattleScript.h"

#include <algorithm>

namespace game {

using namespace protocol;
using enum FighterChange::Kind;

namespace {

constexpr int kHealSkills[] = {23, 31, 54, 100, 101};

// The response belongs to the target's seat, but the hp change in it lands on the striker. Without
// a counter the change is dropped.
Response responseOf(int seat, bool counters, int striker, int hpChange) {
    return counters ? Response{seat, {{striker, Hurt, hpChange}}} : Response{seat};
}

class Planner {
public:
    Planner(const BattleScript& script, const std::set<int>& takenSeats) : m_script(script), m_seats(takenSeats) {}

    // The opening is taken before the type is looked at, so buffs still end and act when the
    // attack or skill of this number is not in the script.
    OrderPlan plan(int number, const SOnceOrderBattleInfo& order) const {
        OrderPlan plan;
        plan.opening = openingOf(order);
        const auto attack = m_script.attacks.find(number);
        const auto skill = m_script.skills.find(number);
        if (order.type == OrderType::Wait)
            planWait(plan, order.roleId);
        else if (order.type == OrderType::Attack && attack != m_script.attacks.end())
            planAttack(plan, attack->second);
        else if (order.type == OrderType::Skill && skill != m_script.skills.end())
            planSkill(plan, skill->second);
        else if (order.type == OrderType::Talisman && skill != m_script.skills.end())
            planTalisman(plan, skill->second);
        // An empty list is how the methods above report that the order cannot be played; the type
        // then stays None.
        if (!plan.involved.empty())
            plan.type = order.type;
        return plan;
    }

private:
    FighterChanges openingOf(const SOnceOrderBattleInfo& order) const {
        FighterChanges changes;
        if (!m_seats.contains(order.roleId))
            return changes;
        // The three lists run in parallel: entry i may end one buff and let another act. An ended
        // buff is removed before the tick of the same entry is added.
        for (size_t i = 0; i < order.endedBuffs.size(); ++i) {
            if (order.endedBuffs[i] != kNoBuff)
                changes.push_back({order.roleId, RemoveBuff, order.endedBuffs[i]});
            // Only regeneration and poison change hp here; any other ticking buff is passed over.
            // The value is added as it stands, so poison needs a negative one to hurt.
            if (order.tickBuffs[i] == buff::kRegeneration)
                changes.push_back({order.roleId, Heal, order.tickValues[i]});
            else if (order.tickBuffs[i] == buff::kPoison)
                changes.push_back({order.roleId, Hurt, order.tickValues[i]});
        }
        return changes;
    }

    void planWait(OrderPlan& plan, int seat) const {
        plan.actor = seat;
        if (m_seats.contains(seat))
            plan.involved = {seat};
    }

    void planAttack(OrderPlan& plan, const SAttackInfo& attack) const {
        const int actor = attack.attackerId, target = attack.targetId;
        // Set before the seats are checked, so that the bout is known even for an attack that
        // cannot be played.
        plan.bout = attack.bout;
        if (!m_seats.contains(actor) || !m_seats.contains(target))
            return;
        plan.actor = actor;
        Blow blow{target, attack.hitKind};
        // A dodge or a change of 0 leaves the blow without changes, but the blow itself stays in
        // the strike with its hit kind.
        if (attack.hitKind != HitKind::Dodge && attack.targetHpChange != 0)
            blow.changes = {{target, Hurt, attack.targetHpChange}};
        plan.strikes = {{blow}};
        plan.aftermath = {{actor, Anger, attack.attackerAngerChange}, {target, Anger, attack.targetAngerChange}};
        plan.responses = {responseOf(target, attack.counter != 0, actor, attack.counterHpChange)};
        plan.involved = {actor, target};
    }

    void planSkill(OrderPlan& plan, const SSkillInfo& skill) const {
        const std::vector<SkillTarget> targets = targetsOf(skill);
        plan.bout = skill.bout;
        // Needs a seated caster and at least one seated target. Targets on seats that are not
        // taken are dropped without stopping the others.
        if (!m_seats.contains(skill.casterId) || targets.empty())
            return;
        plan.actor = skill.casterId;
        plan.skillId = skill.skillId;
        plan.strikes = strikesOf(skill.skillId, targets);
        // The caster's anger comes first and the buffs after it, once the strikes have landed.
        plan.aftermath = {{plan.actor, Anger, skill.casterAngerChange}};
        addBuffChanges(plan.aftermath, skill);
        for (const SkillTarget& target : targets) {
            plan.responses.push_back(
                responseOf(target.targetId, target.counter != 0, plan.actor, target.counterHpChange));
            plan.involved.push_back(target.targetId);
        }
        // A caster who is also a target is listed twice, so users of the list must bear a repeated
        // seat.
        plan.involved.push_back(plan.actor);
    }

    static std::vector<std::vector<Blow>> strikesOf(int skillId, const std::vector<SkillTarget>& targets) {
        const bool heals = std::ranges::count(kHealSkills, skillId) > 0;
        // The second strike exists only if some target that did not dodge has a second hp change.
        // Otherwise even the two-hit skill gets a single strike.
        const bool twoHits = skillId == kTwoHitSkill && std::ranges::any_of(targets, [](const SkillTarget& target) {
                                 return target.hitKind != HitKind::Dodge && target.hpChanges[1] != 0;
                             });
        std::vector<std::vector<Blow>> strikes(twoHits ? 2 : 1);
        for (const SkillTarget& target : targets) {
            const int seat = target.targetId;
            const auto [first, second] = target.hpChanges;
            Blow blow{seat, target.hitKind};
            // A healing skill records its change even when it is 0, so the target still appears in
            // the strike; a harmful one records only a real change. With hp changes of -30 and -20
            // in a two-hit skill, the first strike holds Hurt -30 and the second Hurt -20.
            if (heals || first != 0)
                blow.changes.push_back({seat, heals ? Heal : Hurt, first});
            if (blow.has(Hurt) && !twoHits)
                blow.changes.push_back({seat, Anger, target.angerChange});
            // A target that nothing happened to is left out, but a dodge is kept although it
            // carries no change.
            if (!blow.changes.empty() || blow.kind == HitKind::Dodge)
                strikes[0].push_back(blow);
            if (twoHits && second != 0)
                strikes[1].push_back({seat, HitKind::Normal, {{seat, Hurt, second}}});
        }
        return strikes;
    }

    void planTalisman(OrderPlan& plan, const SSkillInfo& talisman) const {
        plan.bout = talisman.bout;
        // The caster is not looked up among the seats, because for a talisman this number tells a
        // side.
        plan.actor = talisman.casterId;
        plan.skillId = talisman.skillId;
        std::vector<Blow>& blows = plan.strikes.emplace_back();
        for (const SkillTarget& target : targetsOf(talisman)) {
            const int seat = target.targetId, hpChange = target.hpChanges[0];
            // The reference points into the last blow and holds only until the next one is added,
            // which is in the next round of the loop.
            FighterChanges& changes = blows.emplace_back(Blow{seat}).changes;
            // The sign alone chooses between Hurt and Heal here; the list of healing skills plays
            // no part.
            if (hpChange != 0)
                changes.push_back({seat, hpChange < 0 ? Hurt : Heal, hpChange});
            // The buff added beside the anger is no mark, so FighterState ignores it and only a
            // player of the plan can show it. A change of +20 gives Anger 20 and AddBuff 3.
            if (target.angerChange != 0) {
                changes.push_back({seat, Anger, target.angerChange});
                changes.push_back({seat, AddBuff, target.angerChange > 0 ? buff::kAngerRose : buff::kAngerFell});
            }
            plan.involved.push_back(seat);
        }
        addBuffChanges(plan.aftermath, talisman);
        // Seats that only receive or lose buffs count as involved too, so a talisman without a
        // seated target can still be played. A seat may be listed more than once.
        for (const SSkillBuff& entry : talisman.buffs)
            if (m_seats.contains(entry.roleId))
                plan.involved.push_back(entry.roleId);
    }

    // Works on a copy, so the script keeps its full target list.
    std::vector<SkillTarget> targetsOf(const SSkillInfo& skill) const {
        std::vector<SkillTarget> targets = skill.targets;
        std::erase_if(targets, [this](const SkillTarget& target) { return !m_seats.contains(target.targetId); });
        return targets;
    }

    void addBuffChanges(FighterChanges& changes, const SSkillInfo& skill) const {
        for (const SSkillBuff& entry : skill.buffs) {
            if (!m_seats.contains(entry.roleId))
                continue;
            // Additions go before removals, so a buff that one entry both adds and removes ends up
            // removed.
            for (const int id : entry.addedBuffs)
                if (id != kNoBuff)
                    changes.push_back({entry.roleId, AddBuff, id});
            for (const int id : entry.removedBuffs)
                if (id != kNoBuff)
                    changes.push_back({entry.roleId, RemoveBuff, id});
        }
    }

    // Both are borrowed and must outlive the planner. The plans hold their own values and do not
    // depend on them.
    const BattleScript& m_script;
    const std::set<int>& m_seats;
};

} // namespace

bool Blow::has(FighterChange::Kind change) const {
    return std::ranges::count(changes, change, &FighterChange::kind) > 0;
}

// The order matters because hp is clamped after every change: at 10 of 100 hp, Hurt -30 and then
// Heal 20 leaves 20, while the reverse leaves 0. Counters therefore come last, after the
// aftermath.
FighterChanges OrderPlan::changes() const {
    FighterChanges all = opening;
    for (const std::vector<Blow>& strike : strikes)
        for (const Blow& blow : strike)
            all.insert(all.end(), blow.changes.begin(), blow.changes.end());
    all.insert(all.end(), aftermath.begin(), aftermath.end());
    for (const Response& response : responses)
        if (response.counter)
            all.push_back(*response.counter);
    return all;
}

// An order that cannot be played still gets its plan, so the plans line up with the script's
// orders.
std::vector<OrderPlan> planBattle(const BattleScript& script, const std::set<int>& takenSeats) {
    const Planner planner(script, takenSeats);
    std::vector<OrderPlan> plans;
    plans.reserve(script.orders.size());
    for (const auto& [number, order] : script.orders)
        plans.push_back(planner.plan(number, order));
    return plans;
}

} // namespace game
