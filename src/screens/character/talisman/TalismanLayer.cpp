/*
 * Shows the player's equipped and bagged talismans and turns touches on them into requests to the
 * server. The constructor builds the slots with empty adapters, and UpdataItem later fills each
 * adapter from TalismanBag, redraws its node and sets the slot's lock. A drag runs from
 * SlotNode_TouchBegin through CheckCollide to drop, which moves, asks about a swallow or does
 * nothing; a double tap sends its request without a drag. No touch changes TalismanBag here: the
 * grids are redrawn when a reply arrives, so a request and its visible result are two separate
 * steps. The detail panel follows m_detail, a separate adapter that remembers the last equipped
 * talisman pressed.
 */
#include "screens/character/talisman/TalismanLayer.h"

#include "app/Notify.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Director.h"
#include "features/character/GrowthReplyObjects.h"
#include "features/character/TalismanMoves.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "screens/character/talisman/TalismanSlot.h"
#include "screens/character/talisman/TalismanSmeltingLayer.h"
#include "screens/items/nodes/TalismanDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

using protocol::TalismanContainer;
using protocol::TalismanOp;

enum Dialog { kComposeAllDialog = 10000, kUnlockDialog = 10001, kSwallowDialog = 10002 };
// A slot's tag is its base plus its index, so equip slots take 1000 to 1004 and bag slots start at
// 2000. The two ranges share one parent node and must not overlap, or GetSlot would find the wrong
// slot.
constexpr int kEquipTagBase = 1000, kBagTagBase = 2000;
constexpr Size kPanelSize{380, 400};
// Height added to each equip slot's base of 60, so the five stand at 100, 65, 60, 65 and 100 and
// form a shallow bowl. The array's size is tied to kEquipGrids, and a grid added without a value
// here would get a rise of 0.
constexpr float kArcRise[TalismanBag::kEquipGrids] = {40, 5, 0, 5, 40};
constexpr Color kDetailYellow{253, 254, 5};

TalismanBag& talismans() {
    return TalismanBag::GetInstance();
}

void refuse(const TalismanMoves::Refusal& refusal) {
    globalUi().showSimpleTextToastByConfigTxt(refusal.key, kRed, refusal.fallback);
}

// Gives null for a slot without a node, for a node whose object is not a talisman adapter and for
// an adapter without data. Callers can therefore treat a result that is not null as a talisman
// that is really there.
const TalismanAdapter* talismanIn(const SlotNode& slot) {
    const DataNode* item = slot.GetBindedDataNode();
    const auto* talisman = item ? item->GetDataObjectAs<TalismanAdapter>() : nullptr;
    return talisman && talisman->isAnyDataAvailable() ? talisman : nullptr;
}

bool isBag(const SlotNode& slot) {
    return slot.GetSlotType() == TalismanLayer::kBagSlotType;
}

// The indices default to -1 for operations that name no grid, such as ComposeAll. What from and to
// refer to, bag or equip, follows from the operation alone.
void send(TalismanOp op, int from = -1, int to = -1) {
    NetHub::TalismanOP_OnRequest(op, from, to);
}

// Each slot starts locked, which also hands it the lock picture that later calls of Lock() without
// an argument rely on. UpdataItem opens it once the grid's data says so.
Ptr<SlotNode> makeSlot(int type, int index, int touchPriority, SlotNodeListener& listener) {
    auto slot = makeTalismanSlot("talisman_slot_icon.png", type, index, touchPriority, listener);
    slot->Lock(ui::sprite("talisman_lock.png"));
    return slot;
}

} // namespace

