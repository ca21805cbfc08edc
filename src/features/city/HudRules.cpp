/*
 * Works out what the HUD's icons show from the current state of the player, the battles and the
 * shops. Nothing is kept here, so a caller has to ask again after a change. The step functions
 * pick the size of one tick from bands of amounts, so that large changes count up in larger steps.
 */
#include "features/city/HudRules.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/character/UserLogonBonusData.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "features/shop/VIPController.h"

namespace game::HudRules {

namespace {

constexpr int kMostFreeSpins = 12;

struct Band {
    int64_t upTo;
    int step;
};

// The first band that reaches the amount wins, so bands must be listed in rising order. The limit
// itself still belongs to its band.
int stepFor(int64_t amount, std::initializer_list<Band> bands, int beyond) {
    const auto band = std::ranges::find_if(bands, [amount](const Band& each) { return amount <= each.upTo; });
    return band == bands.end() ? beyond : band->step;
}

/// The servers' counts may be any value, so what is left is worked out without overflow.
int countLeft(int64_t allowed, int64_t used) {
    // More used than allowed gives a negative count, which alwaysShown later turns into 0.
    return static_cast<int>(
        std::clamp(allowed - used, int64_t{std::numeric_limits<int>::min()}, int64_t{std::numeric_limits<int>::max()}));
}

int vipLevel() {
    return static_cast<int>(playerState().vip.level);
}

int starChallengesLeft() {
    // An expired VIP counts like none at all: both look up their allowance under -1.
    const int level = vipLevel() != 0 && !VIPController::isVIPOutOfTime() ? vipLevel() : -1;
    return countLeft(StarChallengeState::getFulongRemainCountByVIPLevel(level),
                     battleController().starChallenge.entriesUsed);
}

bool isLogonBonusWaiting() {
    return !UserLogonBonusData::sharedUserLogonBonusData().IsReceivedLogonBonusToday();
}

IconState alwaysShown(int number) {
    return {.number = std::max(number, 0)};
}

IconState shownWhileAnyLeft(int number) {
    return {.visible = number != 0, .number = number};
}

} // namespace

std::optional<IconState> stateOf(FunctionId id) {
    using enum FunctionId;
    switch (id) {
    case Arena: return alwaysShown(countLeft(battleController().arena.shownCount, ArenaState::kPaidChallenges));
    case StarChallenge: return alwaysShown(starChallengesLeft());
    case Wealth: return shownWhileAnyLeft(playerState().getRemainWealthCount());
    case MoneyTree: return shownWhileAnyLeft(static_cast<int>(playerState().getRemainMoneyTreeNormalCount()));
    case LogonGift: return IconState{.visible = isLogonBonusWaiting()};
    case VipWheel: {
        const int spins = VIPController::sharedVIPController().getRotationFreeTimes(vipLevel());
        // Too many spins are not capped but hidden: 12 gives a badge of 12, while 13 gives none.
        return alwaysShown(spins <= kMostFreeSpins ? spins : 0);
    }
    default: return std::nullopt;
    }
}

bool glows(FunctionId id) {
    using enum FunctionId;
    switch (id) {
    case Vip:
    case Peach:
    case CrossServer:
    case VipWheel:
    case SmashEggs: return true;
    case WorldBoss: return battleController().worldBoss.openCountdown <= WorldBossState::kEarlyEntrySeconds;
    case Wealth: return playerState().isWealthReady();
    case MoneyTree: return playerState().isMoneyTreeReady();
    case LogonGift: return isLogonBonusWaiting();
    case Activities:
        return ActivityController::sharedActivityController().hasAnyActivitAvailable() ||
               !BlackMarketController::sharedBlackMarketController().isLimitMerchantOutOfTime();
    case OnlineAward: return playerState().onlineAwardCountdown <= 0;
    default: return false;
    }
}

int moneyStep(uint32_t total, uint32_t rise) {
    // Small totals move by a twentieth of the rise: 400 gives 20 a tick. A rise of 10 would give 0
    // and never advance, hence the minimum of 1.
    if (total <= 9999)
        return static_cast<int>(std::max(rise / 20, 1u));
    // From here only the rise matters: 250,000 moves by 10,000 a tick. A rise of 100 still gives
    // 5000, so the step can be larger than the rise.
    return stepFor(rise, {{99'999, 5000}, {499'999, 10'000}, {999'999, 15'000}, {4'999'999, 53'000}}, 138'000);
}

int goldStep(int64_t rise) {
    // A fall of any size moves by -1, while a rise of 50 moves by 4 and one of 200 by 10.
    return stepFor(rise, {{-1, -1}, {49, 1}, {199, 4}}, 10);
}

int fightPowerStep(int64_t remaining) {
    // Takes what is still missing, so steps shrink towards the end when it is asked at each tick:
    // 5000 left gives 1111, 250 gives 11, and the last 50 go by ones.
    return stepFor(remaining, {{50, 1}, {300, 11}, {3000, 111}, {30'000, 1111}, {800'000, 3111}, {10'000'000, 11'111}},
                   111'111);
}

} // namespace game::HudRules
