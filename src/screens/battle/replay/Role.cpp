/*
 * Keeps a fighter's picture in step with its state and runs its motions. A change goes into
 * m_state first, then refresh sets the bars and the glow from it, and effects are added as
 * children that are found again by their tags. Rushes and dodges are actions on the fighter's own
 * node, while strikes and flinches play on the figure inside it, so isMoving and isAnimating
 * answer separately. goBack depends on the time that rushTo has stored.
 */
#include "screens/battle/replay/Role.h"

#include "screens/battle/effects/Buff.h"
#include "screens/battle/effects/EffectTables.h"
#include "ui/Builders.h"

namespace game {

using namespace action;
using Kind = FighterChange::Kind;

namespace {

// These are indices into a figure's animations, so their order matters.
enum Animation { kStand, kFlinch, kStrike };
constexpr int kFigureZ = -1, kBehindFigureZ = -2;
/// Points a second.
constexpr float kRushSpeed = 1500;

/// The front column first, each from the top. The enemy's seats mirror them.
constexpr Vec2 kOwnSeats[] = {{309, 226}, {286, 155}, {264, 82},  {221, 225}, {198, 154},
                              {176, 81},  {133, 224}, {110, 153}, {88, 80}};

/// Who stands lower is drawn in front.
int zOrderAt(Vec2 position) {
    // Seat 2 at y 82 comes out 144 higher than seat 0 at y 226, and so covers it.
    return static_cast<int>(kDesignSize.height - position.y);
}

/// An effect hangs at a share of its fighter's height, and some points above that.
struct Hanging {
    int effectId;
    float share, above;
};

constexpr Hanging kHangings[] = {
    {buff::kStun, 1, -5}, {buff::kPoison, 0.5f, 0},
    {1014, 0.5f, 0},      {1015, 0.5f, 0},
    {1019, 1, 35},        {1020, 1, 0},
    {1021, 0, -30},       {1022, 0.5f, -10},
    {1026, 0, 85},        {1027, 0, 100},
    {1028, 0.5f, 35},     {1029, 0, 25},
    {1031, 0.5f, 0},      {1032, 0, 52},
    {1033, 0, 50},        {1034, 0, 55},
    {1036, 0, 60},        {1037, 0, 50},
    {1038, 0, 50},        {1039, 0, 55},
    {1040, 0, 140},       {1042, 0, 60},
    {1043, 0, 60},        {1044, 0.5f, 0},
    {1045, 0.5f, 0},
};

/// The two effects that hang to one side.
constexpr int kBite = 1022, kSwordRain = 1027;

// Each id that Buff::isPair accepts needs a row, since addDoubleBuff uses the row it finds without
// a test.
struct PairHanging {
    int effectId;
    float front, back;
};

constexpr PairHanging kPairHangings[] = {{1017, -22, -22}, {1018, -17, -17}, {1024, -8, -66}};

// Draws nothing when it is visited along with its siblings; drawWords names Node::visit outright
// to get past this override.
class DrawnLater : public Node {
public:
    void visit(Renderer&, const Transform&) override {}
};

} // namespace

// A seat outside 0 to 17 gives the origin. From 9 on the table is used again by remainder, so seat
// 10 reads row 1, {286, 155}.
Vec2 Role::seatPosition(int seat) {
    constexpr int kSeatsPerSide = std::size(kOwnSeats);
    if (seat < 0 || seat >= 2 * kSeatsPerSide)
        return {};
    const Vec2 own = kOwnSeats[seat % kSeatsPerSide];
    return isEnemySeat(seat) ? Vec2(kDesignSize.width - own.x, own.y) : own;
}

Role::Role(Ptr<SkeletalFigure> figure, RoleDefine define, int seat, const FighterState& start)
    : m_define(std::move(define)), m_seat(seat), m_start(start), m_figure(addChild(std::move(figure), kFigureZ)) {
    if (const std::string sheet = Buff::fullNuSheet(m_define.occupation); !sheet.empty())
        m_glowSheet = SheetHandle(sheet);
    m_figure->addChild(ui::sprite("main_shadow.png"), -1);
    m_figure->setFlipX(isEnemySeat(seat));
    m_figure->start();
    place(TextViewFT::create(m_define.name, {.fontSize = 16, .color = kWhite, .stroke = {1, ui::kInk}}),
          {0, m_define.height + 20});
    buildBars();
    m_words = addChild(make<DrawnLater>());
    // Comes last because it sets the bars, clears the words and starts the figure standing, so all
    // of them have to exist.
    reset();
}

void Role::buildBars() {
    const auto ground = place(ui::anchored(ui::sprite("ui_battle_hpsp_bg.png"), anchor::kBottom), {0, m_define.height});
    m_hpBar = ground->place(ui::anchored(ui::sprite("ui_battle_hp.png"), anchor::kLeft), {1, 8});
    m_angerBar = ground->place(ui::anchored(ui::sprite("ui_battle_sp.png"), anchor::kLeft), {1, 3});
}

void Role::reset() {
    // Goes over a copy, as removing a child changes the list itself. Flying words hang under
    // m_words and are cleared on their own.
    for (const auto& child : std::vector(children()))
        if (dynamic_cast<Buff*>(child.get()))
            child->removeFromParent();
    m_words->removeAllChildren();
    stopAllActions();
    // The position is set first, since the drawing order is worked out from it.
    setPosition(seatPosition(m_seat));
    setZOrder(zOrderAt(position()));
    setVisible(true);
    stand();
    m_state = m_start;
    refresh();
}

void Role::apply(const FighterChange& change) {
    m_state.apply(change);
    refresh();
    if (change.kind == Kind::AddBuff)
        addBuff(change.value);
    else if (change.kind == Kind::RemoveBuff)
        removeBuff(change.value);
}

void Role::show(const FighterChange& change) {
    apply(change);
    if (change.kind == Kind::Hurt || change.kind == Kind::Heal)
        setFlyWord(change.kind == Kind::Hurt ? Buff::kDamageNumber : Buff::kHealNumber, change.value);
}

void Role::refresh() {
    // The bars are anchored at their left ends and shrink towards them: 30 of 120 hp gives 0.25. A
    // maximum of 0 gives an empty bar instead of a division by zero.
    m_hpBar->setScaleX(m_state.maxHp > 0 ? static_cast<float>(m_state.hp) / m_state.maxHp : 0);
    m_angerBar->setScaleX(static_cast<float>(m_state.anger) / kFullAnger);
    showFullAnger(m_state.isFullOfAnger());
}

// Runs at every refresh, so the front part's tag is tested to keep a second glow from being laid
// over the first.
void Role::showFullAnger(bool full) {
    if (!full) {
        removeChildByTag(Buff::kFullAngerFrontTag);
        removeChildByTag(Buff::kFullAngerBackTag);
    } else if (!childByTag(Buff::kFullAngerFrontTag)) {
        const Vec2 centre(0, m_define.height * 0.5f);
        place(Buff::createBeforeFullNu(m_define.occupation), centre);
        place(Buff::createAfterFullNu(m_define.occupation), centre, kBehindFigureZ);
    }
}

void Role::addBuff(int effectId, bool flip) {
    if (Buff::isStatusWord(effectId))
        return setFlyWord(effectId);
    if (Buff::isPair(effectId))
        return addDoubleBuff(effectId);
    // A mark is shown once however often it is added, while other effects get a new node each
    // time.
    if (effectId == kNoEffect || (buff::isMark(effectId) && childByTag(Buff::tagOf(effectId))))
        return;
    const auto effect = place(Buff::create(effectId, flip), effectPosition(effectId));
    if (effectId == kBite) {
        effect->setScale(1.2f);
        // Only x is replaced, and the height from the table stays. A half-width of 85 puts the
        // effect 95 points in front.
        effect->setX(facing() * (m_define.halfWidth + 10));
    } else if (effectId == kSwordRain) {
        effect->setX(flip ? 70 : -70);
    }
}

Vec2 Role::effectPosition(int effectId) const {
    const Hanging* hanging = std::ranges::find(kHangings, effectId, &Hanging::effectId);
    // At a height of 130 poison hangs at 65 and a stun at 125. An effect without a row stays at
    // the fighter's origin.
    return hanging != std::end(kHangings) ? Vec2(0, m_define.height * hanging->share + hanging->above) : Vec2();
}

void Role::addDoubleBuff(int effectId) {
    if (childByTag(Buff::pairTagOf(effectId)))
        return;
    const PairHanging& hanging = *std::ranges::find(kPairHangings, effectId, &PairHanging::effectId);
    place(Buff::createBeforeBuff(effectId), {0, hanging.front});
    place(Buff::createAfterBuff(effectId), {0, hanging.back}, kBehindFigureZ);
}

void Role::removeBuff(int effectId) {
    if (Buff::isPair(effectId)) {
        removeChildByTag(Buff::pairTagOf(effectId));
        // The back half is looked up under the number after the front half's tag.
        removeChildByTag(Buff::pairTagOf(effectId) + 1);
    } else if (Buff* effect = childByTag<Buff>(Buff::tagOf(effectId))) {
        effect->removeFromParent();
    }
}

void Role::setFlyWord(int word, int value) {
    const bool isNumber = word == Buff::kDamageNumber || word == Buff::kHealNumber;
    // Numbers start at nine tenths of the height, 126 for 140; other words start half-way up and
    // 35 points behind the fighter.
    const Vec2 start = isNumber ? Vec2(0, m_define.height * 0.9f) : Vec2(facing() * -35, m_define.height * 0.5f);
    m_words->place(Buff::createFlyWord(word, value), start)->flyWord();
}

void Role::drawWords(Renderer& renderer, const Transform& parentWorld) {
    if (isVisible())
        m_words->Node::visit(renderer, parentWorld * transform());
}

// Stops 80 points short of the target's seat: an enemy rushing at seat 0 ends at x 309 + 80 = 389.
// The seat's x is used, so a target in the middle of a dodge does not shift the goal.
void Role::rushAt(const Role& target) {
    rushTo({seatPosition(target.m_seat).x - facing() * 80, target.position().y}, target.zOrder() + 1);
}

void Role::rushToCenter() {
    constexpr Vec2 kCenter(kDesignSize.width / 2, 155);
    rushTo(kCenter, zOrderAt(kCenter));
}

void Role::rushTo(Vec2 destination, int zOrder) {
    stand();
    // At this speed 600 points take 0.4 seconds. The time is kept so that the way back takes as
    // long.
    m_rushSeconds = distance(position(), destination) / kRushSpeed;
    runAction(sequence({moveTo(*m_rushSeconds, destination), call([this, zOrder] { setZOrder(zOrder); })}));
}

void Role::goBack() {
    if (!m_rushSeconds)
        return;
    const Vec2 seat = seatPosition(m_seat);
    runAction(sequence({moveTo(*m_rushSeconds, seat), call([this, seat] { setZOrder(zOrderAt(seat)); })}));
    // With the time cleared, a second call does nothing until there has been another rush.
    m_rushSeconds.reset();
}

void Role::dodge() {
    // The step is relative to wherever the fighter is, so it is not mixed into a motion that is
    // under way.
    if (isMoving())
        return;
    const Action step = moveBy(0.15f, {facing() * -40, 0});
    runAction(sequence({step, call([this] { setFlyWord(Buff::kDodge); }), step.reversed()}));
}

void Role::die() {
    setVisible(false);
    runAction(delay(0.5f));
}

void Role::strike(int times) {
    m_figure->playActionWithIndex(kStrike, times);
}

void Role::flinch() {
    // Only the figure moves inside its node, so isMoving is not affected. Both goals are absolute,
    // so a flinch that cuts off another still ends at the origin.
    m_figure->stopAllActions();
    m_figure->runAction(sequence({moveTo(0.2f, {facing() * -20, 0}), moveTo(0.2f, {})}));
    m_figure->playActionWithIndex(kFlinch, 1);
}

void Role::settle() {
    if (m_figure->isDone())
        stand();
}

void Role::stand() {
    // A stand that is already running is left alone and not started again.
    if (!isStanding())
        m_figure->playActionWithIndex(kStand, SkeletalFigure::kEndless);
}

bool Role::isStanding() const {
    return m_figure->currentAnimation() == kStand;
}

} // namespace game
