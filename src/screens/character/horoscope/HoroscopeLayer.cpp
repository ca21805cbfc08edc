/*
 * Runs the horoscope screen, where items are dragged or double-tapped between a bag grid and the
 * slots of the character panel. A touch ends in drop(), equipFromBag() or takeOff(), which check
 * the move and send a request by slot index. Bag contents are drawn from the shared HoroscopeBag,
 * mostly when a reply arrives, not when the request goes. A swallow needs a confirmation first, so
 * its kind and indexes wait in members until the dialog is answered. Guide steps travel as
 * notifications that this layer both posts and hears, with the worship step coming before the
 * equip step.
 */
#include "screens/character/horoscope/HoroscopeLayer.h"

#include "app/Notify.h"
#include "data/items/HoroscopeBag.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/character/GrowthReplyObjects.h"
#include "features/character/HoroscopeRules.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "screens/character/growth/GrowthGuide.h"
#include "screens/character/horoscope/HoroscopeSlots.h"
#include "screens/character/horoscope/HoroscopeWorshipLayer.h"
#include "screens/items/nodes/HoroscopeDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

using namespace HoroscopeSlots;
using protocol::HoroscopeOp;

constexpr int kGrids = HoroscopeBag::kGridCount;
constexpr Size kScreen = kDesignSize;
constexpr Size kDialogSize{400, 200};
constexpr int kDialogFontSize = 22;

// The worship button carries its tag so that the guide can find it in the menu later, long after
// the constructor has dropped its pointer.
constexpr int kEquipGuideTag = 11, kWorshipButton = 2;

bool isDone(GuidedOperation operation) {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(operation);
}

HoroscopeBag& horoscopes() {
    return HoroscopeBag::sharedHoroscopeBag();
}

/// The word also follows numbers elsewhere, so it may begin with a space.
std::string withoutLeadingSpaces(const std::string& words) {
    // An empty or all-space string gives npos, and substr(npos) would throw, so that case returns
    // an empty string. " Jue" becomes "Jue", while spaces after the first letter stay.
    const size_t first = words.find_first_not_of(' ');
    return first == std::string::npos ? "" : words.substr(first);
}

Ptr<TextViewFT> dialogText(std::string_view words, Color color) {
    return ui::caption(words, kDialogFontSize, color);
}

} // namespace

// The bag slots and the panel must exist before the screen is entered, because
// onEnterTransitionFinished() fills both without checking for them.
HoroscopeLayer::HoroscopeLayer() : Panel(TouchPriority::kHoroscope, TouchPriority::kHoroscope - 1) {
    // These empty containers hold what comes and goes later. Each is given one constant as both
    // z-order and tag, so childByTag() finds it and its place in the stack is fixed.
    addChild(make<Node>(), kBackground, kBackground);
    addChild(make<Node>(), kDialogs, kDialogs);
    addChild(make<Node>(), kGuide, kGuide);

    Node& background = *childByTag(kBackground);
    background.addChild(ImageResource::createDefaultBGNode());
    const Vec2 bagCentre{kScreen.width - 215, 215};
    background.place(ui::background(16, {400, 400}), bagCentre);
    background.place(ui::sprite("texture/background/background_hua_wen_1.jpg"), bagCentre);

    m_panel = make<CharacterModeHoroscopeLayer>(TouchPriority::kHoroscope - 1, Size{360, 400});
    m_panel->SetHoroscopeUpdateDefine(m_define);
    m_panel->SetModeHoroscopeListener(this);
    m_panel->SetModeListener(this);
    // Adding half the panel's size to the margin leaves its lower left corner at 15, 15. A content
    // size of 360 by 400 puts the centre at 195, 215.
    place(m_panel, Vec2{15, 15} + m_panel->contentSize().centre(), kPanel, kPanel);

    const auto title = place(ui::sprite("main_button_5_normal.png"), {100, kScreen.height - 30}, kTitle, kTitle);
    ui::addCaption(*title, withoutLeadingSpaces(text("Cmn_XianJue"_key, "Xian Jue")), 24, ui::kCream);

    addCloseButton(kDesignSize.at(anchor::kTopRight))->setAnchorPoint(anchor::kTopRight);
    addButton(text("Cmn_Compose_Auto"_key, "Auto Compose"), {500, 35}, [this] { ShowDialog_ComposeAll(); });
    addButton(text("Cmn_Worship"_key, "Worship"), {680, 35}, [this] { menu_worship(); })->setTag(kWorshipButton);

    buildBag();
    listenToReplies();
    listenToGuides();
}

