// What flashes over the fighters: frame effects, status marks, floating words and numbers, and the skill banner.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// Its frames come from sheets that the caller has loaded. Missing frames shorten an effect and never fail it.
class Buff : public Node {
public:
    /// The words that are no buff's own.
    enum Word { kBlock = 1056, kCritical, kDodge, kCounter, kDamageNumber, kHealNumber };
    static constexpr int kFullAngerFrontTag = 1047, kFullAngerBackTag = 1048;

    /// A status mark loops until it is removed; any other effect plays once and removes itself.
    static Ptr<Buff> create(int effectId, bool flip = false);
    /// The tag of the node that create() gives.
    static int tagOf(int effectId);

    /// Whether the effect comes in two halves, one before its fighter and one behind.
    static bool isPair(int effectId);
    static Ptr<Buff> createBeforeBuff(int effectId);
    static Ptr<Buff> createAfterBuff(int effectId);
    /// The front half's tag; the back half has the next.
    static int pairTagOf(int effectId);

    /// The two halves of the glow of full anger, which loop.
    static Ptr<Buff> createBeforeFullNu(int occupation);
    static Ptr<Buff> createAfterFullNu(int occupation);
    /// Empty for an occupation without a glow.
    static std::string fullNuSheet(int occupation);

    /// A sword that flies from the node's position by `offset`.
    static Ptr<Buff> createFeijian(Vec2 offset, bool flip);

    /// Whether the buff shows as a floating word.
    static bool isStatusWord(int buffId);
    /// `kind` is a Word or a buff's id, and only the numbers use `value`. Add the node, then call flyWord().
    static Ptr<Buff> createFlyWord(int kind, int value = 0);
    /// Floats for half a second and removes the node.
    void flyWord();

    /// Null for a skill without a banner.
    static Ptr<Buff> createSkillWord(int skillId, bool rightward);

private:
    enum class Play { Once, Loop };

    static Ptr<Buff> animated(int tag, std::string_view frames, int count, Vec2 anchor, Play play, bool flip = false);
    Action endCallBack();

    Ptr<Sprite> m_sprite;
    bool m_sinks = false;
};

} // namespace game
