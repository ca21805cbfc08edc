/*
 * Plays one order of a battle as a queue of cues, functions that answer whether they are done. The
 * constructor turns the plan into the whole queue, and step() runs cues from the front until one
 * has to wait. then() adds a deed that is done at once, until() a condition to wait for, and the
 * cue methods are built from these two. Cues share m_framesSinceStrike and m_hitDelay, which
 * step() moves on before it runs them.
 */
#include "screens/battle/replay/OrderPlayer.h"

#include "data/DataTools.h"
#include "screens/battle/effects/Buff.h"
#include "screens/battle/effects/EffectTables.h"
#include "screens/battle/replay/Battlefield.h"

namespace game {

using protocol::HitKind;
using protocol::OrderType;
using enum FighterChange::Kind;

namespace {

constexpr int kFramesBeforeHit = 3;
constexpr float kTalismanHitDelay = 0.6f;

// For a player the occupation decides: 1 gives 1.1, and a value outside 0 to 2 gives no delay.
// Other casters use the skill's own figure. An unknown skill has no delay, whoever casts it.
float hitDelayOf(int skillId, const RoleDefine& caster) {
    constexpr float kByOccupation[] = {0.9f, 1.1f, 1.1f};
    const SQTESkillData* skill = DataTools::getInstance().getSkillDataById(skillId);
    if (!skill)
        return 0;
    if (!caster.isPlayer)
        return skill->hitDelay;
    return caster.occupation >= 0 && caster.occupation < std::ssize(kByOccupation) ? kByOccupation[caster.occupation]
                                                                                   : 0;
}

} // namespace

OrderPlayer::OrderPlayer(Battlefield& field, const OrderPlan& plan) : m_field(field), m_plan(plan) {
    if (plan.type == OrderType::Attack)
        cueAttack();
    else if (plan.type == OrderType::Skill)
        cueSkill();
    else if (plan.type == OrderType::Talisman)
        cueTalisman();
    else if (plan.type == OrderType::Wait)
        cueDeath(plan.actor);
    cueRest();
}

// Several cues may finish in one step. A cue leaves the queue after it has answered true, so a
// waiting one is asked again at the next step. Gives true once the queue is empty.
bool OrderPlayer::step(float dt) {
    ++m_framesSinceStrike;
    m_hitDelay -= dt;
    while (!m_cues.empty() && m_cues.front()())
        m_cues.pop_front();
    for (const int seat : m_plan.involved)
        m_field.role(seat).settle();
    return m_cues.empty();
}

void OrderPlayer::cueAttack() {
    // The plan of an attack must hold at least one blow and one response, as the first of each is
    // read without a test.
    const Blow& blow = m_plan.strikes[0][0];
    Role& attacker = actor();
    Role& target = m_field.role(blow.target);
    if (!attacker.define().isMagic)
        cueMotion(attacker, [&] { attacker.rushAt(target); });
    cueStrike(attacker);
    cueHitMoment(attacker, attacker.define().attackKeyFrame);
    then([&, this] {
        if (blow.has(Hurt))
            target.addBuff(hitEffectOf(attacker.define().occupation));
        if (blow.has(Hurt) && blow.kind == HitKind::Critical)
            m_field.setShake();
        land(blow);
    });
    until([&] { return !attacker.isAnimating(); });
    then([this] { showAll(m_plan.aftermath); });
    cueMotion(attacker, [&] { attacker.goBack(); });
    cueRest();
    if (const auto& counter = m_plan.responses[0].counter)
        cueCounter(target, *counter);
    // Deaths are cued after the counter, so that neither fighter falls before it has been played.
    cueDeath(m_plan.actor);
    cueDeath(blow.target);
}

void OrderPlayer::cueSkill() {
    Role& caster = actor();
    if (!caster.define().isSkillMagic)
        cueMotion(caster, [&] { caster.rushToCenter(); });
    cueStrike(caster, std::ssize(m_plan.strikes));
    then([&, this] { m_field.showSkillBanner(m_plan.skillId, caster); });
    for (const std::vector<Blow>& blows : m_plan.strikes) {
        // Between two strikes the figure has to return to frame 0, or the key frame still showing
        // would count for the next strike at once. An animation that has ended also lets the
        // remaining strikes through.
        if (&blows != &m_plan.strikes.front())
            until([&] { return caster.getFigure().getCurrKeyframe() == 0 || !caster.isAnimating(); });
        cueHitMoment(caster, caster.define().skillKeyFrame);
        then([&, this] { landSkill(blows); });
    }
    until([&] { return !caster.isAnimating(); });
    then([this] { showAll(m_plan.aftermath); });
    cueMotion(caster, [&] { caster.goBack(); });
    // landSkill() has set this delay, which holds back the counters and deaths until it has run
    // out.
    until([this] { return m_hitDelay <= 0; });
    for (const Response& response : m_plan.responses) {
        if (response.counter)
            cueCounter(m_field.role(response.seat), *response.counter);
        cueDeath(response.seat);
    }
    cueDeath(m_plan.actor);
}

void OrderPlayer::cueTalisman() {
    then([this] {
        m_field.talismanEffect(m_plan.skillId, m_plan.actor == 0);
        m_hitDelay = Battlefield::kTalismanSeconds;
    });
    until([this] { return m_hitDelay <= 0; });
    then([this] { landTalisman(); });
    // landTalisman() has set the delay anew, so this is a second wait, now of 0.6 seconds.
    until([this] { return m_hitDelay <= 0; });
    // They fall one after another.
    for (const int seat : m_plan.involved) {
        cueRest();
        cueDeath(seat);
    }
}

// The parts are reversed: the striker is the one who answers, and the victim is the order's actor.
// After a plain attack the victim gets a hit effect and its animation is not waited for; after a
// skill there is no such effect, and its animation must end too.
void OrderPlayer::cueCounter(Role& striker, const FighterChange& damage) {
    Role& victim = actor();
    const bool afterAttack = m_plan.type == OrderType::Attack;
    until([&] { return !striker.isMoving(); });
    if (!striker.define().isMagic)
        cueMotion(striker, [&] { striker.rushAt(victim); });
    cueStrike(striker);
    then([&] { striker.setFlyWord(Buff::kCounter); });
    cueHitMoment(striker, striker.define().attackKeyFrame);
    then([&, afterAttack] {
        if (afterAttack)
            victim.addBuff(hitEffectOf(striker.define().occupation));
        victim.flinch();
        victim.show(damage);
    });
    until([&, afterAttack] { return !striker.isAnimating() && (afterAttack || !victim.isAnimating()); });
    cueMotion(striker, [&] { striker.goBack(); });
}

void OrderPlayer::cueMotion(Role& role, std::function<void()> start) {
    then(std::move(start));
    until([&] { return !role.isMoving(); });
}

void OrderPlayer::cueStrike(Role& striker, int times) {
    // The count is copied, as the parameter is gone by the time the cue runs. The role itself
    // belongs to the field, so a reference to it will do.
    then([&, this, times] {
        striker.strike(times);
        m_framesSinceStrike = 0;
    });
}

void OrderPlayer::cueHitMoment(const Role& striker, int keyFrame) {
    // A figure that never shows its key frame hits as its animation ends.
    until([&, this, keyFrame] {
        // The count keeps a key frame left over from before the strike, or an animation not yet
        // begun, from passing as the hit. With the strike in one step, the third step after it is
        // the earliest that can land.
        return m_framesSinceStrike >= kFramesBeforeHit &&
               (striker.getFigure().getCurrKeyframe() == keyFrame || !striker.isAnimating());
    });
}

void OrderPlayer::cueDeath(int seat) {
    // Life is read when the cue runs and not when it is queued, so that what earlier cues did to
    // it counts. A hidden fighter is passed over.
    then([&role = m_field.role(seat)] {
        if (role.state().hp <= 0 && role.isVisible())
            role.die();
    });
}

void OrderPlayer::cueRest() {
    until([this] {
        return std::ranges::none_of(m_plan.involved, [this](int seat) {
            const Role& role = m_field.role(seat);
            return role.isMoving() || role.isAnimating();
        });
    });
}

void OrderPlayer::land(const Blow& blow) {
    Role& target = m_field.role(blow.target);
    if (blow.kind == HitKind::Dodge)
        target.dodge();
    if (blow.has(Hurt)) {
        target.flinch();
        if (blow.kind == HitKind::Critical)
            actor().setFlyWord(Buff::kCritical);
        else if (blow.kind == HitKind::Block)
            target.setFlyWord(Buff::kBlock);
    }
    // The changes are shown for every kind of blow, a dodged one included.
    showAll(blow.changes);
}

void OrderPlayer::landSkill(const std::vector<Blow>& blows) {
    for (const Blow& blow : blows) {
        // Set anew for each blow and not added up, so many targets hold up the order no longer
        // than one.
        m_hitDelay = hitDelayOf(m_plan.skillId, actor().define());
        m_field.showSkillEffect(m_plan.skillId, actor(), m_field.role(blow.target));
        if (blow.has(Hurt))
            m_field.setShake();
        land(blow);
    }
}

void OrderPlayer::landTalisman() {
    const TalismanArt* art = talismanArtOf(m_plan.skillId);
    for (const Blow& blow : m_plan.strikes[0]) {
        if (blow.has(Hurt)) {
            m_field.setShake();
            m_field.role(blow.target).addBuff(art ? art->markEffectId : kNoEffect);
        }
        land(blow);
    }
    showAll(m_plan.aftermath);
    m_hitDelay = kTalismanHitDelay;
}

void OrderPlayer::showAll(const FighterChanges& changes) {
    for (const FighterChange& change : changes)
        m_field.role(change.seat).show(change);
}

Role& OrderPlayer::actor() const {
    return m_field.role(m_plan.actor);
}

void OrderPlayer::then(std::function<void()> deed) {
    until([deed = std::move(deed)] {
        deed();
        return true;
    });
}

} // namespace game
