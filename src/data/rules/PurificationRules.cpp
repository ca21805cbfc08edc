/*
 * Keeps the locks of a purification roll in step with the lines that a piece has, and checks a
 * purse against the roll's price. Locks for another piece need clear before fit, because fit only
 * adds locks to the shown lines.
 */
#include "data/rules/PurificationRules.h"

#include <algorithm>

namespace game::PurificationRules {

void Locks::fit(const Lines& has) {
    for (int line = 0; line < kShownLines; ++line)
        m_locked[line] = m_locked[line] || !has[line];
    m_locked[kShownLines] = !has[kShownLines];
}

Locks::Toggle Locks::toggle(int line, const Lines& has) {
    if (line < 0 || line >= kShownLines || !has[line])
        return Toggle::NotShown;
    // Only locking can be refused: with three lines shown and two locked, the third must stay
    // free.
    if (!m_locked[line] && shownCount(has) - lockedShown(has) <= 1)
        return Toggle::LastFreeLine;
    m_locked[line] = !m_locked[line];
    return m_locked[line] ? Toggle::Locked : Toggle::Freed;
}

int Locks::lockedShown(const Lines& has) const {
    int locked = 0;
    for (int line = 0; line < kShownLines; ++line)
        locked += has[line] && m_locked[line];
    return locked;
}

int shownCount(const Lines& has) {
    return static_cast<int>(std::count(has.begin(), has.begin() + kShownLines, true));
}

Answer answerPurify(Payment payment, const EquipRules::PurificationPrice& price, int lockGold, const Purse& purse) {
    const auto unsignedOf = [](int amount) { return static_cast<uint32_t>(amount); };
    if (payment == Payment::Gold) {
        // This needs its own test, since -1 taken as unsigned would wrap to a small sum once the
        // lock gold is added.
        if (price.gold == -1)
            return Answer::NoGoldPrice;
        return purse.gold < unsignedOf(price.gold) + unsignedOf(lockGold) ? Answer::NoGold : Answer::Send;
    }
    // The first shortage decides the answer: money, then stones, then gold for the locks.
    if (purse.money < unsignedOf(price.money))
        return Answer::NoMoney;
    if (purse.stones < unsignedOf(price.stoneCount))
        return Answer::NoStones;
    if (purse.gold < unsignedOf(lockGold))
        return Answer::NoGold;
    return Answer::Send;
}

} // namespace game::PurificationRules