TalismanLayer::TalismanLayer() : Panel(TouchPriority::kTalisman, TouchPriority::kTalisman - 1) {
    const Vec2 centre{205, 215};
    const float right = kDesignSize.width - 205;
    addChild(ImageResource::createDefaultBGNode());
    auto paper = place(ui::sprite("texture/background/background_17.jpg"), centre);
    // The picture is stretched to the panel's size on each axis by itself. The floor of 1 keeps
    // the division defined when the picture reports a size of zero.
    paper->setScale({kPanelSize.width / std::max(paper->contentSize().width, 1.f),
                     kPanelSize.height / std::max(paper->contentSize().height, 1.f)});
    place(ui::background(16, kPanelSize), {right, 215});
    place(ui::sprite("texture/background/background_hua_wen_1.jpg"), {right, 215});

    auto title = place(ui::sprite("main_button_5_normal.png"), {100, kDesignSize.height - 30});
    ui::addCaption(*title, text("Cmn_Talisman"_key, "Talisman"), 26, ui::kCream);

    BuildDetailPanel(centre);
    addButton(ui::anchored(ui::closeButton([this] { close(); }), anchor::kTopRight),
              Vec2(kDesignSize.width, kDesignSize.height));
    addButton(text("Cmn_Compose_Auto"_key, "Auto Compose"), {500, 35}, [this] { ComposeAll(); });
    addButton(text("Cmn_Smelting"_key, "Smelting"), {680, 35}, [this] { OpenSmelting(); });
    // The slots must exist before listenToReplies, because the handlers reach them through
    // m_slots.
    BuildSlots(centre);
    // Dialogs get a node of their own at 13, between the slots at 11 and the smelting layer at
    // kSmeltingTag, 14.
    m_dialogs = addChild(make<Node>(), 13, 13);
    listenToReplies();
}

// Creates the labels, particles and icon once; later changes only alter their text, frame and
// visibility. The refresh at the end touches all of them, so it has to stay after the last one is
// created. With m_detail still empty it hides what has nothing to show.
void TalismanLayer::BuildDetailPanel(Vec2 centre) {
    m_turn = place(ui::anchored(ui::label("", 18, kDetailYellow), anchor::kLeft), centre + Vec2(-180, 180), 4);
    m_name = place(ui::caption("", 16), centre + Vec2(0, 180), 5);
    m_experience = place(ui::caption("", 16), centre, 6);
    m_effect = place(ui::anchored(TextViewFT::create({}, {.fontSize = 16,
                                                          .color = kDetailYellow,
                                                          .stroke = ui::kCaptionStroke,
                                                          .wrapWidth = 330,
                                                          .maxRows = 4,
                                                          .lineGap = 0,
                                                          .indentation = 2}),
                                  anchor::kTop),
                     centre + Vec2(0, -10), 7);
    m_particles =
        place(make<ParticleEmitter>(ui::picture("main_particle_fire.png"), ParticleSettings::flower(3, 5, 100)),
              centre + Vec2(5, 100), 8);
    m_icon = place(make<Sprite>(), centre + Vec2(5, 100), 9);
    RefreshCurEquipItemDetail();
}

void TalismanLayer::BuildSlots(Vec2 centre) {
    m_slots = addChild(make<Node>(), 11, 11);
    const int priority = touchPriority() - 2;
    for (int i = 0; i < TalismanBag::kEquipGrids; ++i) {
        // Spreads the slots evenly about the centre in steps of a fifth of the panel's width. With
        // a width of 380 and a centre x of 205, the offsets are -152, -76, 0, 76 and 152, so slot
        // 0 stands at (53, 100) and slot 2 at (205, 60).
        const Vec2 at{centre.x + (0.2f * static_cast<float>(i) - 0.4f) * kPanelSize.width, 60 + kArcRise[i]};
        m_slots->place(makeSlot(kEquipSlotType, i, priority, *this), at, 0, kEquipTagBase + i);
    }
    for (int i = 0; i < TalismanBag::kBagGrids; ++i) {
        // Fills rows of four from the top left. Index 5 is column 1 of row 1, which gives an x of
        // the design width minus 252 and a y of 287.
        const Vec2 at{kDesignSize.width - 345 + 93.f * static_cast<float>(i % 4),
                      375 - 88.f * static_cast<float>(i / 4)};
        m_slots->place(makeSlot(kBagSlotType, i, priority, *this), at, 0, kBagTagBase + i);
    }
}