// Slots fill rows of four from the top left, and integer division picks the row. Grid 6 is column
// 2 of row 1, so it lies 186 right of and 88 below grid 0. The grid number doubles as the child's
// tag, which is how bagSlot() looks it up.
void HoroscopeLayer::buildBag() {
    m_bag = addChild(make<Node>(), kBag, kBag);
    for (int grid = 0; grid < kGrids; ++grid)
        m_bag->place(HoroscopeSlots::create(grid, *this, TouchPriority::kHoroscope - 2),
                     {kScreen.width - 355 + 93.f * (grid % 4), 375 - 88.f * (grid / 4)}, 0, grid);
}

// Gives null for an index outside the bag, so indexes taken from replies can be passed in
// unchecked. Loops from 0 to kGrids - 1 rely on each slot existing and skip the null test.
SlotNode* HoroscopeLayer::bagSlot(int grid) const {
    return grid >= 0 && grid < kGrids ? m_bag->childByTag<SlotNode>(grid) : nullptr;
}

// Replies are where the bag display catches up with the data. Handlers that can change what is
// wearable also post the equip guide again, since its pointer may now need another grid or have
// nothing to point at.
void HoroscopeLayer::listenToReplies() {
    // The bag grid of a reply about one grid, or all of them when it was refused.
    const auto redrawOne = [this](int grid, bool succeeded) {
        // drop() may have hidden the dragged item before sending. A refusal therefore repaints
        // every grid from the bag's data instead of relying on the index in the reply.
        if (succeeded)
            UpdataBagItem(grid);
        else
            UpdataBagAll();
    };
    listenOnStage(notify::kHoroscopePickUp, [this, redrawOne](const MsgRspObject_HOROSCOPE_PICKUP& reply) {
        redrawOne(reply.bagIndex, reply.succeeded());
        postEquipGuide(false);
    });
    listenOnStage(notify::kHoroscopePickAll, [this](const MsgRspObject_HOROSCOPE_PICKALL& reply) {
        // A pick-all reply of another kind leaves the bag's grids as they are drawn.
        if (reply.succeeded() && reply.kind == protocol::HoroscopePickAllReply::Kind::Bag)
            UpdataBagAll();
        postEquipGuide(false);
    });
    listenOnStage(notify::kHoroscopeMove, [this](const MsgRspObject_HOROSCOPE_MOVE& reply) {
        if (reply.succeeded()) {
            // Both indexes are bag grids here, and both need drawing: the source may have been
            // emptied and the destination filled or changed.
            UpdataBagItem(reply.first);
            UpdataBagItem(reply.second);
        } else {
            UpdataBagAll();
        }
        postEquipGuide(false);
    });
    listenOnStage(notify::kHoroscopeOpenBagGrid, [this](const MsgRspObject& reply) {
        if (reply.succeeded())
            UpdataBagAll();
        // The highlights go out on refusal too, so no grid stays lit after an unlocking attempt.
        switchBagHighlights(false);
    });
    listenOnStage(notify::kHoroscopeComposeAll, [this](const MsgRspObject& reply) {
        if (reply.succeeded())
            UpdataBagAll();
        postEquipGuide(false);
    });
    // Between a slot and the bag, the bag's grid is the second.
    for (const notify::Name name : {notify::kHoroscopeEquipOn, notify::kHoroscopePetEquipOn})
        listenOnStage(name, [this, redrawOne](const MsgRspObject_HOROSCOPE_MOVE& reply) {
            redrawOne(reply.second, reply.succeeded());
            // Only an accepted equip finishes the guide. A refused one leaves the step open, to be
            // posted again by a later event.
            if (reply.succeeded())
                postEquipGuide(true);
        });
    for (const notify::Name name : {notify::kHoroscopeEquipOff, notify::kHoroscopePetEquipOff})
        listenOnStage(name, [redrawOne](const MsgRspObject_HOROSCOPE_MOVE& reply) {
            // Taking something off redraws its bag grid but posts no guide step, unlike the other
            // bag replies.
            redrawOne(reply.second, reply.succeeded());
        });
}

