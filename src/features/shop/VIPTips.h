// Words the VIP toasts, and remembers enough to show the expiry and each new level only once.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"

namespace game {

class VIPTips {
public:
    /// The item that gives an hour as a VIP.
    static constexpr int kHourExperienceItem = 691;
    static constexpr int kMonthCard = 692, kSeasonCard = 693, kHalfYearCard = 694;

    static VIPTips& sharedVIPTips();

    /// The logout reset.
    void clear() { *this = {}; }

    /// Has the marks on the hero, the portrait and the wheel's icon redrawn.
    static void postVIPMarks();
    /// Once per expiry, however often it is called.
    void showVIPTimeOverTip();
    static void showVIPTimeOverTipWithoutJudge();
    static void showVIPHourExperienceTip();
    /// A level above 0 fills the text's placeholder; without one the placeholder is left out, so that the text still
    /// reads whole (the plain training names no level).
    static void showVIPSpecifiedTip(int level, TextKey key);

    /// The highest level seen since the login; 0 before any.
    int knownLevel() const { return m_knownLevel; }
    /// Takes note of a level above the known one. Becoming a VIP, or logging in as one, is not announced.
    void showVIPUpgradeTip(int newLevel);

    /// Sends the purchase, and remembers the card for the toast of its reply.
    void buyCard(int cardItemId);
    /// 0 unless a card is being bought.
    int transformVIPCardToDay() const;
    void showVIPBuyCardTip(int result);

private:
    int m_pendingCard = 0;
    int m_knownLevel = 0;
    bool m_timeOverShown = false;
};

} // namespace game