// Binds the server's replies to redraws. Replies about a whole container redraw all its grids, and
// replies about one grid redraw just that grid.
void TalismanLayer::listenToReplies() {
    listenOnStage(notify::kUpdateTalismanInfo, [this](const MsgRspObject_UPDATE_TALISMANINFO& reply) {
        if (reply.container == TalismanContainer::Bag)
            UpdataAllBag();
        else if (reply.container == TalismanContainer::Equipped)
            UpdataAllEquip();
    });
    listenOnStage(notify::kUpdateTalismanGridInfo, [this](const MsgRspObject_UPDATA_TALISMANGRIDINFO& reply) {
        // Smelting has to be ruled out first, since UpdataItem takes a bool and would otherwise
        // draw a smelting index as an equip slot.
        if (reply.container != TalismanContainer::Smelting)
            UpdataItem(reply.container == TalismanContainer::Bag, reply.index);
    });
    // A refused move drew nothing, and the dragged talisman is still hidden.
    listenOnStage(notify::kTalismanOpResult, [this](const MsgRspObject_TALISMAN_OP_RESULT& reply) {
        // Only operations that touch an equip slot matter below, because they alone can change the
        // detail panel or need the equip grids restored.
        const bool equipSide =
            reply.op == TalismanOp::EquipOn || reply.op == TalismanOp::EquipOff || reply.op == TalismanOp::MoveEquipped;
        if (!equipSide)
            return;
        if (reply.succeeded()) {
            RefreshCurEquipItemDetail();
            return;
        }
        // EquipOn and EquipOff have one end in the bag, so a refusal redraws both sides.
        // MoveEquipped stays among the equip slots and leaves the bag as it is.
        if (reply.op != TalismanOp::MoveEquipped)
            UpdataAllBag();
        UpdataAllEquip();
    });
}

// The slots get their first data here, after the scene's transition. Until then they are locked
// and their adapters hold an index but no talisman.
void TalismanLayer::onEnterTransitionFinished() {
    Panel::onEnterTransitionFinished();
    UpdataAllBag();
    UpdataAllEquip();
}

// Gives null for an index outside the container, so an index from a reply can be passed in
// unchecked. Bag index 3, for example, looks up tag 2003.
SlotNode* TalismanLayer::GetSlot(bool bag, int index) const {
    const int count = bag ? TalismanBag::kBagGrids : TalismanBag::kEquipGrids;
    if (index < 0 || index >= count)
        return nullptr;
    return m_slots->childByTag<SlotNode>((bag ? kBagTagBase : kEquipTagBase) + index);
}

// The one place where a grid's data reaches its slot. The adapter is kept and only pointed at the
// current data, so the index given to it when the slot was made survives. An index without a slot
// is ignored.
void TalismanLayer::UpdataItem(bool bag, int index) {
    SlotNode* slot = GetSlot(bag, index);
    auto* item = slot ? dynamic_cast<TalismanDataNode*>(slot->GetBindedDataNode()) : nullptr;
    if (!item)
        return;
    auto* adapter = item->GetDataObjectAs<TalismanAdapter>();
    adapter->setDataInfor(bag ? talismans().GetBagDataItemByIndex(index) : talismans().GetEquipDataItemByIndex(index));
    item->Update_UI(m_define, false);
    // The lock state is read from the adapter, so this must come after setDataInfor; before it,
    // the slot would show the lock state of the former data.
    if (adapter->isLocked())
        slot->Lock();
    else
        slot->UnLock(true);
}

void TalismanLayer::UpdataAllBag() {
    for (int i = 0; i < TalismanBag::kBagGrids; ++i)
        UpdataItem(true, i);
}

