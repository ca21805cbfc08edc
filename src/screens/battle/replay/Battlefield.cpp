/*
 * Keeps the fighters by seat and shows effects, swords, banners and talismans among them. A
 * skill's table entry decides whether its effect goes to the caster, to the target or flies
 * between them. Talisman pictures share one node, so that talismanEnd() can clear them together.
 * The shake is a mere number here: stepShake() hands it out and nothing in the field moves by it.
 */
#include "screens/battle/replay/Battlefield.h"

#include "screens/battle/effects/Buff.h"
#include "screens/battle/effects/EffectTables.h"
#include "ui/Builders.h"

namespace game {

using namespace action;

namespace {

constexpr float kCeiling = 0.85f * kDesignSize.height;
constexpr float kTalismanStartY = 160;
constexpr int kTalismanZ = kDesignSize.height - kTalismanStartY, kBannerZ = 1000;
/// Its large picture lies before its flight frames; the others' lie behind.
constexpr int kGourd = 4;

// ForOwnTarget looks at the target's side and ignores the caster; the other two look at the
// caster's side alone.
bool isFlipped(SkillEffect::Flip flip, const Role& caster, const Role& target) {
    using enum SkillEffect::Flip;
    if (flip == ForOwnTarget)
        return !isEnemySeat(target.getSeat());
    return flip == (isEnemySeat(caster.getSeat()) ? ForEnemyCaster : ForOwnCaster);
}

} // namespace

Battlefield::Battlefield(const BattleScript& script) : m_talismans(addChild(make<Node>(), kTalismanZ)) {
    for (const std::string& sheet : effectSheetsOf(script))
        m_sheets.emplace_back(sheet);
}

void Battlefield::addRole(Ptr<Role> role) {
    // A fighter whose seat is taken is not made a child either, so it is neither kept nor drawn.
    if (m_roles.emplace(role->getSeat(), role).second)
        addChild(role);
}

std::set<int> Battlefield::takenSeats() const {
    std::set<int> seats;
    for (const auto& [seat, role] : m_roles)
        seats.insert(seat);
    return seats;
}

void Battlefield::showSkillBanner(int skillId, const Role& caster) {
    const Vec2 feet = caster.position();
    place(Buff::createSkillWord(skillId, !isEnemySeat(caster.getSeat())),
          {feet.x, std::min(feet.y + caster.define().height + 120, kCeiling)}, kBannerZ);
}

void Battlefield::showSkillEffect(int skillId, Role& caster, Role& target) {
    const SkillEffect effect = skillEffectOf(skillId, caster.define().isPlayer);
    const bool flip = isFlipped(effect.flip, caster, target);
    if (effect.place == SkillEffect::Place::FlyingSword)
        addJianSkill(caster, target, flip);
    else
        (effect.place == SkillEffect::Place::OnCaster ? caster : target).addBuff(effect.effectId, flip);
}

void Battlefield::addJianSkill(const Role& caster, const Role& target, bool flip) {
    place(Buff::createFeijian(target.middle() - caster.middle(), flip), caster.middle(), target.zOrder());
}

void Battlefield::talismanEffect(int talismanId, bool enemySide) {
    const TalismanArt* art = talismanArtOf(talismanId);
    if (!art)
        return;
    const Vec2 start(enemySide ? kDesignSize.width - 176 : 176, kTalismanStartY), end(start.x, kCeiling);
    // The two sides mirror each other: the path starts 176 from its own edge of the screen, and
    // its control points, a third and two thirds of the way up, are pushed 100 towards that edge.
    const Vec2 bulge(enemySide ? 100 : -100, 0);
    const Action flight = spawn(
        {bezierTo(0.3f, lerp(start, end, 1.f / 3) + bulge, lerp(start, end, 2.f / 3) + bulge, end), scaleTo(0.3f, 1)});
    const auto launch = [&](Ptr<Sprite> picture, int zOrder) {
        picture->setScale(0.3f);
        picture->setFlippedX(enemySide);
        picture->runAction(flight);
        return m_talismans->place(picture, start, zOrder);
    };

    std::vector<SpriteFrame> frames;
    // Pictures missing from the cache are skipped; if none is found, the main picture flies
    // without them.
    for (int i = 0; i < art->flightFrames; ++i)
        if (const SpriteFrame* frame = SpriteFrameCache::find(format("talisman_%s_%d.png", art->word, i)))
            frames.push_back(*frame);
    if (!frames.empty())
        launch(make<Sprite>(frames[0]), 0)->runAction(repeatForever(animate(frames, 0.1f)));
    const auto name = m_talismans->place(ui::sprite(format("talisman_%s_name.png", art->nameWord)), end - Vec2(0, 50));
    // The name waits 0.4 seconds, a little longer than the flight of 0.3, so it appears once the
    // talisman has arrived.
    name->setVisible(false);
    name->runAction(sequence({delay(0.4f), show()}));
    launch(ui::sprite(format("talisman_%s_main.png", art->word)), talismanId == kGourd ? 0 : -1);
}

void Battlefield::talismanEnd() {
    m_talismans->removeAllChildren();
}

void Battlefield::setShake() {
    if (m_shakeOffset == 0)
        m_shakeOffset = 30;
}

// The offset changes sign and shrinks by 5 at each call: 30, -25, 20, -15, 10, -5, then 0, where
// it rests until setShake() starts it again.
int Battlefield::stepShake() {
    const int offset = m_shakeOffset;
    if (offset != 0)
        m_shakeOffset = offset > 0 ? 5 - offset : -5 - offset;
    return offset;
}

// The words come after all the children, so that no fighter covers those of another.
void Battlefield::visit(Renderer& renderer, const Transform& parentWorld) {
    Node::visit(renderer, parentWorld);
    for (const auto& [seat, role] : m_roles)
        role->drawWords(renderer, parentWorld * transform());
}

} // namespace game
