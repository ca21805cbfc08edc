/*
 * Builds the wheel and carries a spin from the press to the prize. doRotateDisk checks what the
 * player has, starts WheelSpin and sends the request; tickSpin then feeds it VIPController's
 * rotationResult and moves the light until it stops, when showResultTips names the prize.
 * WheelSpin decides which cell is lit and how fast, and this window draws that. A request that
 * fails to go out, a failure notice and a finished spin meet in endSpin. During a spin
 * canUpdateData on the shared controller is false, so a new way out of the window must set it
 * back, as onExit does.
 */
#include "screens/shop/wheel/VIPRotate.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Random.h"
#include "features/shop/VIPTips.h"
#include "features/social/AnnouncementController.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/images/Pictures.h"

#include <numbers>

namespace game {
namespace {

using protocol::WheelPrizeType;

constexpr Vec2 kCentre = kDesignSize.centre();
constexpr float kPrizeRadius = 140, kCellDegrees = 360.f / WheelSpin::kCells;
// From back to front: the light, the prizes, the buttons, and the labels on the round button.
constexpr int kPrizeZ = 500, kHighlightZ = 400, kButtonZ = 1000, kLabelZ = 1001, kFontSize = 18;
// Two rows of this width keep within the round button's rim; a longer text takes a smaller font.
constexpr float kLabelWidth = 90;
constexpr int kLabelRows = 2, kSmallestFontSize = 12;

VIPController& vip() {
    return VIPController::sharedVIPController();
}

/// In the largest font that keeps the words within the button's rows.
void fitOnButton(TextViewFT& label, const std::string& words) {
    // Tries 18, 16, 14 and 12 in turn. The floor of 12 ends the loop, so a text still too long
    // there keeps its extra rows. The rows can be counted only after the text is set in the new
    // size.
    for (int size = kFontSize;; size -= 2) {
        const bool resized = label.Prepare_FontSize(size) == 0;
        label.ChangeText(words, resized);
        if (label.GetRowCount() <= kLabelRows || size <= kSmallestFontSize)
            return;
    }
}

int vipLevel() {
    return static_cast<int>(playerState().vip.level);
}

} // namespace

// buildDisk comes before updateCostTips, which writes to the labels, and initRotateChosenPic
// before the first idle step, since showLight touches the highlight of every cell.
VIPRotate::VIPRotate()
    : Panel(TouchPriority::kWheel, TouchPriority::kWheelMenus), m_spin(engine::Random::between(0, 7)) {
    buildDisk();
    initRotateChosenPic();
    initAward();
    updateCostTips();
    schedule("idle", WheelSpin::kIdleInterval, [this](float) {
        m_spin.idleStep();
        showLight();
    });
}

// An item is judged by its id alone, whatever its count. Types not listed, Unset among them, give
// false.
bool VIPRotate::isShown(const VipAward& award) {
    switch (award.type) {
    case WheelPrizeType::Item: return award.itemId != protocol::kNoItem;
    case WheelPrizeType::Money:
    case WheelPrizeType::Gold:
    case WheelPrizeType::Prestige: return award.count >= 1;
    default: return false;
    }
}

// Angles run from the top, so x takes the sine and y the cosine. The added half cell centres a
// prize in its sector: with eight cells, cell 0 lies at 22.5 degrees, about (54, 129), and cell 2
// at 112.5 degrees, about (129, -54).
Vec2 VIPRotate::cellOffset(int cell) {
    const float radians = (kCellDegrees / 2 + kCellDegrees * cell) * std::numbers::pi_v<float> / 180;
    return {kPrizeRadius * std::sin(radians), kPrizeRadius * std::cos(radians)};
}

void VIPRotate::buildDisk() {
    m_disk = place(make<Node>(), kCentre);
    // One quarter picture, pinned by its bottom right corner to the centre and turned four ways,
    // makes the whole disk.
    for (const float degrees : {0.f, 90.f, 270.f, 180.f}) {
        const auto quarter = m_disk->addChild(ui::anchored(ui::sprite("vip_rotation_disk.png"), anchor::kBottomRight));
        quarter->setRotation(degrees);
    }
    const auto plate = place(ui::sprite("vip_rotation_close_back.png"), kCentre + Vec2(195, 195));
    addButton(
        ui::button("vip_rotation_close_button_normal.png", "vip_rotation_close_button_press.png", [this] { close(); }),
        plate->position());
    addButton(ui::button("vip_rotation_begin_button_normal.png", "vip_rotation_begin_button_press.png",
                         [this] { doRotateDisk(); }),
              kCentre);
    menu().setZOrder(kButtonZ);

    // The labels lie on the button, and say what a press costs.
    m_freeLabel = place(ui::centredCaption(" ", kFontSize, ui::kCream, kLabelWidth), kCentre, kLabelZ, 0);
    m_costLabel = place(ui::centredCaption(" ", kFontSize, ui::kCream, kLabelWidth), kCentre, kLabelZ, 1);
    m_costLabel->setVisible(false);
}

void VIPRotate::initRotateChosenPic() {
    for (int cell = 0; cell < WheelSpin::kCells; ++cell) {
        m_highlights[cell] = place(ui::sprite("vip_rotation_chosen.png"), kCentre + cellOffset(cell), kHighlightZ);
        // With eight cells, cell 0 is turned by 45 degrees and cell 7 by 0, so the unturned
        // picture belongs to the last cell, just left of the top.
        m_highlights[cell]->setRotation(static_cast<float>((cell + 1) % WheelSpin::kCells) * kCellDegrees);
        m_highlights[cell]->setVisible(false);
    }
}

void VIPRotate::initAward() {
    for (int cell = 0; cell < WheelSpin::kCells; ++cell) {
        const VipAward award = vip().getRotationAwardByIndex(cell);
        if (!isShown(award))
            return;
        m_prizes[cell] = place(createAwardIcons(award), kCentre + cellOffset(cell), kPrizeZ);
    }
}

// Expects an award that passed isShown: whatever is not Item, Money or Gold gets the prestige
// picture. An item's slot is given this window as its listener, which is how touches reach
// SlotNode_TouchBegin.
Ptr<Node> VIPRotate::createAwardIcons(const VipAward& award) {
    if (award.type == WheelPrizeType::Item) {
        auto slot = ImageResource::createNormalSlot(*this, TouchPriority::kWheelSlots);
        slot->UnLock(true);
        auto item = PropsAdapterFactory::createPropsAdapterById(award.itemId);
        item->setDataID(award.itemId);
        item->setCount(static_cast<uint32_t>(award.count));
        const auto node = PropsDataNodeFactory::createPropsDataNode(item);
        slot->BindDataNode(node);
        node->SetDataObject(item);
        node->Update_UI({.showFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount,
                         .updateFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount});
        return slot;
    }
    const char* picture = award.type == WheelPrizeType::Money  ? "main_money_icon.png"
                          : award.type == WheelPrizeType::Gold ? "main_gold_icon.png"
                                                               : "main_prestige_icon.png";
    auto icon = ui::sprite(picture);
    icon->place(
        CommonMethods::consistSpecifiedNumberSprite("ui_mainwindows_zhanli%d.png", static_cast<uint32_t>(award.count)),
        {icon->contentSize().width / 2 - 15, -5});
    return icon;
}

void VIPRotate::onEnter() {
    listenOnStage(notify::kUpdateVipRotationUsedTimes, [this] { updateCostTips(); });
    // A notice that comes while nothing spins is dropped, so endSpin does not run again for a spin
    // already over.
    listenOnStage(notify::kVipRotationFailed, [this] {
        if (!m_spin.isSpinning())
            return;
        m_spin.abandon();
        endSpin();
    });
}

// Repeats two steps of endSpin, for a window taken off the stage in mid spin by some way other
// than close(), which refuses then.
void VIPRotate::onExit() {
    vip().canUpdateData = true;
    vip().releaseHeldOpenBox();
}

void VIPRotate::close() {
    if (m_spin.isSpinning())
        return toast(text("VIP_Rotation_CantStop"_key), ToastKind::Failure);
    removeFromParent();
}

void VIPRotate::toast(std::string words, ToastKind kind) {
    MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(std::move(words), kind, *this);
}

// The price shows from 1 up, the free label otherwise. A cost of 250 reads as 100, but
// doRotateDisk still compares the player's gold with 250.
void VIPRotate::updateCostTips() {
    const int level = vipLevel();
    const int cost = vip().getRotationCost(level);
    m_costLabel->setVisible(cost >= 1);
    m_freeLabel->setVisible(cost < 1);
    if (cost >= 1)
        return fitOnButton(*m_costLabel, formatText("VIP_Rotation_Cost"_key, std::min(cost, kMostCostShown)));
    fitOnButton(*m_freeLabel, level != 0 && !VIPController::isVIPOutOfTime()
                                  ? formatText("VIP_Rotation_Free"_key, vip().getRotationFreeTimes(level))
                                  : text("VIP_Rotation_Free_Tip"_key));
}

void VIPRotate::showLight() {
    for (int cell = 0; cell < WheelSpin::kCells; ++cell)
        m_highlights[cell]->setVisible(cell == m_spin.litCell());
}

void VIPRotate::doRotateDisk() {
    const int level = vipLevel();
    if (level == 0 || VIPController::isVIPOutOfTime())
        return toast(formatText("VIP_NoPowerTip"_key, 1), ToastKind::Failure);
    const int cost = vip().getRotationCost(level);
    if (cost < 0)
        return;
    // The cast relies on the return above: a cost of -1 would turn into a huge unsigned price.
    if (playerState().getGold() < static_cast<uint32_t>(cost))
        return toast(text("Cmn_NotEnough_Gold"_key), ToastKind::Failure);
    if (PropsBag::sharedPropsBag().isBagFull())
        return toast(text("Cmn_BagFull"_key), ToastKind::Failure);
    if (m_spin.isSpinning())
        return;
    m_spin.start();
    showLight();
    // Cleared before the request goes out, so that tickSpin cannot take the previous spin's result
    // for this one.
    vip().rotationResult = -1;
    unschedule("idle");
    m_interval = m_spin.interval();
    schedule("spin", m_interval, [this](float) { tickSpin(); });
    // Set before the request, because a request that fails to go out runs endSpin at once, and
    // that sets it back to true.
    vip().canUpdateData = false;
    if (!VIPController::sendRotateRequest()) {
        m_spin.abandon();
        endSpin();
    }
}

void VIPRotate::tickSpin() {
    m_spin.tick(vip().rotationResult);
    showLight();
    if (m_spin.stage() == WheelSpin::Stage::Stopped) {
        showResultTips();
        return;
    }
    // The schedule runs at the period it was made with, so it is made anew when the spin changes
    // pace; m_interval remembers the period in use.
    if (m_spin.interval() != m_interval) {
        m_interval = m_spin.interval();
        schedule("spin", m_interval, [this](float) { tickSpin(); });
    }
}

void VIPRotate::showResultTips() {
    const VipAward award = vip().getRotationAwardByIndex(m_spin.target());
    // An award that isShown rejects is handled as Unset: it gives no toast, yet endSpin still
    // runs.
    switch (isShown(award) ? award.type : WheelPrizeType::Unset) {
    case WheelPrizeType::Prestige: toast(formatText("Cmn_Exploit_Add"_key, award.count), ToastKind::Success); break;
    case WheelPrizeType::Gold: toast(formatText("Cmn_Gold_Add"_key, award.count), ToastKind::Success); break;
    case WheelPrizeType::Money: toast(formatText("Cmn_Money_Add"_key, award.count), ToastKind::Success); break;
    case WheelPrizeType::Item: {
        const auto item = PropsAdapterFactory::createPropsAdapterById(award.itemId);
        item->setDataID(award.itemId);
        if (const std::string name = item->getName(); !name.empty())
            toast(formatText("Cmn_Item_Add"_key, name, award.count), ToastKind::Success);
        break;
    }
    default: break;
    }
    endSpin();
}

// Expects m_spin to be stopped or abandoned already, as its three callers see to. The cost is
// worked out again because the spin just made may have changed it.
void VIPRotate::endSpin() {
    unschedule("spin");
    vip().canUpdateData = true;
    updateCostTips();
    post(notify::kUpdateMoney);
    AnnouncementController::sharedAnnoucementController().showAnnouncement();
    vip().releaseHeldOpenBox();
}

// Details open when a prize is touched, and the handlers in the header close them once the finger
// moves or lifts. A slot with no item bound is not highlighted.
void VIPRotate::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    DataNode* item = slot.GetBindedDataNode();
    if (!item)
        return;
    slot.SwitchHighLight(true);
    item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(this));
    item->ShowDetailInfor();
}

} // namespace game