void HoroscopeLayer::listenToGuides() {
    // A value of 1 means the step is done and gets saved. Other values draw the pointer at the
    // worship button. Both guides share the kGuide container and empty it first, so a later step
    // replaces the pointer of an earlier one.
    listenOnStage(notify::kGuideHoroscopeWorship, [this](const NotifyGuideOperateObject& step) {
        Node& guides = *childByTag(kGuide);
        stepOperationGuide(guides, GuidedOperation::HoroscopeWorship, step.value == 1,
                           *menu().childByTag(kWorshipButton), 0, GuidePointer::TouchRight);
    });
    listenOnStage(notify::kGuideHoroscopeEquip, [this](const NotifyGuideOperateObject& step) {
        childByTag(kGuide)->removeAllChildren();
        if (step.value == 1)
            GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::HoroscopeEquip, true);
        else
            guideEquip();
    });
}

/// From the first horoscope in the bag that the character shown may wear, to its first free slot.
void HoroscopeLayer::guideEquip() {
    // Without a free unlocked slot there is nowhere to drag to, so no pointer is drawn. The
    // listener has already removed the old one.
    const SlotNode* into = m_panel->GetFirstEmptyAndUnlockedSlot();
    if (!into)
        return;
    for (int grid = 0; grid < kGrids; ++grid) {
        const SlotNode& slot = *bagSlot(grid);
        const HoroscopeAdapter* horoscope = horoscopeIn(slot);
        // An empty slot gives a null pointer, and dynamic_cast of null is null, so this test also
        // keeps the calls after it from going through null. Types the character already wears are
        // passed over, because mayWear() would refuse them.
        if (slot.IsLocked() || !dynamic_cast<const HoroscopeNormalAdapter*>(horoscope) ||
            !horoscope->isAnyDataAvailable() || m_panel->IsEquipedHoroscopeSameType(horoscope))
            continue;
        const GuideMaker::Marks::Drag hand{UIUtil::getNodePositionInWorld(slot), UIUtil::getNodePositionInWorld(*into)};
        // Returning here stops at the lowest matching grid, so one pointer is drawn even when
        // several items would fit.
        return GuideMaker::MakeGuideByTargetNode(*childByTag(kGuide), slot, kEquipGuideTag,
                                                 {.pointer = GuidePointer::TouchRight, .hand = hand});
    }
}

// Posts 1 for a finished step and 0 for a pending one. Once the operation counts as done nothing
// is posted, so callers can call this after any bag change without checking first.
void HoroscopeLayer::postEquipGuide(bool done) {
    if (!isDone(GuidedOperation::HoroscopeEquip))
        post(notify::kGuideHoroscopeEquip,
             NotifyGuideOperateObject(static_cast<int>(GuidedOperation::HoroscopeEquip), done ? 1 : 0));
}

// The equip guide has to wait until worship is done. Posting both would make the second wipe the
// first one's pointer from the shared container.
void HoroscopeLayer::postGuidesAfterEntering() {
    if (!isDone(GuidedOperation::HoroscopeWorship))
        post(notify::kGuideHoroscopeWorship,
             NotifyGuideOperateObject(static_cast<int>(GuidedOperation::HoroscopeWorship)));
    else
        postEquipGuide(false);
}

// The order matters: guideEquip() reads the panel's free slots and the items drawn in the bag, so
// both must be filled before a guide step is posted.
void HoroscopeLayer::onEnterTransitionFinished() {
    Panel::onEnterTransitionFinished();
    m_panel->ReloadCharacterList();
    UpdataBagAll();
    postGuidesAfterEntering();
}

void HoroscopeLayer::close() {
    playerState().idle.noteInput();
    Director::instance().SafePopScene();
}

// Drawing the bag.

void HoroscopeLayer::UpdataBagItem(int grid) {
    // An index outside the bag is ignored, which covers replies whose grid does not belong to it.
    if (SlotNode* slot = bagSlot(grid))
        HoroscopeSlots::draw(*slot, horoscopes().getBagDataItemByIndex(grid), m_define);
}

