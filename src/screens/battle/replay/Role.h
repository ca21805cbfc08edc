// One fighter of a replay: its figure, name and bars, the effects on it, and the motions that it is told to make.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/battle/playback/FighterState.h"
#include "ui/figure/SkeletalFigure.h"

namespace game {

/// What the design says of a fighter.
struct RoleDefine {
    std::string name;
    int occupation = -1;
    bool isPlayer = false;
    /// Whether it attacks, and whether it casts, without leaving its seat.
    bool isMagic = false, isSkillMagic = false;
    int height = 0, halfWidth = 0;
    /// Where in its strike the blow lands.
    int attackKeyFrame = 0, skillKeyFrame = 0;
};

class Role : public Node {
public:
    static Vec2 seatPosition(int seat);

    Role(Ptr<SkeletalFigure> figure, RoleDefine define, int seat, const FighterState& start);

    int getSeat() const { return m_seat; }
    const RoleDefine& define() const { return m_define; }
    const FighterState& state() const { return m_state; }
    const SkeletalFigure& getFigure() const { return *m_figure; }
    /// Half-way up its figure, in its parent's points.
    Vec2 middle() const { return position() + Vec2(0, m_define.height * 0.5f); }

    /// The bars, the glow and the marks follow the state; any other buff that is added shows once.
    void apply(const FighterChange& change);
    /// The same, with the number of an hp change.
    void show(const FighterChange& change);
    /// Back to how the battle began.
    void reset();

    void addBuff(int effectId, bool flip = false);
    /// A Buff::Word or a buff's id.
    void setFlyWord(int word, int value = 0);
    /// Its words are not drawn with it but by this, after all the fighters, so that none hides them.
    void drawWords(Renderer& renderer, const Transform& parentWorld);

    // Motions of the whole fighter.
    void rushAt(const Role& target);
    void rushToCenter();
    /// Only after a rush.
    void goBack();
    void dodge();
    /// Hides it at once, and keeps it moving for a moment.
    void die();
    bool isMoving() const { return hasActions(); }

    // Animations of its figure.
    void strike(int times = 1);
    void flinch();
    bool isAnimating() const { return !m_figure->isDone() && !isStanding(); }
    /// Stands again if its animation has ended.
    void settle();

private:
    void buildBars();
    void refresh();
    void showFullAnger(bool full);
    void addDoubleBuff(int effectId);
    void removeBuff(int effectId);
    Vec2 effectPosition(int effectId) const;
    void rushTo(Vec2 destination, int zOrder);
    void stand();
    bool isStanding() const;
    /// 1 for the own side, which faces right, and -1 for the enemy's.
    float facing() const { return isEnemySeat(m_seat) ? -1 : 1; }

    RoleDefine m_define;
    int m_seat;
    FighterState m_start, m_state;
    SheetHandle m_glowSheet;
    Ptr<SkeletalFigure> m_figure;
    Ptr<Sprite> m_hpBar, m_angerBar;
    Ptr<Node> m_words;
    /// How long its last rush took, while it is away from its seat.
    std::optional<float> m_rushSeconds;
};

} // namespace game
