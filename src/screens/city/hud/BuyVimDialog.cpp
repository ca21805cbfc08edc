/*
 * Sells vim in a dialog that stays open from one purchase to the next. Pressing Buy checks the
 * player's state again and sends the request, and the button is then held until an answer comes.
 * The offer inside the dialog listens for that answer: it releases the button, then shows the new
 * price and count, or closes the dialog when no purchase is left.
 */
#include "screens/city/hud/BuyVimDialog.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "protocol/community/BagMessages.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/dialogs/DialogUtil.h"

namespace game {

namespace {

constexpr int kDialogId = -19999;

bool isSoldOut() {
    return playerState().getRemainVimBuyCount() <= 0;
}

bool isVimFull() {
    return playerState().getVim() >= static_cast<uint32_t>(PropsMedicAdapter::get_vim_max_limit());
}

void refuse(TextKey reason) {
    globalUi().showSimpleTextToastByConfigTxt(reason, kRed);
}

/// Whether the purchase went out.
bool buy() {
    // Repeated at each press, because gold, vim and the count can change while the dialog is open.
    // The first check that fails gives the toast, and nothing is sent.
    if (isSoldOut())
        refuse("Vim_BuyResponseFail1"_key);
    else if (playerState().getGold() < static_cast<uint32_t>(PropsMedicAdapter::get_vim_buy_price().gold))
        refuse("Cmn_NotEnough_Gold"_key);
    else if (isVimFull())
        refuse("Vim_BuyResponseFail3"_key);
    else
        return NetHub::ItemTrade_OnRequest(protocol::TradeOp::BuyVim, -1, -1, -1, -1, -1) == 0;
    return false;
}

// Null when the dialog has no such button, which both callers test for.
MenuItem* buyButton(const DialogLayer& dialog) {
    return dialog.GetMenu().childByTag<MenuItem>(static_cast<int>(DialogButton::Ok));
}

// Reached from the trade result and also handed to awaitReply() as its callback, so the button
// does not depend on the result alone to come back.
void releaseBuy(DialogLayer& dialog) {
    ui::replyCame(dialog);
    if (MenuItem* button = buyButton(dialog))
        button->setEnabled(true);
}

/// Buy holds until the purchase is answered, so that a double click buys once and the next press meets the new price.
void holdBuy(DialogLayer& dialog) {
    if (MenuItem* button = buyButton(dialog))
        button->setEnabled(false);
    ui::awaitReply(dialog, [&dialog] { releaseBuy(dialog); });
}

/// The price and the purchases left, in two lines around its origin.
class VimOffer final : public Node {
public:
    explicit VimOffer(Node& container) {
        write();
        listen(notify::kItemTradeResult, [this, &container](const MsgRspObject_ITEM_TRADE_RESULT& trade) {
            // Other trades are announced under the same name and must not release this button.
            if (trade.op != protocol::TradeOp::BuyVim)
                return;
            // Looked up afresh, as the dialog may be gone by the time the answer comes. The
            // release comes before the test for success, so that a failed purchase can be tried
            // again.
            if (auto* dialog = container.childByTag<DialogLayer>(kDialogId))
                releaseBuy(*dialog);
            if (!trade.succeeded())
                return;
            // Nothing may touch this offer after the removal, since it belongs to the dialog that
            // goes.
            if (isSoldOut())
                container.removeChildByTag(kDialogId);
            else
                write();
        });
    }

private:
    // Also called after each purchase, so the old lines are removed first.
    void write() {
        constexpr int kSize = 22;
        const auto offer = PropsMedicAdapter::get_vim_buy_price();
        removeAllChildren();
        addLine(20, {ui::label(text("Cmn_CostConfirm"_key, "CostConfirm"), kSize, ui::kInk),
                     ui::caption(std::to_string(offer.gold) + text("Cmn_Gold"_key, "Gold"), kSize, ui::kGold),
                     ui::label(text("Cmn_Restore"_key, "Restore"), kSize, ui::kInk),
                     ui::caption(std::to_string(offer.vim), kSize, kRed),
                     ui::caption(text("Cmn_Vim"_key, "Vim"), kSize, kRed)});
        addLine(-10, {ui::label(text("Vim_RemainBuyCount"_key, "RemainBuyCount"), kSize, ui::kInk),
                      ui::caption(std::to_string(playerState().getRemainVimBuyCount()), kSize, kYellow)});
    }

    void addLine(float y, std::initializer_list<Ptr<TextViewFT>> words) {
        constexpr float kSpace = 5;
        const auto line = addChild(make<Node>());
        float x = 0;
        for (const auto& word : words)
            x += line->place(ui::anchored(word, anchor::kLeft), {x, 0})->contentSize().width + kSpace;
        // x ends one space too far, and that space is taken off before centring. Words 40 and 60
        // wide bring x to 110; the line is 105 wide and starts at -52.5.
        line->setPosition({-(x - kSpace) / 2, y});
    }
};

} // namespace

void openBuyvimDialog(Node& container) {
    // Sold out and full are refused before a dialog appears, while a lack of gold is reported only
    // when Buy is pressed.
    if (isSoldOut())
        return refuse("Vim_BuyResponseFail1"_key);
    if (isVimFull())
        return refuse("Vim_BuyResponseFail3"_key);
    // The tag keeps it to one dialog for each container.
    if (container.childByTag(kDialogId))
        return;
    const auto pressed = [](DialogLayer& dialog, DialogButton button) {
        if (button != DialogButton::Ok)
            return DialogReply::Close;
        if (buy())
            holdBuy(dialog);
        // The dialog also stays open after a refusal; any button but Ok closes it.
        return DialogReply::KeepOpen;
    };
    DialogUtil::ShowDialogOKCancelWithCaptions(kDialogId, make<VimOffer>(container), container, pressed,
                                               text("Cmn_Buy"_key, "Buy"), text("Cmn_CANCEL"_key, "Cancel"),
                                               {430, 200});
}

} // namespace game