void HoroscopeLayer::UpdataBagAll() {
    for (int grid = 0; grid < kGrids; ++grid)
        UpdataBagItem(grid);
}

// Sets the highlight of every bag slot as it tests them: overlapped unlocked slots light up and
// the others go dark. An item lying over grids 2 and 3 lights both, but grid 3 is returned, as the
// highest index wins. Null means that no unlocked slot is touched.
SlotNode* HoroscopeLayer::CheckCollideInBag(const Node& node) const {
    SlotNode* last = nullptr;
    for (int grid = 0; grid < kGrids; ++grid) {
        SlotNode* slot = bagSlot(grid);
        const bool over = !slot->IsLocked() && slot->IsCollidedWithMe(node);
        slot->SwitchHighLight(over);
        if (over)
            last = slot;
    }
    return last;
}

void HoroscopeLayer::switchBagHighlights(bool on) {
    for (int grid = 0; grid < kGrids; ++grid)
        bagSlot(grid)->SwitchHighLight(on);
}

// Moves.

void HoroscopeLayer::drop(MoveKind kind, SlotNode& from, SlotNode& to) {
    // Decides what a release over another slot does. Refusals and swallows leave through the
    // switch, so only a move to an empty slot reaches the lines below it.
    const auto lightsOff = [&] {
        from.SwitchHighLight(false);
        to.SwitchHighLight(false);
    };
    // An item let go over its own slot counts as colliding with it, so this is the ordinary end of
    // a tap or a short drag.
    if (&from == &to)
        return lightsOff();
    const HoroscopeAdapter* dragged = horoscopeIn(from);
    const HoroscopeAdapter* target = horoscopeIn(to);
    switch (HoroscopeAdapter::check_move(dragged, target)) {
    case CharmMove::Invalid:
    case CharmMove::TargetIsPieces: return lightsOff();
    case CharmMove::TargetIsExperience: lightsOff(); return refuse("XianJue_YiDongTunShiResult4"_key);
    case CharmMove::TargetAtFullLevel: lightsOff(); return refuse("XianJue_YiDongTunShiResult2"_key);
    case CharmMove::Swallow:
        // The answer comes after this call has returned, so the move is kept as indexes. The kind
        // is needed to tell whether each index means a bag grid or a panel slot.
        m_swallowKind = kind;
        m_swallowFrom = from.GetSlotIndex();
        m_swallowTo = to.GetSlotIndex();
        return ShowDialog_Swallow(from, to);
    case CharmMove::ToEmptyGrid: break;
    }
    lightsOff();
    // Items already worn are not checked again when they change slots. A swallow into a worn item
    // has returned above, so the same-type rule does not block it.
    if (kind == MoveKind::BagToEquip && !mayWear(*dragged))
        return;
    // Hidden before the request goes, because dropAt() then moves the item back to its origin,
    // where it would otherwise show until the reply redraws the bag.
    from.SetDataNodeVisible(false);
    send(kind, from.GetSlotIndex(), to.GetSlotIndex());
}

// Tells the player why when the answer is no, so callers just stop on false. Experience horoscopes
// are turned away first, then a type the shown character already has on.
bool HoroscopeLayer::mayWear(const HoroscopeAdapter& horoscope) const {
    if (dynamic_cast<const HoroscopeExpAdapter*>(&horoscope)) {
        refuse("XianJue_YiDongTunShiResult5"_key);
        return false;
    }
    if (m_panel->IsEquipedHoroscopeSameType(&horoscope)) {
        refuse("XianJue_YiDongTunShiResult3"_key);
        return false;
    }
    return true;
}