void TalismanLayer::UpdataAllEquip() {
    for (int i = 0; i < TalismanBag::kEquipGrids; ++i)
        UpdataItem(false, i);
}

// Redraws the detail panel from m_detail. Each part is hidden by its own test: name and particles
// need a talisman, while the experience and effect lines need a text that is not empty.
void TalismanLayer::RefreshCurEquipItemDetail() {
    const bool shown = m_detail->isAnyDataAvailable();
    // Slots count from 0 and battle turns from 1, so the talisman in slot 0 looks up ChineseNum_1
    // and the one in slot 4 looks up ChineseNum_5. An index outside the equip slots hides the
    // line.
    const int turn = m_detail->getIndex() + 1;
    m_turn->setVisible(shown && turn >= 1 && turn <= TalismanBag::kEquipGrids);
    if (m_turn->isVisible()) {
        const std::string numeral = text(TextKey(format("ChineseNum_%d", turn)));
        // The wording changes only when both the numeral and the sentence around it are found;
        // otherwise the label keeps its former text.
        if (const std::string words = formatText("Cmn_TalismanRoundUse"_key, numeral);
            !numeral.empty() && !words.empty())
            m_turn->ChangeText(words);
    }
    m_name->setVisible(shown);
    if (shown) {
        m_name->ChangeText(m_detail->getName());
        m_name->ChangeTextColor(m_detail->getQualityLevelColor());
    }
    const std::string experience = m_detail->getUpgradeTotalExpTxt();
    m_experience->setVisible(!experience.empty());
    m_experience->ChangeText(experience);
    const std::string effect = m_detail->getDescription();
    m_effect->setVisible(!effect.empty());
    m_effect->ChangeText(effect);
    m_particles->setVisible(shown);
    // The lookup may give no picture even for a talisman that is shown, so the icon's visibility
    // depends on the sprite and not on the data. Only the frame is taken over; the sprite created
    // here is never added to the scene.
    const auto icon = shown ? Icons::createBigTalismanIconSpriteByID(m_detail->getTypeID()) : nullptr;
    m_icon->setVisible(icon != nullptr);
    if (icon)
        m_icon->setFrame(icon->frame());
}

// Points the panel at another equipped talisman. Pressing the one already shown returns early,
// because the data infos are compared. The index is copied as well, since the panel derives the
// battle turn from it.
void TalismanLayer::SetEquipItemDetail(const TalismanAdapter& adapter) {
    if (!adapter.isAnyDataAvailable() || adapter.getDataInfor() == m_detail->getDataInfor())
        return;
    m_detail->setDataInfor(adapter.getDataInfor());
    m_detail->setIndex(adapter.getIndex());
    RefreshCurEquipItemDetail();
}

// Slot touches.

void TalismanLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    const TalismanAdapter* talisman = talismanIn(slot);
    if (!talisman)
        return;
    slot.SwitchHighLight(true);
    // Raised above its siblings so that the dragged talisman is drawn over the other slots; settle
    // lowers it again.
    slot.ResetZorderToTopInParent();
    DataNode* item = slot.GetBindedDataNode();
    item->SetDataDetailDefine(TalismanDataNodeFactory::createTalismanDefaultDetailDefine());
    item->ShowDetailInfor();
    // A bag talisman shows its pop-up details but leaves the panel alone, which is kept for
    // equipped ones.
    if (!isBag(slot))
        SetEquipItemDetail(*talisman);
}

// Moves the talisman with the finger and remembers the slot beneath it for SlotNode_TouchEnded. A
// locked or empty slot cannot be dragged from.
void TalismanLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    slot.SwitchHighLight(false);
    if (slot.IsLocked() || !talismanIn(slot))
        return;
    DataNode* item = slot.GetBindedDataNode();
    item->CloseDetailInfor();
    slot.MoveDataNodeByTouch(touch);
    // The bag is searched first and wins. When it gives a target the equip slots are not searched,
    // so their highlights from an earlier move have to be cleared by hand. When it gives none, the
    // search itself has already switched the bag's highlights off.
    SlotNode* target = CheckCollide(true, *item);
    if (target)
        SwitchAllHighlights(false, false);
    else
        target = CheckCollide(false, *item);
    // Set on each move, also to null, so that a talisman dragged off a slot and released over
    // nothing is not dropped there.
    slot.SetCollidedSlotNode(target);
}

