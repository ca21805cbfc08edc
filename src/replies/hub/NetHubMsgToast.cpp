/*
 * Puts the outcome of a request on screen as toasts, green for success and red for failure, and
 * turns a reward into a series of lines. The lines are gathered first and then queued in the same
 * order.
 */
#include "replies/hub/NetHubMsgToast.h"

#include "app/text/Text.h"
#include "data/player/GamePlayNetController.h"
#include "ui/GlobalUIController.h"
#include "ui/toasts/Toast.h"

namespace game::NetHubMsgToast {

void showRewards(const protocol::SCommunityHortationCue& cue) {
    std::vector<std::string> lines;
    for (const auto& [key, amount] : {std::pair{"Cmn_Money_Add"_key, cue.money},
                                      {"Cmn_Gold_Add"_key, cue.gold},
                                      {"Cmn_Exploit_Add"_key, cue.exploit},
                                      {"Cmn_Exp_Add"_key, cue.experience},
                                      {"Cmn_Vim_Add"_key, cue.vim}})
        if (amount != 0)
            lines.push_back(formatText(key, amount));
    // Ids and counts belong together by index, and a slot needs both. A cue with 50 money, no gold
    // and two of one item gives two lines, the money first.
    for (size_t i = 0; i < cue.itemIds.size(); ++i)
        if (cue.itemIds[i] != protocol::kNoItem && cue.itemCounts[i] != 0)
            lines.push_back(formatText("Cmn_Item_Add"_key, GamePlayNetController::getItemNameByID(cue.itemIds[i]),
                                       cue.itemCounts[i]));

    for (std::string& line : lines) {
        // Lines queued before this one are still shown.
        if (line.empty())
            return;
        MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(
            std::move(line), ToastKind::Success, globalUi().getGlobalToastNode());
    }
}

void showSuccess(TextKey key, std::string_view fallback) {
    globalUi().showSimpleTextToastByConfigTxt(key, kGreen, fallback);
}

void showFailure(TextKey key, std::string_view fallback) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed, fallback);
}

} // namespace game::NetHubMsgToast
