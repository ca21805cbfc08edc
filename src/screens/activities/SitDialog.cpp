/*
 * Builds the popup in one of two forms: seated, with a running total of experience and a button to
 * stand up, or offline, with a fixed amount and an OK. It hangs under a global node by a fixed
 * tag, through which `show` avoids a second copy and `hide` finds it.
 */
#include "screens/activities/SitDialog.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/CityMessages.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"

namespace game {

namespace {

constexpr int kTag = -19998, kFontSize = 18;
constexpr Vec2 kCentre = kDesignSize.centre();

std::string amountText(TextKey key, uint32_t experience) {
    return labelled(text(key), experience);
}

} // namespace

void SitDialog::show(const Payload* payload) {
    Node& holder = globalUi().getGlobalSitDialogNode();
    // A null payload, or one of another type, gives the seated form with 0 experience.
    const auto* gathered = dynamic_cast<const NotifySitObject*>(payload);
    // While the popup is up, a further call does nothing and its payload is dropped; the amount
    // shown changes through `kUpdateSitDialog` instead.
    if (!holder.childByTag(kTag))
        holder.addChild(make<SitDialog>(gathered ? gathered->experience : 0, gathered && gathered->offline), 0, kTag);
}

void SitDialog::hide() {
    globalUi().getGlobalSitDialogNode().removeChildByTag(kTag);
}

SitDialog::SitDialog(uint32_t experience, bool offline)
    : Panel(TouchPriority::kRestingBox, TouchPriority::kRestingBox - 1) {
    place(ui::sprite("texture/other/ui_shijieboss_dikuang.png"), kCentre)->setScale(0.8f);
    if (!offline) {
        buildSeated(experience);
        return;
    }
    place(ui::caption(amountText("sitOffLineExp"_key, experience), kFontSize), kCentre + Vec2(0, 10));
    addButton(text("Cmn_OK"_key, "enter"), kCentre - Vec2(0, 30), [this] { close(); });
}

void SitDialog::buildSeated(uint32_t experience) {
    place(ui::caption(text("sitDialogSit"_key), kFontSize), kCentre + Vec2(0, 25));
    const auto amount = place(ui::caption(amountText("Cmn_Obain_Exp"_key, experience), kFontSize), kCentre);
    // The notification carries the total so far, not an increase, so the caption is replaced and
    // nothing is summed here. The offline form does not listen.
    listen(notify::kUpdateSitDialog,
           [amount](const IntPayload& total) { amount->ChangeText(amountText("Cmn_Obain_Exp"_key, total.value)); });
    addButton(text("Cmn_CANCEL"_key, "cancel"), kCentre - Vec2(0, 40), [this] { standUp(); });
}

// It closes without a connection too, so that the player is never kept seated by a server that has gone.
void SitDialog::standUp() {
    NetHub::Sit_OnRequest(protocol::SitKind::StandUp);
    close();
}

// The end of the popup counts as input by the player, except while the sweep dialog is open.
void SitDialog::onExit() {
    if (!battleController().sweep.dialogOpen)
        playerState().idle.noteInput();
}

} // namespace game