SlotNode* TalismanLayer::CheckCollide(bool bag, const Node& node) const {
    SlotNode* last = nullptr;
    for (int i = 0; i < (bag ? TalismanBag::kBagGrids : TalismanBag::kEquipGrids); ++i) {
        SlotNode* slot = GetSlot(bag, i);
        const bool over = !slot->IsLocked() && slot->IsCollidedWithMe(node);
        // Switched for each slot on each pass, which is how a slot that the talisman has left goes
        // dark. If slots 5 and 6 are both overlapped, both light up and 6 is returned.
        slot->SwitchHighLight(over);
        if (over)
            last = slot;
    }
    return last;
}

void TalismanLayer::SwitchAllHighlights(bool bag, bool on) {
    for (int i = 0; i < (bag ? TalismanBag::kBagGrids : TalismanBag::kEquipGrids); ++i)
        GetSlot(bag, i)->SwitchHighLight(on);
}

// Undoes what SlotNode_TouchBegin set up: highlight, drawing order and pop-up details. It leaves
// the node's position and the collided slot to the caller.
void TalismanLayer::settle(SlotNode& slot) {
    slot.SwitchHighLight(false);
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

void TalismanLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    // A locked slot cannot be a drag's source, so a release on one counts as a tap. A bag grid
    // offers to be unlocked, while an equip slot only explains itself in a toast.
    if (slot.IsLocked()) {
        if (isBag(slot))
            ShowDialog_Unlock(slot.GetSlotIndex());
        else
            globalUi().showSimpleTextToast(TalismanMoves::lockedSlotText(slot.GetSlotIndex()), kRed);
        return;
    }
    settle(slot);
    SlotNode* target = slot.GetCollidedSlotNode();
    // Cleared before the drop is handled, so the next touch on this slot starts without a target
    // left from this one.
    slot.SetCollidedSlotNode(nullptr);
    if (target && target != &slot)
        drop(slot, *target);
    else if (target)
        target->SwitchHighLight(false);
    // The node returns to its own grid whatever the drop did. A successful move becomes visible
    // through the server's reply, not by leaving the node at the target.
    slot.ResetDataNodeToOriginPosition();
}

// Ends a drag without a drop, so no request is sent. The target's highlight has to go off before
// the pointer to it is cleared.
void TalismanLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    if (SlotNode* target = slot.GetCollidedSlotNode())
        target->SwitchHighLight(false);
    slot.SetCollidedSlotNode(nullptr);
    slot.ResetDataNodeToOriginPosition();
    settle(slot);
}

// The dragged talisman is the first that the rule is asked about.
void TalismanLayer::drop(SlotNode& source, SlotNode& target) {
    const auto highlightsOff = [&] {
        source.SwitchHighLight(false);
        target.SwitchHighLight(false);
    };
    const TalismanAdapter* dragged = talismanIn(source);
    // talismanIn is not used for the target, because an empty grid's adapter must reach check_move
    // as it is instead of becoming null.
    const auto* onto =
        target.GetBindedDataNode() ? target.GetBindedDataNode()->GetDataObjectAs<TalismanAdapter>() : nullptr;
    // The operation depends only on which side each slot is on, bag or equip, not on what the
    // slots hold.
    const TalismanOp op = TalismanMoves::moveOp(isBag(source), isBag(target));
    switch (TalismanAdapter::check_move(dragged, onto)) {
    case CharmMove::ToEmptyGrid: return TalismanMove(source, target, op);
    case CharmMove::TargetAtFullLevel:
        highlightsOff();
        globalUi().showSimpleTextToastByConfigTxt("Cmn_TalismanFullLevelCannotSwallow"_key, kRed);
        return;
    case CharmMove::Swallow:
        // Stored before the dialog opens, because ShowDialog_Swallow copies it for its clean-up
        // and the OK button sends it. Both slots are lit again to show which two grids the
        // question is about.
        m_swallow = {op, source.GetSlotIndex(), target.GetSlotIndex()};
        source.SwitchHighLight(true);
        target.SwitchHighLight(true);
        ShowDialog_Swallow(source, target);
        return;
    default: highlightsOff();
    }
}

