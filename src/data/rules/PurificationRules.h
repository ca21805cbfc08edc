// What the purification panel decides before it sends a roll: which added properties stay, and whether the player can
// pay for it.
#pragma once

#include "data/rules/EquipRules.h"

#include <array>

namespace game::PurificationRules {

/// A piece has up to five added properties. The panel shows and locks the first four; the fifth is never locked.
inline constexpr int kLines = static_cast<int>(protocol::SCommunityEquipInfo::kAddedProperties), kShownLines = 4;

/// Which of its added properties a piece has, line by line.
using Lines = std::array<bool, kLines>;

/// The lines that a roll leaves as they are. A line that the piece lacks counts as locked, so that the request names it
/// so, but it costs nothing.
class Locks {
public:
    void clear() { m_locked = {}; }
    /// Locks the lines that the piece lacks, and frees the fifth when the piece has one.
    void fit(const Lines& has);
    bool isLocked(int line) const { return line >= 0 && line < kLines && m_locked[line]; }
    /// What the request sends, line by line.
    const std::array<bool, kLines>& words() const { return m_locked; }

    enum class Toggle { Locked, Freed, LastFreeLine, NotShown };
    /// Locks a free line or frees a locked one. The last free line that is shown stays free.
    Toggle toggle(int line, const Lines& has);

    /// The shown lines that the piece has and that are locked.
    int lockedShown(const Lines& has) const;
    /// What the locks add to a roll.
    int gold(const Lines& has) const { return lockedShown(has) * EquipRules::kPurificationLockGold; }

private:
    std::array<bool, kLines> m_locked{};
};

/// The shown lines that the piece has.
int shownCount(const Lines& has);

enum class Payment { Money, Gold };
enum class Answer { NoGoldPrice, NoMoney, NoStones, NoGold, Send };

struct Purse {
    uint32_t money = 0, gold = 0;
    /// Of the price's stone, in the bag and the warehouse.
    uint32_t stones = 0;
};

/// A roll with money also takes stones; either way the locks are paid in gold. A price of -1 is never affordable, as
/// the prices are compared unsigned.
Answer answerPurify(Payment payment, const EquipRules::PurificationPrice& price, int lockGold, const Purse& purse);

} // namespace game::PurificationRules