/// The character is the one shown when the request goes.
void HoroscopeLayer::send(MoveKind kind, int from, int to) {
    // List index 0 uses the plain operations with a character id of 0. Other indexes use the Pet
    // operations with the id from the panel. Moves inside the bag belong to no character and pass
    // 0 either way.
    const bool pet = m_panel->GetCharacterListIndex() != 0;
    const int dbId = pet ? m_panel->GetDBID() : 0;
    switch (kind) {
    case MoveKind::BagToBag: NetHub::Horoscope_OnRequest(HoroscopeOp::MoveInBag, from, to, 0); return;
    case MoveKind::BagToEquip:
        NetHub::Horoscope_OnRequest(pet ? HoroscopeOp::PetEquipOn : HoroscopeOp::EquipOn, from, to, dbId);
        return;
    case MoveKind::EquipToBag:
        NetHub::Horoscope_OnRequest(pet ? HoroscopeOp::PetEquipOff : HoroscopeOp::EquipOff, from, to, dbId);
        return;
    case MoveKind::EquipToEquip:
        NetHub::Horoscope_OnRequest(pet ? HoroscopeOp::PetMoveEquipped : HoroscopeOp::MoveEquipped, from, to, dbId);
        return;
    case MoveKind::None: return;
    }
}

// The slot must hold a horoscope, since its content is dereferenced without a test;
// SlotNode_TouchDouble() checks that. The target is empty by construction, so check_move() and the
// swallow dialog are not needed.
void HoroscopeLayer::equipFromBag(SlotNode& from) {
    const SlotNode* into = m_panel->GetFirstEmptyAndUnlockedSlot();
    if (!into)
        return refuse("XianJue_YiDongTunShiResult6"_key);
    if (mayWear(*horoscopeIn(from)))
        send(MoveKind::BagToEquip, from.GetSlotIndex(), into->GetSlotIndex());
}

// Uses the lowest unlocked grid that shows no horoscope. A full bag is refused beforehand with its
// own message, and if the loop finds no grid, nothing is sent.
void HoroscopeLayer::takeOff(SlotNode& from) {
    if (horoscopes().isBagFull())
        return refuse("Cmn_BagFull"_key);
    for (int grid = 0; grid < kGrids; ++grid)
        if (const SlotNode* slot = bagSlot(grid); !slot->IsLocked() && !holdsHoroscope(*slot))
            return send(MoveKind::EquipToBag, from.GetSlotIndex(), grid);
}

// Dialogs.

void HoroscopeLayer::ShowDialog_Swallow(SlotNode& from, SlotNode& to) {
    const HoroscopeAdapter* eaten = horoscopeIn(from);
    const HoroscopeAdapter* eater = horoscopeIn(to);
    // The dialog's sentence is built from both names, so it is not opened when an item or its name
    // is missing.
    if (!eaten || !eater || eaten->getName().empty() || eater->getName().empty())
        return;
    auto content = make<Node>();
    // The item dropped onto is named first, because it is the one that swallows: the sentence runs
    // eater, verb, eaten.
    const auto first = dialogText(eater->getName(), eater->getQualityLevelColor());
    // The words between the names, and the preview below, in ink: white would fade on the dialog's light paper.
    const auto will = dialogText(text("Cmn_WillSwallow"_key, " will swallow "), ui::kInk);
    const auto second = dialogText(eaten->getName(), eaten->getQualityLevelColor());
    const float width = first->contentSize().width + will->contentSize().width + second->contentSize().width;
    const float height = second->contentSize().height;
    content->setContentSize({width, 2 * height});
    // The row starts half its width left of the origin, which centres the three pieces however
    // long the names are. The preview hangs below the origin with a gap of 5.
    ui::placeInRow(*content, {-width / 2, height / 2}, 0, {first, will, second});

    const int64_t gain = HoroscopeRules::swallowGain(*eaten);
    const std::optional<int> level = HoroscopeRules::swallowLevel(*eater, gain);
    // The level is named only when swallowLevel() returns one; otherwise the text gives the
    // experience alone.
    const std::string preview =
        level ? formatText("Cmn_SwallowGetExpLevelup"_key, gain, *level) : formatText("Cmn_SwallowGetExp"_key, gain);
    const auto line = dialogText(preview, ui::kInk);
    content->place(line, {0, -line->contentSize().height / 2 - 5});
    // Two long names would run over the dialog's edges.
    if (const float room = kDialogSize.width - 40; width > room)
        content->setScale(room / width);

    DialogUtil::ShowDialogOKCancel(
        kSwallowDialog, content, *childByTag(kDialogs),
        [this](DialogLayer&, DialogButton button) {
            // Buttons other than OK are passed on as well, because the two slots have to lose
            // their highlight on a refusal too.
            answerSwallow(button == DialogButton::Ok);
            return DialogReply::Close;
        },
        kDialogSize);
}