// Sends a move onto an empty grid. Only putting on from the bag is checked for a refusal here; the
// other operations go straight to the server.
void TalismanLayer::TalismanMove(SlotNode& source, SlotNode& target, TalismanOp op) {
    source.SwitchHighLight(false);
    target.SwitchHighLight(false);
    if (op == TalismanOp::EquipOn) {
        if (const auto refusal = TalismanMoves::equipRefusal(talismans(), talismanIn(source)->getTypeID(), false))
            return refuse(*refusal);
    }
    // Hidden so that the talisman does not reappear in its old grid while the request is under
    // way. The early return above must stay ahead of this, as a move refused locally gets no reply
    // that would redraw the grid.
    source.SetDataNodeVisible(false);
    send(op, source.GetSlotIndex(), target.GetSlotIndex());
}

// Moves a talisman to the other side without a drag. Settling and resetting come first, so that
// the slot is at rest even when it is empty or the move is refused.
void TalismanLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    settle(slot);
    slot.ResetDataNodeToOriginPosition();
    const TalismanAdapter* talisman = talismanIn(slot);
    if (!talisman)
        return;
    if (isBag(slot))
        DoubleTapBag(slot, *talisman);
    else
        DoubleTapEquip(slot);
}

void TalismanLayer::DoubleTapBag(SlotNode& slot, const TalismanAdapter& talisman) {
    if (const auto refusal = TalismanMoves::equipRefusal(talismans(), talisman.getTypeID(), true))
        return refuse(*refusal);
    // With no target chosen by the player, the first empty equip slot is taken.
    send(TalismanOp::EquipOn, slot.GetSlotIndex(), talismans().GetFirstEmptyIndexInEquip());
}

void TalismanLayer::DoubleTapEquip(SlotNode& slot) {
    // Asked before the request is put together, since the target is the bag's first empty grid.
    if (talismans().isBagFull())
        return refuse({"Cmn_BagFull"_key, "Bag Full"});
    send(TalismanOp::EquipOff, slot.GetSlotIndex(), talismans().GetFirstEmptyIndexInBag());
}

// Dialogs.

