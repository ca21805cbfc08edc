/*
 * Turns effect ids, occupations and word kinds into self-contained nodes by looking up rows in
 * constant tables. The frame effects, the paired halves, the glows and the flying sword all go
 * through animated(), while words, numbers and banners are put together from single pictures.
 * One-shot nodes finish with endCallBack(), which takes the whole node off its parent; looping
 * ones stay until someone else removes them. An id without a row yields an empty row, so it passes
 * through as an effect without pictures. Floating words take two steps, since createFlyWord()
 * builds the node and flyWord() starts it.
 */
#include "screens/battle/effects/Buff.h"

#include "features/battle/playback/FighterState.h"
#include "ui/Builders.h"
#include "ui/images/Effects.h"

namespace game {

using namespace action;

namespace {

constexpr float kSecondsPerFrame = 0.1f;

// `frames` is a pattern whose pictures are numbered from 0 to count - 1, and `anchor` is the point
// of the picture that sits on the node's position.
struct Effect {
    int id;
    std::string_view frames;
    int count;
    Vec2 anchor = anchor::kCentre;
};

constexpr Effect kEffects[] = {
    {buff::kStun, "xuanyun_%d.png", 16},
    {buff::kPoison, "zhongdu_%d.png", 6},
    {1014, "faract_%d.png", 5},
    {1015, "nearact_%d.png", 6},
    {1019, "lingdan_%d.png", 6, anchor::kTop},
    {1020, "mitang_%d.png", 6, anchor::kTop},
    {1021, "luolei_%d.png", 12, anchor::kBottom},
    {1022, "sheshou_%d.png", 6},
    {1023, "wanghun_%d.png", 6, anchor::kBottom},
    {1025, "longfeng_%d.png", 6, anchor::kBottom},
    {1026, "wuskill_%d.png", 8},
    {1027, "jianskill_%d.png", 10},
    {1028, "yaoskill_%d.png", 10},
    {1029, "dilei_%d.png", 15},
    {1031, "qingxing_%d.png", 15},
    {1032, "jingu_%d.png", 6},
    {1033, "tianhuo_%d.png", 6},
    {1034, "nutao_%d.png", 6},
    {1035, "longjia_%d.png", 8},
    {1036, "feilong_%d.png", 12},
    {1037, "lianhua_%d.png", 12},
    {1038, "anye_%d.png", 12},
    {1039, "kaishan_%d.png", 6},
    {1040, "leiji_%d.png", 10},
    {1041, "sanwei_%d.png", 10},
    {1042, "talisman_zihu_buff_%d.png", 14},
    {1043, "talisman_jingang_buff_%d.png", 8},
    {1044, "talisman_jiuzhuan_buff_%d.png", 12},
    {1045, "talisman_huangjin_buff_%d.png", 12},
};

// Just the front tag is stored, and the back half takes the number after it: 1017 uses 1049 and
// 1050. A new pair must therefore leave the next tag free.
struct Pair {
    int id, frontTag;
    std::string_view front, back;
    int count;
};

constexpr Pair kPairs[] = {
    {1017, 1049, "huoyu_before_%d.png", "huoyu_after_%d.png", 6},
    {1018, 1051, "liusha_before_%d.png", "liusha_after_%d.png", 15},
    {1024, 1053, "baota_before_%d.png", "baota_after_%d.png", 8},
};

struct Glow {
    int id;
    std::string_view sheet, front, back;
};

constexpr int kGlowFrames = 6;
/// By occupation.
constexpr Glow kGlows[] = {
    {0, "buff/mannu_red.plist", "mannu_red_before_%d.png", "mannu_red_after_%d.png"},
    {1, "buff/mannu_purple.plist", "mannu_purple_before_%d.png", "mannu_purple_after_%d.png"},
    {2, "buff/mannu_red.plist", "mannu_red_before_%d.png", "mannu_blue_after_%d.png"},
    {3, "buff/mannu_red.plist", "mannu_red_before_%d.png", "mannu_red_after_%d.png"},
    {4, "buff/mannu_purple.plist", "mannu_purple_before_%d.png", "mannu_purple_after_%d.png"},
};

// A word that sinks drifts down as it fades; the others rise.
struct FlyWord {
    int id;
    std::string_view frame;
    bool sinks = false;
};

constexpr FlyWord kWords[] = {
    {3, "ui_battle_buff4_1.png"},           {5, "ui_battle_buff5_1.png"},
    {6, "ui_battle_buff2_1.png"},           {7, "ui_battle_buff10_1.png"},
    {8, "ui_battle_buff9_1.png"},           {9, "ui_battle_buff6_2.png"},
    {10, "ui_battle_buff8_1.png"},          {11, "ui_battle_buff7_1.png"},
    {12, "ui_battle_buff3_1.png"},          {13, "ui_battle_buff1_1.png"},
    {15, "ui_battle_buff5_2.png"},          {16, "ui_battle_buff2_2.png", true},
    {17, "ui_battle_buff10_2.png"},         {18, "ui_battle_buff9_2.png"},
    {19, "ui_battle_buff6_2.png"},          {20, "ui_battle_buff8_2.png"},
    {21, "ui_battle_buff7_2.png"},          {22, "ui_battle_buff3_2.png", true},
    {23, "ui_battle_buff1_2.png", true},    {24, "ui_battle_buff4_2.png", true},
    {Buff::kBlock, "ui_battle_sign_3.png"}, {Buff::kCritical, "ui_battle_sign_1.png"},
    {Buff::kDodge, "ui_battle_sign_4.png"}, {Buff::kCounter, "ui_battle_sign_2.png"},
};

/// An empty row for an id that the table lacks.
template <class Row, size_t N>
Row rowOf(const Row (&table)[N], int id) {
    // A miss gives zeros and empty strings, so callers test a field such as `frame` or `frontTag`.
    // The id of the result proves nothing for the glows, where 0 is a real occupation.
    const Row* row = std::ranges::find(table, id, &Row::id);
    return row != std::end(table) ? *row : Row{};
}

Ptr<Sprite> spriteIfLoaded(std::string_view name) {
    const SpriteFrame* frame = SpriteFrameCache::find(name);
    return frame ? make<Sprite>(*frame) : nullptr;
}

/// The sign, as wide as the whole number, with the digits as its children.
Ptr<Sprite> numberRow(std::string_view sign, std::string_view digits, int value) {
    auto row = spriteIfLoaded(sign);
    if (!row)
        return nullptr;
    // Widening to 64 bits first lets even the lowest int lose its sign without overflow. The
    // value's own sign is dropped, as the `sign` picture stands for it.
    for (const char digit : std::to_string(std::abs(int64_t{value}))) {
        const auto picture = spriteIfLoaded(format(digits, digit - '0'));
        // A missing digit ends the number there and keeps what is already in the row.
        if (!picture)
            break;
        // The row's width is the pen position. With a sign 20 wide and digits 15 wide, 42 puts its
        // digits at 20 and 35 and ends 50 wide.
        const Size soFar = row->contentSize();
        row->place(ui::anchored(picture, anchor::kBottomLeft), {soFar.width, 0});
        row->setContentSize({soFar.width + picture->contentSize().width, soFar.height});
    }
    return row;
}

// The fade runs on the node and on its direct children, so digits or a backdrop vanish together
// with it. Deeper descendants are not reached.
void fadeWithChildren(Node& node, float after, float seconds) {
    const Action fade = sequence({delay(after), fadeOut(seconds)});
    node.runAction(fade);
    for (const auto& child : node.children())
        child->runAction(fade);
}

} // namespace

Ptr<Buff> Buff::animated(int tag, std::string_view frames, int count, Vec2 anchor, Play play, bool flip) {
    // A count of 6 asks for pictures 0 to 5. The count of 0 from an empty row asks for 0 to -1,
    // which holds none.
    const auto pictures = AnimationUtil::framesOf(frames, 0, count - 1);
    auto node = make<Buff>();
    node->setTag(tag);
    node->m_sprite = node->addChild(ui::anchored(make<Sprite>(pictures.empty() ? SpriteFrame() : pictures[0]), anchor));
    node->m_sprite->setFlippedX(flip);
    const Action frameByFrame = animate(pictures, kSecondsPerFrame);
    // Without pictures a one-shot still runs its sequence, so the node removes itself. A loop is
    // not started at all then, as there would be nothing to repeat.
    if (play == Play::Once)
        node->m_sprite->runAction(sequence({frameByFrame, node->endCallBack()}));
    else if (!pictures.empty())
        node->m_sprite->runAction(repeatForever(frameByFrame));
    return node;
}

// The action runs on a child sprite, but it captures the Buff, so the whole node goes and not just
// the picture.
Action Buff::endCallBack() {
    return call([this] { removeFromParent(); });
}

Ptr<Buff> Buff::create(int effectId, bool flip) {
    const Effect effect = rowOf(kEffects, effectId);
    const Play play = buff::isMark(effectId) ? Play::Loop : Play::Once;
    auto node = animated(tagOf(effectId), effect.frames, effect.count, effect.anchor, play, flip);
    if (effectId == buff::kConfusion)
        node->addChild(ui::label("hun luan", 18));
    return node;
}

// Ids below 999 are shifted up by 999, so 3 becomes 1002, while 1014 is its own tag.
int Buff::tagOf(int effectId) {
    constexpr int kFirstStatusTag = 999;
    return effectId < kFirstStatusTag ? kFirstStatusTag + effectId : effectId;
}

bool Buff::isPair(int effectId) {
    return pairTagOf(effectId) != 0;
}

// 0 means that the effect is no pair, and isPair() relies on it, so no row may use 0 as its front
// tag.
int Buff::pairTagOf(int effectId) {
    return rowOf(kPairs, effectId).frontTag;
}

Ptr<Buff> Buff::createBeforeBuff(int effectId) {
    const Pair pair = rowOf(kPairs, effectId);
    return animated(pair.frontTag, pair.front, pair.count, anchor::kBottom, Play::Once);
}

Ptr<Buff> Buff::createAfterBuff(int effectId) {
    const Pair pair = rowOf(kPairs, effectId);
    return animated(pair.frontTag + 1, pair.back, pair.count, anchor::kBottom, Play::Once);
}

// Both halves of the glow take their frames from the sheet that fullNuSheet() names, so load that
// before creating them. Their fixed tags do not depend on the occupation.
Ptr<Buff> Buff::createBeforeFullNu(int occupation) {
    return animated(kFullAngerFrontTag, rowOf(kGlows, occupation).front, kGlowFrames, anchor::kCentre, Play::Loop);
}

Ptr<Buff> Buff::createAfterFullNu(int occupation) {
    return animated(kFullAngerBackTag, rowOf(kGlows, occupation).back, kGlowFrames, anchor::kCentre, Play::Loop);
}

std::string Buff::fullNuSheet(int occupation) {
    return std::string(rowOf(kGlows, occupation).sheet);
}

Ptr<Buff> Buff::createFeijian(Vec2 offset, bool flip) {
    auto node = animated(kNoTag, "feijian_%d.png", 4, anchor::kCentre, Play::Loop, flip);
    // The sprite moves inside the node, which itself stays put. The frame loop never ends, so it
    // is the end of this 0.2 second flight that removes the sword.
    node->m_sprite->runAction(sequence({moveTo(0.2f, offset), node->endCallBack()}));
    return node;
}

// The bound keeps out the signs that share the table: 1056 has a picture but is no buff's word. An
// id without a row, such as 4, is refused by its empty frame.
bool Buff::isStatusWord(int buffId) {
    return buffId < kBlock && !rowOf(kWords, buffId).frame.empty();
}

// The two number kinds have no row in the table, so they keep the default and rise. If the picture
// or the sign is not loaded, m_sprite is null, which flyWord() checks.
Ptr<Buff> Buff::createFlyWord(int kind, int value) {
    const FlyWord word = rowOf(kWords, kind);
    auto node = make<Buff>();
    node->m_sinks = word.sinks;
    if (kind == kDamageNumber)
        node->m_sprite = numberRow("main_num_red_minus.png", "main_num_red_%d.png", value);
    else if (kind == kHealNumber)
        node->m_sprite = numberRow("main_num_green_plus.png", "main_num_green_%d.png", value);
    else
        node->m_sprite = spriteIfLoaded(word.frame);
    node->addChild(node->m_sprite);
    return node;
}

void Buff::flyWord() {
    // No action would ever reach endCallBack() without a sprite, so the node has to go at once.
    if (!m_sprite)
        return removeFromParent();
    // The fade waits 0.35 seconds and takes 0.15, so it ends together with the half second of
    // moving and growing. Change these times together, or the word is removed too early or lingers
    // unseen.
    fadeWithChildren(*m_sprite, 0.35f, 0.15f);
    m_sprite->runAction(sequence({spawn({moveBy(0.5f, {0, m_sinks ? -30 : 30}), scaleBy(0.5f, 1.5f)}), endCallBack()}));
}

Ptr<Buff> Buff::createSkillWord(int skillId, bool rightward) {
    const auto name = spriteIfLoaded(format("ui_battle_skill_%d.png", skillId));
    const auto ground = spriteIfLoaded("ui_battle_skill_bg.png");
    if (!name || !ground)
        return nullptr;
    auto node = make<Buff>();
    node->addChild(name);
    // The backdrop is a child of the name, so it scales and moves with it, and -1 puts it behind
    // the name.
    name->place(ground, name->contentSize().centre(), -1);
    name->setScale(0.8f);
    fadeWithChildren(*name, 0.2f, 0.3f);
    // The scale goes from 0.8 to 0.96, since scaleBy multiplies. The steps add up to 0.5 seconds,
    // just as the fade's 0.2 and 0.3 do, so the banner is invisible when it is removed.
    name->runAction(
        sequence({scaleBy(0.2f, 1.2f), moveBy(0.2f, {rightward ? 20 : -20, 0}), delay(0.1f), node->endCallBack()}));
    return node;
}

} // namespace game
