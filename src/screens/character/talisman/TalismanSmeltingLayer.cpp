/*
 * Runs the smelting of talismans: paying for a smelt in gold or money, showing the results in six
 * slots and picking them up into the bag. Buttons and touches only send requests; the slots are
 * redrawn from TalismanBag when the replies for the smelting container arrive. A single talisman
 * is picked up by dragging it onto the bag icon or by a double tap, both through DoPickItem.
 * Picking up all takes two steps joined by m_pickedTypes: PickUpAll notes what lies in the slots,
 * and PlayPickUpAllAnimation later flies icons for those that have gone.
 */
#include "screens/character/talisman/TalismanSmeltingLayer.h"

#include "app/Notify.h"
#include "app/util/MathUtil.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"
#include "engine/particles/ParticleEmitter.h"
#include "features/character/GrowthReplyObjects.h"
#include "features/character/TalismanMoves.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "screens/character/talisman/TalismanSlot.h"
#include "screens/items/nodes/TalismanDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

using namespace action;
using protocol::TalismanContainer;
using protocol::TalismanOp;

constexpr float kTop = kDesignSize.height;
// Far to the right of the screen. The fire is parked here when no talisman is pressed, instead of
// being removed and created again.
constexpr Vec2 kParked{kDesignSize.width + 1000, 0};
// Fractions of the design size, counted from the bottom left. Slot 0 stands at 20% of the width
// and 77% of the height.
constexpr Vec2 kSlotPlaces[TalismanSmeltingLayer::kSlots] = {{0.20f, 0.77f}, {0.12f, 0.40f}, {0.30f, 0.25f},
                                                             {0.66f, 0.82f}, {0.82f, 0.55f}, {0.75f, 0.20f}};
// Both action sequences of a flight are built from this one length, which keeps them in step.
constexpr float kFlightStep = 0.6f;

TalismanBag& talismans() {
    return TalismanBag::GetInstance();
}

Ptr<TextViewFT> purseLabel(std::string_view words) {
    return ui::anchored(ui::caption(words, 22, ui::kGold), anchor::kLeft);
}

bool holdsTalisman(const SlotNode& slot) {
    const DataNode* item = slot.GetBindedDataNode();
    return item && item->HoldsItemOf<TalismanAdapter>();
}

} // namespace

TalismanSmeltingLayer::TalismanSmeltingLayer()
    : Panel(TouchPriority::kTalismanSmelting, TouchPriority::kTalismanSmelting - 1) {
    // With nothing noted yet, a successful PickAll reply finds no talisman to animate.
    m_pickedTypes.fill(kNoId);
    place(ui::sprite("texture/background/background_talisman_smelting.jpg"), kDesignSize.centre(), 0);
    BuildPurse();
    BuildMenu();
    m_fire = place(make<ParticleEmitter>(ui::picture("main_particle_fire.png"), ParticleSettings::flower(5, 5, 100)),
                   kParked, 10);
    place(make<ParticleEmitter>(ui::picture("main_particle_star.png"), ParticleSettings::flower(5, 5, 130)),
          kDesignSize.centre() + Vec2(-25, -5), 10);
    BuildSlots();
    m_flights = addChild(make<Node>(), 12, 12);
    // The first amounts are set without a blink, since nothing has changed from the player's view.
    SetGoldMoney(false);
    // Comes last because it also draws the slots once, which needs BuildSlots to have run.
    listenToReplies();
}

void TalismanSmeltingLayer::BuildPurse() {
    place(ui::sprite("main_gold_icon.png"), {30, kTop - 20}, 2);
    m_gold = place(purseLabel(""), {50, kTop - 20}, 3);
    place(ui::sprite("main_money_icon.png"), {215, kTop - 20}, 4);
    m_money = place(purseLabel(""), {235, kTop - 20}, 5);
}

void TalismanSmeltingLayer::BuildMenu() {
    addButton(ui::anchored(ui::button("main_back_0.png", [this] { close(); }), anchor::kTopRight),
              {kDesignSize.width, kTop});
    // The bag icon closes the layer when pressed and is also the target for dragged talismans, so
    // it is kept in a member. It has to be created before the hand button, which is placed above
    // it by its height.
    m_bagIcon = addButton(ui::anchored(ui::button("talisman_icon.png", [this] { close(); }), anchor::kBottomRight),
                          {kDesignSize.width, 0});
    auto hand = ui::button("talisman_auto_pick_hand.png", [this] { PickUpAll(); });
    hand->place(ui::anchored(ui::sprite("talisman_auto_pick_text.png"), anchor::kTop),
                {hand->contentSize().width / 2, 0});
    addButton(hand, {kDesignSize.width - 50, m_bagIcon->contentSize().height + 50});

    const auto smeltButton = [this](bool byGold, float x) {
        auto item = ui::standardButton(byGold ? text("Cmn_SmeltingByGold"_key, "Smelting G")
                                              : text("Cmn_SmeltingByMoney"_key, "Smelting M"),
                                       [this, byGold] { Smelt(byGold); });
        // Stands on the screen's lower edge, as its centre is at half its height. The button is
        // returned because the price is placed by its position and size.
        return addButton(item, {x, item->contentSize().height / 2});
    };
    const auto byMoney = smeltButton(false, kDesignSize.width / 2 - 80);
    const auto byGold = smeltButton(true, kDesignSize.width / 2 + 80);
    const auto price = [this](const Ptr<MenuItem>& button, std::string_view icon, const std::string& amount, int z) {
        // Puts the price 16 above the button's upper edge: a button 50 high has its centre at 25,
        // so the price is at 66. The icon ends and the amount begins at the button's centre line.
        const float y = button->position().y + button->contentSize().height / 2 + 16;
        place(ui::anchored(ui::sprite(icon), anchor::kRight), {button->position().x, y}, z);
        place(purseLabel(amount), {button->position().x, y}, z + 1);
    };
    price(byGold, "main_gold_icon.png", format("%d", CharmRules::kSmeltingGold), 6);
    price(byMoney, "main_money_icon.png", MathUtil::getNumWithSymbolWanLimit(CharmRules::kSmeltingMoney), 8);
}