// Looks the slots up again from the stored indexes. The switch only turns off lights, in the bag
// or on the panel as the kind says, and the request follows at the end if it was confirmed.
void HoroscopeLayer::answerSwallow(bool confirmed) {
    const int from = m_swallowFrom, to = m_swallowTo;
    switch (m_swallowKind) {
    case MoveKind::BagToBag:
        if (SlotNode* slot = bagSlot(from))
            slot->SwitchHighLight(false);
        if (SlotNode* slot = bagSlot(to))
            slot->SwitchHighLight(false);
        break;
    case MoveKind::BagToEquip:
        if (SlotNode* slot = bagSlot(from))
            slot->SwitchHighLight(false);
        m_panel->SwitchSlotHighlight(false, to);
        break;
    case MoveKind::EquipToBag:
        m_panel->SwitchSlotHighlight(false, from);
        if (SlotNode* slot = bagSlot(to))
            slot->SwitchHighLight(false);
        break;
    case MoveKind::EquipToEquip:
        m_panel->SwitchSlotHighlight(false, from);
        m_panel->SwitchSlotHighlight(false, to);
        break;
    case MoveKind::None: return;
    }
    // For a move inside the bag both indexes are checked against the grid count before sending.
    // The other kinds mix in panel slots, which are numbered separately.
    if (confirmed && (m_swallowKind != MoveKind::BagToBag || (from < kGrids && to < kGrids)))
        send(m_swallowKind, from, to);
}

void HoroscopeLayer::ShowDialog_UnlockBag(int grid, int cost) {
    // Lights each locked grid up to and including the tapped one. Tapping grid 9 when 0 to 6 are
    // open lights 7, 8 and 9.
    for (int index = 0; index <= grid; ++index)
        if (SlotNode* slot = bagSlot(index); slot && slot->IsLocked())
            slot->SwitchHighLight(true);
    const std::string before = text("Cmn_WillCost"_key), after = text("Cmn_OpenBagByGold"_key);
    // The price sits between two translated halves, so if either is missing the complete English
    // sentence is used instead of half a translation. The cast makes the argument match %lu.
    std::string words = before.empty() || after.empty()
                            ? format("Unlock bag will cost gold %lu, Are you sure?", static_cast<unsigned long>(cost))
                            : format("%s%lu%s", before, static_cast<unsigned long>(cost), after);
    words.resize(std::min<size_t>(words.size(), 299));
    DialogUtil::ShowDialogOKCancel(
        kUnlockDialog, DialogContent(words, ui::kInk), *childByTag(kDialogs),
        [this, grid, cost](DialogLayer&, DialogButton button) {
            if (button == DialogButton::Ok) {
                // Gold is compared when OK is pressed, not when the dialog opens, so a balance
                // that changed in between is taken into account.
                if (playerState().getGold() < static_cast<uint32_t>(cost))
                    refuse("Cmn_NotEnough_Gold"_key);
                else
                    NetHub::Horoscope_OnRequest(HoroscopeOp::OpenBagGrid, grid, 0, 0);
            }
            switchBagHighlights(false);
            return DialogReply::Close;
        },
        kDialogSize);
}

void HoroscopeLayer::ShowDialog_ComposeAll() {
    playerState().idle.noteInput();
    // Composing needs at least two horoscopes, so with none or one the player gets a message
    // instead of the dialog.
    if (horoscopes().getHoroscopeCountInBag() <= 1)
        return refuse("XianJue_ComposeAutoFail_None"_key);
    DialogUtil::ShowDialogOKCancel(
        kComposeDialog, DialogContent("Cmn_ComposeAllConfirm"_key, ui::kInk), *childByTag(kDialogs),
        onOk([] { NetHub::Horoscope_OnRequest(HoroscopeOp::ComposeAll, 0, 0, 0); }), kDialogSize);
}

