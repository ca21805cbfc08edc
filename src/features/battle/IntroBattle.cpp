// The fixed battle that a new player watches before creating a character.
#include "features/battle/BattleScript.h"
#include "features/battle/playback/FighterState.h"

namespace game {

using namespace protocol;

namespace {

constexpr int kAngerPerHit = 25;

SBatlleRole creature(uint16_t seat, float hp, uint16_t actorId, uint16_t anger = kAngerPerHit) {
    return {.kind = RoleKind::Pet, .seat = seat, .hp = hp, .anger = anger, .actorId = actorId};
}

SkillTarget hit(int16_t seat, int32_t hpChange, int32_t angerChange = 0, HitKind kind = HitKind::Normal) {
    return {.targetId = seat, .hitKind = kind, .hpChanges = {hpChange, 0}, .angerChange = angerChange};
}

// Left at kNoBuff, the entry names a target without adding a buff, as the second talisman does.
SSkillBuff buffOn(int16_t seat, int16_t buffId = kNoBuff) {
    return {.roleId = seat, .addedBuffs = {buffId, kNoBuff}};
}

} // namespace

// Starts from a fresh script, since the order keys are counted from the size of orders. The
// sequence of calls below sets those keys, so moving or adding one renumbers the orders after it.
void BattleScript::createShowTime() {
    *this = {};
    // Of these five, only seat 5 starts with full anger, which its skill in bout 2 spends.
    own.fighters = {creature(0, 800000, 180),
                    creature(1, 1500000, 16),
                    creature(2, 800000, 19),
                    creature(5, 800000, 18, kFullAnger),
                    {.kind = RoleKind::Player, .seat = 4, .occupation = 2, .hp = 800000, .anger = kAngerPerHit}};
    enemy.fighters = {creature(10, 3852844, 15), creature(12, 3452844, 255), creature(14, 2576424, 255)};

    const auto nextOrder = [this](OrderType type) {
        // Attacks and casts share one numbering from 1: the opening talisman gets key 1 and the
        // first attack key 2, so a key belongs to one or the other.
        const auto key = static_cast<int16_t>(orders.size() + 1);
        orders[key].type = type;
        return key;
    };
    const auto attack = [&](uint16_t bout, int16_t attacker, int16_t target, int32_t hpChange) {
        const uint16_t key = nextOrder(OrderType::Attack);
        attacks[key] = {bout, key, attacker, target, HitKind::Normal, 0, kAngerPerHit, hpChange, kAngerPerHit, 0};
    };
    const auto cast = [&](OrderType type, int16_t bout, int16_t caster, int16_t skillId,
                          std::vector<SkillTarget> targets, std::vector<SSkillBuff> buffs = {}) {
        const int16_t key = nextOrder(type);
        // A skill costs its caster full anger, a talisman nothing.
        const int32_t angerChange = type == OrderType::Skill ? -kFullAnger : 0;
        skills[key] = {bout, key, caster, skillId, angerChange, std::move(targets), std::move(buffs)};
    };

    cast(OrderType::Talisman, 1, 1, 4, {hit(10, -1376424), hit(12, -1376424), hit(14, -1376424)},
         {buffOn(10, 16), buffOn(12, 16), buffOn(14, 16)});
    attack(1, 0, 12, -257362);
    attack(1, 10, 1, -435346);
    attack(1, 1, 10, -562452);
    attack(1, 12, 0, -291253);
    attack(1, 4, 10, -285764);
    attack(1, 14, 1, -328314);
    attack(2, 2, 14, -383485);
    // Seat 14 has 816515 left by now, so 876424 is enough to finish it, while seat 12 keeps
    // 942634.
    cast(OrderType::Skill, 2, 5, 22,
         {hit(12, -876424, kAngerPerHit), hit(14, -876424, kAngerPerHit), hit(10, 0, kAngerPerHit, HitKind::Dodge)});
    cast(OrderType::Talisman, 3, 1, 1, {hit(10, -876420), hit(12, -876420)}, {buffOn(10), buffOn(12)});
    // Finishes seat 12, which the talisman has just left with 66214.
    attack(3, 0, 12, -276452);
    // Each hit takes more than its target has left, such as 876424 from seat 1's 736340, so the
    // whole own team falls. Seat 10 is left standing with 751784.
    cast(OrderType::Skill, 3, 10, 35,
         {hit(0, -876424, kAngerPerHit), hit(1, -876424, kAngerPerHit),
          hit(2, -1376424, kAngerPerHit, HitKind::Critical), hit(4, -876424, kAngerPerHit),
          hit(5, -1376424, kAngerPerHit, HitKind::Critical)});
}

} // namespace game