void TalismanSmeltingLayer::BuildSlots() {
    m_slots = addChild(make<Node>(), 11, 11);
    for (int i = 0; i < kSlots; ++i) {
        // The index picks the slot's picture and is also its tag, which GetSlot uses without a
        // base because these slots have m_slots to themselves.
        auto slot = makeTalismanSlot(format("talisman_smelting_slot_%d.png", i), 0, i, touchPriority() - 2, *this);
        const Vec2 at{kSlotPlaces[i].x * kDesignSize.width, kSlotPlaces[i].y * kDesignSize.height};
        m_slots->place(slot, at, 0, i);
    }
}

void TalismanSmeltingLayer::listenToReplies() {
    listenOnStage(notify::kUpdateTalismanInfo, [this](const MsgRspObject_UPDATE_TALISMANINFO& reply) {
        // The talisman screen beneath listens to the same notices, so each side picks out its own
        // containers.
        if (reply.container == TalismanContainer::Smelting)
            UpdataAllSmelting();
    });
    listenOnStage(notify::kUpdateTalismanGridInfo, [this](const MsgRspObject_UPDATA_TALISMANGRIDINFO& reply) {
        if (reply.container == TalismanContainer::Smelting)
            UpdataItem(reply.index);
    });
    listenOnStage(notify::kTalismanOpResult, [this](const MsgRspObject_TALISMAN_OP_RESULT& reply) {
        // Only PickAll is animated. The slots must already have been redrawn when this runs,
        // because the animation tells by them which talismans have left.
        if (reply.succeeded() && reply.op == TalismanOp::PickAll)
            PlayPickUpAllAnimation();
    });
    listenOnStage(notify::kUpdateMoneyReply, [this](const Payload&) { SetGoldMoney(true); });
    UpdataAllSmelting();
}

// Gives null outside 0 to 5, so UpdataItem can take an index from a reply as it comes.
SlotNode* TalismanSmeltingLayer::GetSlot(int index) const {
    return index >= 0 && index < kSlots ? m_slots->childByTag<SlotNode>(index) : nullptr;
}

void TalismanSmeltingLayer::UpdataItem(int index) {
    SlotNode* slot = GetSlot(index);
    auto* item = slot ? dynamic_cast<TalismanDataNode*>(slot->GetBindedDataNode()) : nullptr;
    if (!item)
        return;
    // The slot's adapter stays and only its data is replaced, so an emptied grid becomes an
    // adapter without data, which holdsTalisman then reports as empty.
    item->GetDataObjectAs<TalismanAdapter>()->setDataInfor(talismans().GetSmeltingDataItemByIndex(index));
    item->Update_UI(m_define, true);
}

void TalismanSmeltingLayer::UpdataAllSmelting() {
    for (int i = 0; i < kSlots; ++i)
        UpdataItem(i);
}

void TalismanSmeltingLayer::SetGoldMoney(bool animate) {
    const std::string gold = format("%u", playerState().getGold());
    const std::string money = MathUtil::getNumWithSymbolWanLimit(playerState().getMoney());
    // Gold is written out in full, while money goes through the same shortening as the smelting
    // price, so the two can be compared at a glance.
    for (const auto& [label, words] : {std::pair{m_gold, gold}, std::pair{m_money, money}}) {
        if (animate)
            label->ChangeTextWithBlinkIfDiff(words, 0.6f, 2);
        else
            label->ChangeText(words);
    }
}

void TalismanSmeltingLayer::Smelt(bool byGold) {
    playerState().idle.noteInput();
    const TalismanOp op = byGold ? TalismanOp::SmeltByGold : TalismanOp::SmeltByMoney;
    // The rule gets the state of the slots and both amounts along with the operation, and a
    // refusal ends in a toast without a request. The amounts shown change later, when the money
    // reply arrives.
    if (const auto refusal = TalismanMoves::smeltingRefusal(op, talismans().isSmeltingFull(), playerState().getMoney(),
                                                            playerState().getGold())) {
        globalUi().showSimpleTextToastByConfigTxt(refusal->key, kRed, refusal->fallback);
        return;
    }
    NetHub::TalismanOP_OnRequest(op, -1, -1);
}