void TalismanLayer::ShowDialog_Swallow(SlotNode& source, SlotNode& target) {
    // The talisman dropped onto is the one that eats, and the dragged one is eaten, so the
    // sentence names the target first.
    const TalismanAdapter* eater = talismanIn(target);
    const TalismanAdapter* eaten = talismanIn(source);
    if (!eater || !eaten || eater->getName().empty() || eaten->getName().empty())
        return;
    auto first = ui::caption(eater->getName(), 22, eater->getQualityLevelColor());
    auto middle = ui::caption(text("Cmn_WillSwallow"_key, " will swallow "), 22);
    auto last = ui::caption(eaten->getName(), 22, eaten->getQualityLevelColor());
    const float width = first->contentSize().width + middle->contentSize().width + last->contentSize().width;
    const float height = last->contentSize().height;
    auto content = ui::anchored(make<Node>(), anchor::kCentre);
    // Two rows of equal height. With captions 24 high the box is 48 high, the sentence is placed
    // at y 36 and the top of the question at y 19.
    content->setContentSize({width, height * 2});
    ui::placeInRow(*content, {0, height * 1.5f}, 0, {first, middle, last});
    content->place(ui::anchored(ui::caption(text("Cmn_ContinueConfirm"_key, "Are you sure?"), 22), anchor::kTop),
                   {width / 2, height - 5});
    // Keeps the operation and its indices by value and looks the slots up again when the dialog is
    // answered. The side of each index comes from the operation, because the index alone does not
    // tell bag from equip.
    const auto clearBoth = [this, operation = m_swallow] {
        if (SlotNode* from = GetSlot(TalismanMoves::sourceIsBag(operation.op), operation.source))
            from->SwitchHighLight(false);
        if (SlotNode* onto = GetSlot(TalismanMoves::targetIsBag(operation.op), operation.target))
            onto->SwitchHighLight(false);
    };
    DialogUtil::ShowDialogOKCancel(kSwallowDialog, content, *m_dialogs,
                                   [this, clearBoth](DialogLayer&, DialogButton button) {
                                       if (button == DialogButton::Ok)
                                           send(m_swallow.op, m_swallow.source, m_swallow.target);
                                       // Runs for either button, so that cancelling also takes the
                                       // highlights off.
                                       clearBoth();
                                       return DialogReply::Close;
                                   });
}

// Lights each grid from the first up to the tapped one that is still locked. If grids 0 to 7 are
// open and 9 is tapped, 8 and 9 light up.
void TalismanLayer::ShowDialog_Unlock(int grid) {
    for (int i = 0; i <= grid; ++i)
        if (SlotNode* slot = GetSlot(true, i); slot->IsLocked())
            slot->SwitchHighLight(true);
    const int cost = talismans().GetUnlockBagCostGold(grid);
    const std::string before = text("Cmn_WillCost"_key), after = text("Cmn_OpenBagByGold"_key);
    // The price stands between two separate texts, so both are needed; if either is empty, the
    // whole English sentence replaces them.
    const std::string words = before.empty() || after.empty()
                                  ? format("Unlock bag will cost gold %d, Are you sure?", cost)
                                  : format("%s%d%s", before, cost, after);
    DialogUtil::ShowDialogOKCancel(kUnlockDialog, DialogContent(words.substr(0, 299), ui::kInk), *m_dialogs,
                                   [this, grid, cost](DialogLayer&, DialogButton button) {
                                       if (button == DialogButton::Ok) {
                                           // The gold is compared when OK is pressed, not when the
                                           // dialog opens, so gold gained or spent in between
                                           // counts.
                                           if (playerState().getGold() < static_cast<uint32_t>(cost))
                                               globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key,
                                                                                         kRed);
                                           else
                                               send(TalismanOp::OpenBagGrid, grid);
                                       }
                                       // Clears the whole bag on either button, as several grids
                                       // may have been lit.
                                       SwitchAllHighlights(true, false);
                                       return DialogReply::Close;
                                   });
}

void TalismanLayer::ComposeAll() {
    playerState().idle.noteInput();
    // Composing takes at least two talismans, so a bag with none or one gets a toast instead of
    // the dialog.
    if (talismans().GetTalismanCountInBag() <= 1) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_Talisman_AutoCompose_None"_key, kRed);
        return;
    }
    DialogUtil::ShowDialogOKCancel(kComposeAllDialog, DialogContent("Cmn_ComposeAllConfirm"_key, ui::kInk), *m_dialogs,
                                   onOk([] { send(TalismanOp::ComposeAll); }));
}

void TalismanLayer::OpenSmelting() {
    playerState().idle.noteInput();
    // The tag doubles as the check that the layer is not open yet, so a second press adds no
    // second one.
    if (!childByTag(kSmeltingTag))
        addChild(make<TalismanSmeltingLayer>(), kSmeltingTag, kSmeltingTag);
}

void TalismanLayer::close() {
    playerState().idle.noteInput();
    Director::instance().SafePopScene();
}

} // namespace game
