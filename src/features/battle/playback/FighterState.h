// A fighter's hp, anger and status marks, and the changes that a battle's script makes to them.
#pragma once

#include <set>

namespace game {

namespace buff {

inline constexpr int kRegeneration = 1, kStun = 2, kPoison = 4, kConfusion = 14;
inline constexpr int kAngerRose = 3, kAngerFell = 24;
/// These stay on a fighter until the script ends them. Any other buff shows only as it is added.
inline constexpr int kMarks[] = {kStun, kPoison, kConfusion};

bool isMark(int buffId);

} // namespace buff

inline constexpr int kFullAnger = 100;

constexpr bool isEnemySeat(int seat) {
    return seat > 8;
}

struct FighterChange {
    /// Hurt and Heal both add their value to the hp, so damage is negative. They differ in how they look.
    enum class Kind { Hurt, Heal, Anger, AddBuff, RemoveBuff };

    int seat = 0;
    Kind kind = Kind::Hurt;
    /// An amount, or a buff's id.
    int value = 0;

    bool operator==(const FighterChange&) const = default;
};

struct FighterState {
    int hp = 0, maxHp = 0;
    int anger = 0;
    std::set<int> marks = {};

    /// At full hp, unless `fullHp` says that there once was more.
    static FighterState atStart(float hp, int anger, int fullHp = 0);

    void apply(const FighterChange& change);
    bool isFullOfAnger() const { return anger >= kFullAnger; }
    bool operator==(const FighterState&) const = default;
};

} // namespace game
