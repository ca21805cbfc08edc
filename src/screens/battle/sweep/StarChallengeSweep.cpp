/*
 * Offers the star challenge's sweep as a single request, with no number of runs to choose. The
 * constructor states how far the sweep goes, or what is needed first, and sets up three running
 * totals. Pressing start checks the remaining conditions and sends the request. Each result notice
 * then adds one run to the totals, while another notice refreshes the list of reports.
 */
#include "screens/battle/sweep/StarChallengeSweep.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "data/rules/StarChallengeRules.h"
#include "features/battle/BattleController.h"
#include "features/shop/VIPTips.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using Run = protocol::SFulongSweepResult;

using StarChallengeRules::kUnsweptFloors;
constexpr int kVipLevelNeeded = StarChallengeRules::kSweepVipLevel,
              kBestFloorNeeded = StarChallengeRules::kSweepBestFloor;

} // namespace

StarChallengeSweep::StarChallengeSweep(int bestFloor)
    : m_bestFloor(bestFloor), m_totals{{{"onhookAwardExp"_key, &Run::experience},
                                        {"onhookAwardMoney"_key, &Run::money},
                                        {"onhookAwardGold"_key, &Run::gold}}} {
    const bool allowed = bestFloor >= kBestFloorNeeded;
    // The floor shown is rounded down to a full ten: a difference of 37 reads as 30.
    addLine(allowed ? formatText("onhookToMax"_key, (bestFloor - kUnsweptFloors) / 10 * 10)
                    : text("onhookStartMin"_key),
            336);
    // Past the first floor a best floor high enough leaves the start live, to tell why it cannot sweep yet.
    startButton().setEnabled(allowed);
    float y = 290;
    for (Total& total : m_totals) {
        total.label = addLine("", y);
        y -= 25;
    }
    // An empty run adds nothing but writes the first texts, so the labels must all have been made
    // by now.
    addToTotals({});

    listen(notify::kUpdateSweepLeft, [this] { showRuns(battleController().sweep.starChallengeResults.size()); });
    listen(notify::kUpdateSweepRight, [this](const SweepResult& result) {
        addToTotals(result.run);
        // Once a result has come in, the button stays off for the rest of this dialog's life.
        startButton().setEnabled(false);
    });
}

void StarChallengeSweep::addToTotals(const Run& run) {
    for (Total& total : m_totals) {
        // A negative share counts as nothing: 120, -1 and 30 add up to 150. The sum is 64 bits
        // wide, as many 32-bit shares may go into it.
        total.sum += std::max(run.*total.share, 0);
        total.label->ChangeText(format("%s %d", text(total.name), total.sum));
    }
}

void StarChallengeSweep::onStart() {
    // The level alone is not enough, since a VIP status that has run out is refused too.
    if (std::cmp_less(playerState().vip.level, kVipLevelNeeded) || playerState().isVipOutOfTime())
        VIPTips::showVIPSpecifiedTip(kVipLevelNeeded, "VIP_NoPowerTip"_key);
    else if (battleController().starChallenge.isPastFirstFloor())
        globalUi().showSimpleTextToastByConfigTxt("onhookStartFirst"_key, kRed);
    else
        battleController().sweep.fulongSendSweep(m_bestFloor - kUnsweptFloors, isAutoSell());
}

std::optional<std::vector<std::string>> StarChallengeSweep::reportOf(int run) const {
    const auto& runs = battleController().sweep.starChallengeResults;
    if (!hasIndex(runs, run))
        return std::nullopt;
    const Run& result = runs[run];
    // Experience is listed even at 0, the others only when there is something to show. With all
    // four, the gold line opens the second column of the cell.
    std::vector<std::string> lines{"  " + labelled(text("Cmn_Exp"_key), result.experience)};
    if (result.money > 0)
        lines.push_back("  " + labelled(text("Cmn_Money"_key), result.money));
    if (result.itemId != protocol::kNoItem)
        lines.push_back("  " + counted(GamePlayNetController::getItemNameByID(result.itemId), 1));
    if (result.gold > 0)
        lines.push_back("  " + labelled(text("Cmn_Gold"_key), result.gold));
    return lines;
}

} // namespace game