void TalismanSmeltingLayer::PickUpAll() {
    playerState().idle.noteInput();
    if (talismans().isSmeltingEmpty()) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_TalismanSmeltingEmpty"_key, kRed);
        return;
    }
    if (talismans().isBagFull()) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_BagFull"_key, kRed);
        return;
    }
    // Noted before the request, because the types can no longer be read once the server has
    // emptied the grids. Each slot is overwritten, with kNoId for an empty one, so nothing is left
    // from an earlier pick.
    for (int i = 0; i < kSlots; ++i) {
        TalismanAdapter grid;
        grid.setDataInfor(talismans().GetSmeltingDataItemByIndex(i));
        m_pickedTypes[i] = grid.isAnyDataAvailable() ? grid.getTypeID() : kNoId;
    }
    NetHub::TalismanOP_OnRequest(TalismanOp::PickAll, -1, -1);
}

// Shared by the drop on the bag icon and the double tap. An empty slot is ignored without a toast,
// and the target stays -1 as no bag grid is chosen here.
void TalismanSmeltingLayer::DoPickItem(const SlotNode& slot) {
    if (!holdsTalisman(slot))
        return;
    if (talismans().isBagFull()) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_BagFull"_key, kRed, "Bag Full");
        return;
    }
    NetHub::TalismanOP_OnRequest(TalismanOp::PickUp, slot.GetSlotIndex(), -1);
}

// Only the grids that the server has emptied fly; a talisman that found no room stays where it was.
void TalismanSmeltingLayer::PlayPickUpAllAnimation() {
    // The icon is anchored at its lower right corner, so its middle lies half a width to the left
    // and half a height up. An icon of 100 by 80 in the corner gives a point 50 from the right
    // edge and 40 from the bottom.
    const Vec2 target = m_bagIcon ? m_bagIcon->position() +
                                        Vec2(-m_bagIcon->contentSize().width / 2, m_bagIcon->contentSize().height / 2)
                                  : Vec2(kDesignSize.width - 90, 70);
    for (int i = 0; i < kSlots; ++i) {
        const SlotNode* slot = GetSlot(i);
        if (m_pickedTypes[i] == kNoId || holdsTalisman(*slot))
            continue;
        auto icon = Icons::createBigTalismanIconSpriteByID(m_pickedTypes[i]);
        if (!icon)
            continue;
        // The outer node moves while the icon inside it blinks and fades. The node waits 0.6 s,
        // flies 0.6 s and waits 0.6 s; the icon blinks, rests and fades over the same three steps.
        // After 1.8 s the node removes itself and the icon with it.
        auto flight = m_flights->place(make<Node>(), slot->position());
        flight->addChild(icon);
        flight->runAction(
            sequence({delay(kFlightStep), moveTo(kFlightStep, target), delay(kFlightStep), removeSelf()}));
        icon->runAction(sequence({blink(kFlightStep, 2), delay(kFlightStep), fadeOut(kFlightStep)}));
    }
}

// Slot touches.

void TalismanSmeltingLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    if (!holdsTalisman(slot))
        return;
    m_fire->setPosition(slot.position());
    slot.SwitchHighLight(true);
    slot.ResetZorderToTopInParent();
    DataNode* item = slot.GetBindedDataNode();
    item->SetDataDetailDefine(TalismanDataNodeFactory::createTalismanDefaultDetailDefine());
    item->ShowDetailInfor();
}

void TalismanSmeltingLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    DataNode* item = slot.DragDataNodeByTouch(touch);
    if (!item)
        return;
    // The bag icon grows while the talisman is over it, to show that a release here picks it up.
    if (holdsTalisman(slot))
        m_bagIcon->setScale(UIUtil::isNodeInNode(*item, *m_bagIcon) ? 1.2f : 1.f);
}

// Ends the effects of a touch, whichever way it finished. It also returns the bag icon to its
// normal size, and SlotNode_TouchEnded tests the overlap after that.
void TalismanSmeltingLayer::settle(SlotNode& slot) {
    m_fire->setPosition(kParked);
    slot.SwitchHighLight(false);
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
    m_bagIcon->setScale(1.f);
}

void TalismanSmeltingLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    settle(slot);
    // Tested while the node is still where the finger left it; resetting its position first would
    // make each drop miss the icon.
    if (const DataNode* item = slot.GetBindedDataNode(); item && UIUtil::isNodeInNode(*item, *m_bagIcon))
        DoPickItem(slot);
    slot.ResetDataNodeToOriginPosition();
}

// The node goes back to its slot at once, and the talisman disappears from it only when the reply
// redraws the grid.
void TalismanSmeltingLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    settle(slot);
    slot.ResetDataNodeToOriginPosition();
    DoPickItem(slot);
}

// A cancelled touch never picks up, even if the talisman was over the bag icon.
void TalismanSmeltingLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    settle(slot);
    slot.ResetDataNodeToOriginPosition();
}

} // namespace game