void HoroscopeLayer::menu_worship() {
    playerState().idle.noteInput();
    // A second press while the worship layer is open does nothing, so layers never pile up under
    // the same tag.
    if (childByTag(kWorship))
        return;
    addChild(make<HoroscopeWorshipLayer>(), kWorship, kWorship);
    if (isDone(GuidedOperation::HoroscopeWorship))
        return;
    // The finished worship step is posted first because handling it empties the guide container.
    // In the reverse order it would wipe the new equip pointer.
    post(notify::kGuideHoroscopeWorship,
         NotifyGuideOperateObject(static_cast<int>(GuidedOperation::HoroscopeWorship), 1));
    postEquipGuide(false);
}

// The panel's slots.

void HoroscopeLayer::CharacterMode_CharacterSwitch(CharacterModeLayer&) {
    // The equip pointer depends on what the shown character wears and has free, so a switch posts
    // it again. Before worship is done this is held back, as it would remove the worship pointer.
    if (isDone(GuidedOperation::HoroscopeWorship))
        postEquipGuide(false);
}

bool HoroscopeLayer::CharacterModeNormal_SlotNode_Horoscope_TouchBegin(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                       const Touch&) {
    // Raises the panel above the bag, so an item dragged out of it is not covered by the bag's
    // slots. SlotNode_TouchBegin() does the reverse.
    m_panel->setZOrder(2);
    m_bag->setZOrder(1);
    return false;
}

bool HoroscopeLayer::CharacterModeNormal_SlotNode_Horoscope_TouchDouble(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                                        const Touch&) {
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
    // A locked or empty slot is ignored, so takeOff() is called only with something to take off.
    if (!slot.IsLocked() && holdsHoroscope(slot))
        takeOff(slot);
    return false;
}

bool HoroscopeLayer::CharacterModeNormal_SlotNode_Horoscope_TouchMoved(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                                       const Touch& touch) {
    dragItem(slot, touch);
    return true;
}

bool HoroscopeLayer::CharacterModeNormal_SlotNode_Horoscope_TouchEnded(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                                       const Touch&) {
    if (slot.IsLocked())
        return false;
    dropAt(slot, false);
    return true;
}

// The bag's slots.

void HoroscopeLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    m_bag->setZOrder(2);
    m_panel->setZOrder(1);
    showDetails(slot);
}

void HoroscopeLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    settle(slot);
    if (!slot.IsLocked() && holdsHoroscope(slot))
        equipFromBag(slot);
}

void HoroscopeLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    dragItem(slot, touch);
}

void HoroscopeLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    // Releasing on a locked grid offers to unlock it, at the price for that grid. It never reaches
    // dropAt().
    if (slot.IsLocked()) {
        settle(slot);
        const int grid = slot.GetSlotIndex();
        return ShowDialog_UnlockBag(grid, horoscopes().getUnlockBagCostGold(grid));
    }
    dropAt(slot, true);
}

void HoroscopeLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    settle(slot);
}

void HoroscopeLayer::dragItem(SlotNode& slot, const Touch& touch) {
    DataNode* item = slot.DragDataNodeByTouch(touch);
    if (!item)
        return;
    // The bag is tested first and wins: the panel is asked only when no bag slot is touched.
    // dropAt() uses the same order, so the target lit during the drag is the one used on release.
    if (!CheckCollideInBag(*item))
        m_panel->CheckCollideHoroscopeSlotNode(*item);
}

// Shared end of a drag from either side; fromBag and the side that was hit together choose the
// move kind. With no item bound, both targets stay null and the slot is only tidied up.
void HoroscopeLayer::dropAt(SlotNode& slot, bool fromBag) {
    DataNode* item = slot.GetBindedDataNode();
    slot.SwitchHighLight(false);
    slot.ResetZorderToBottomInParent();
    if (item)
        item->CloseDetailInfor();
    SlotNode* inBag = item ? CheckCollideInBag(*item) : nullptr;
    SlotNode* onPanel = item && !inBag ? m_panel->CheckCollideHoroscopeSlotNode(*item) : nullptr;
    if (inBag)
        drop(fromBag ? MoveKind::BagToBag : MoveKind::EquipToBag, slot, *inBag);
    else if (onPanel)
        drop(fromBag ? MoveKind::BagToEquip : MoveKind::EquipToEquip, slot, *onPanel);
    // This has to come last, since the collision tests measure the item where it was released. It
    // also puts the item back after a refusal or while the swallow dialog waits.
    slot.ResetDataNodeToOriginPosition();
}

} // namespace game
