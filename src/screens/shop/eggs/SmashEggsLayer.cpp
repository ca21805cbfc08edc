/*
 * Runs the draw as a small state machine: Idle waits for the start button, Picking lets an egg be
 * pressed, and Smashed waits for the server's answer and then for the delayed reveal. The price
 * leaves the shown balance once the request has gone out, and m_goldTaken remembers whether a
 * refusal still has to return it. A good reply fills m_prizes at the smashed egg, shows that prize
 * and draws decoys for the other eggs. The reveal and refuseDraw both lead back to Idle with the
 * start button enabled. Eggs, slots, icons and m_prizes share one index from 0 to 4, so code that
 * touches one of them has to keep the others in step.
 */
#include "screens/shop/eggs/SmashEggsLayer.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/shop/eggs/PrizeDetails.h"
#include "screens/shop/eggs/SmashEggsHelpLayer.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

using namespace EggPrizes;
using namespace action;

constexpr Size kPanel{650, 350}, kInner{610, 330};
constexpr int kFontSize = 18, kTipsFontSize = 16;
constexpr float kShowOthersAfter = 2.0f;
constexpr Color kHelpGreen{0, 255, 37};
constexpr Size kHighlightInsets{15, 15}, kHighlightSize{90, 90};

// The count has to be at least 1, since a count of 0 would ask for a number between 0 and -1.
int pick(int count) {
    return Random::between(0, count - 1);
}

void noteInput() {
    playerState().idle.noteInput();
}

// What sets one sparkle apart from another; sparkles() turns it into particle settings and a
// picture.
struct SparkleLook {
    bool star;
    float rate, life, speed, startSize, endSize;
    Rgba startColor, endColor;
};

constexpr Rgba kAmber{255, 195, 44, 255};
constexpr SparkleLook kStartSparkle{false, 50, 0.5f, 0, 10, 8, kAmber, kAmber};
constexpr SparkleLook kRowSparkle{true, 100, 1.95f, 20, 10, 5, {128, 128, 128, 255}, {0, 0, 0, 255}};
constexpr SparkleLook kSmashSparkle{true, 50, 0.8f, 0, 10, 8, kAmber, kAmber};

/// Sparks that run round the rectangle, a lap in `lapSeconds`.
Ptr<Node> sparkles(const Rect& path, float lapSeconds, const SparkleLook& look) {
    // The flower settings are the base, and the look then replaces their sizes and colours.
    ParticleSettings settings = ParticleSettings::flower(look.rate, look.life, look.speed);
    settings.startSize = look.startSize;
    settings.endSize = look.endSize;
    settings.startColor = look.startColor;
    settings.endColor = look.endColor;
    auto emitter = make<ParticleEmitter>(
        SpriteFrameCache::get(look.star ? "main_particle_star.png" : "main_particle_fire.png"), settings);
    ImageResource::runAlongRect(*emitter, path, lapSeconds);
    return emitter;
}

} // namespace

// The order matters: initContent places eggs and slots by m_eggX and m_eggY, and sparkleOnStart
// measures the start button that initUI makes. The egg menu stays off until menu_start.
SmashEggsLayer::SmashEggsLayer() : Panel(TouchPriority::kSmashEggs, TouchPriority::kSmashEggsMenus) {
    const Vec2 c = kDesignSize.centre();
    // The eggs stand a fifth of the inner width apart, with the middle one on the centre. With a
    // width of 610, egg 0 lies at -244 from the centre, egg 1 at -122, egg 2 at 0 and egg 4 at
    // 244.
    for (int i = 0; i < kEggs; ++i)
        m_eggX[static_cast<size_t>(i)] = c.x + kInner.width * static_cast<float>(2 * i - 4) / 10;
    m_eggY = c.y - 10;
    initBG();
    initUI();
    initContent();
    m_eggMenu->setEnabled(false);
    sparkleOnStart();
}

// The tag is the index given in initContent. The result is dereferenced unchecked, so the index
// must be 0 to 4 and the menu already filled.
MenuItem& SmashEggsLayer::egg(int index) const {
    return *m_eggMenu->childByTag<MenuItem>(index);
}

MenuItem& SmashEggsLayer::button(Button which) const {
    return *menu().childByTag<MenuItem>(which);
}

// The parts are children of a node at the panel's centre, so their coordinates count from there:
// the top edge is at 350 / 2 = 175.
void SmashEggsLayer::initBG() {
    const Vec2 centre = kDesignSize.centre() - Vec2(0, 30);
    auto background = place(make<Node>(), centre, kBackground, kBackground);
    background->addChild(ui::background(19, kPanel), -100);
    const float top = kPanel.height / 2;
    auto beam = background->place(ui::sprite("main_scroll_center.png"), {0, top}, -10);
    ui::stretchToWidth(*beam, kPanel.width);
    // The borders hang from the beam's upper edge, half its height above the panel's top, and
    // their z order of -9 puts them over the beam at -10.
    const float beamTop = top + beam->contentSize().height / 2;
    background->place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.3f, 1}), {-kPanel.width / 2, beamTop}, -9);
    background->place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.7f, 1}), {kPanel.width / 2, beamTop}, -9)
        ->setFlippedX(true);
}

void SmashEggsLayer::initUI() {
    const Vec2 c = kDesignSize.centre() - Vec2(0, 30);
    const float top = c.y + kPanel.height / 2, right = c.x + kPanel.width / 2, bottom = c.y - kPanel.height / 2;
    place(ui::sprite("smash_eggs_title.png"), {c.x, top}, kTitle, kTitle);

    // The panel's own menu takes its place among the tagged children here, above the eggs and
    // below the slots.
    menu().setZOrder(kButtons);
    auto close = ui::button("main_close_0_normal.png", "main_close_0_selected.png", [this] {
        noteInput();
        removeFromParent();
    });
    menu().place(close, {right - close->contentSize().width / 2, top}, {}, kClose);

    auto start = ui::button("smash_eggs_button_normal.png", [this] { menu_start(); });
    // The disabled look needs a sprite of its own, because the start button is disabled from the
    // start of a draw until its end.
    auto dimmed = ui::sprite("smash_eggs_button_normal.png");
    dimmed->setColor({200, 200, 200});
    start->setDisabledPicture(dimmed);
    start->selectedPicture()->setColor(ui::kGreyedOut);
    ui::addCaption(*start, text("Cmn_Start"_key), kFontSize);
    const float buttonY = bottom + start->contentSize().height / 2 + 30;
    menu().place(start, {c.x, buttonY}, {}, kStart);

    // The normal and the held picture are separate nodes, so the words are built twice; only the
    // held copy is recoloured.
    const auto helpWords = [] {
        auto words = ui::caption(text("SmashEgg_Help"_key, "Help?"), kFontSize, kHelpGreen);
        words->Prepare_UnderLine(2, kHelpGreen);
        words->Make();
        return words;
    };
    auto held = helpWords();
    held->setColor(ui::kPressed);
    auto help = make<MenuItem>(helpWords(), held, [this] { menu_help(); });
    menu().place(help, {right - help->contentSize().width / 2 - 25, buttonY}, {}, kHelpButton);

    auto tips = ui::paragraph(text("Cmn_SmashEggsTips"_key), kTipsFontSize, ui::kGold, 220);
    tips->Prepare_Stroke(1, ui::kOutline);
    tips->Make();
    place(ui::anchored(tips, anchor::kBottomLeft), {c.x - 305 + 25, bottom + 22}, kTips, kTips);
}

void SmashEggsLayer::initContent() {
    m_eggMenu = place(make<Menu>(TouchPriority::kSmashEggsMenus), {}, kEggMenu, kEggMenu);
    // The eggs are smashed while they hop, and would never stand still long enough for a press otherwise.
    m_eggMenu->takePressesAtOnce();
    // The egg backgrounds carry no tag. The reply handler finds them by child position, so they
    // must be added in egg order with nothing else in between.
    auto backgrounds = addChild(make<Node>(), kEggBackgrounds, kEggBackgrounds);
    auto slots = addChild(make<Node>(), kSlots, kSlots);
    for (int i = 0; i < kEggs; ++i) {
        const float x = m_eggX[static_cast<size_t>(i)];
        auto item = ui::button("smash_eggs_box_close.png", [this, i] { menu_egg(i); });
        item->setDisabledPicture(ui::sprite("smash_eggs_box_open.png"));
        // The offset of 5 is repeated in StopMenuEggAction, which puts the eggs back here; change
        // both together.
        m_eggMenu->place(item, {x + 5, m_eggY}, {}, i);
        backgrounds->place(ui::sprite("smash_eggs_item_bg.png"), {x, m_eggY});

        auto slot = slots->place(make<SlotNode>(), {x, m_eggY + 30}, {}, i);
        slot->SetSlotIconNode(ImageResource::createNormalSlotIcon());
        slot->SetHighLightNode(ui::nineSlice("smash_eggs_slot_highlight.png", kHighlightInsets, kHighlightSize));
        slot->SwitchHighLight(false);
        slot->SetSlotNodeListener(this);
        slot->SetTouchPrioritySwallow(TouchPriority::kSmashEggsSlots, true);
        slot->SetSlotType(0);
        // The touch handlers read this index back to find the slot's prize in m_prizes.
        slot->SetSlotIndex(i);
        slot->setVisible(false);
    }
    // Both holders start empty but must exist from now on, since later code dereferences them by
    // tag without a check.
    addChild(make<Node>(), kPrizes, kPrizes);
    addChild(make<Node>(), kDetails, kDetails);
    ResetRewardTypeAndID();
}

void SmashEggsLayer::onEnter() {
    Panel::onEnter();
    // The cast gives null for a missing payload or one of another type, and such a notice is
    // ignored.
    listenOnStage(notify::kLuckyDraw, [this](const Payload* payload) {
        if (const auto* reply = dynamic_cast<const MsgRspObject_LUCKYDRAW*>(payload))
            notify_svr_rsp_msg_luckydraw(*reply);
    });
    // The server's own balance stands: the gold taken at the smash is then not given back by a refusal.
    listenOnStage(notify::kUpdateMoneyReply, [this] { m_goldTaken = false; });
}

// The sparks run slightly inside the button's edge, 10 in at each side and 5 at top and bottom.
// The row's sparks use the same tag, so removing it first leaves one of the two running.
void SmashEggsLayer::sparkleOnStart() {
    const MenuItem& start = button(kStart);
    const Size size = start.contentSize();
    const Rect around = Rect::centredOn(start.position(), {size.width - 20, size.height - 10});
    removeChildByTag(kParticles);
    addChild(sparkles(around, 0.7f, kStartSparkle), kParticles, kParticles);
}

// The full-bag check comes before anything changes, so a refused start leaves the last draw's
// prizes on show. After it, the remains of that draw are cleared.
void SmashEggsLayer::menu_start() {
    noteInput();
    if (m_state != State::Idle)
        return;
    if (PropsBag::sharedPropsBag().isBagFull())
        return void(globalUi().showSimpleTextToastByConfigTxt("Cmn_BagFull"_key, kRed, "Bag Full"));
    m_state = State::Picking;
    // The eggs are locked on two levels, the whole menu and each item. A finished draw leaves both
    // off, so both have to be switched on again.
    m_eggMenu->setEnabled(true);
    SetMenuEggItemEnable(true);
    button(kStart).setEnabled(false);
    RunWaitingSmashEggAction();
    removeChildByTag(kParticles);
    addChild(sparkles(Rect::centredOn(kDesignSize.centre() - Vec2(0, 10), {590, 200}), 2, kRowSparkle), kParticles,
             kParticles);
    removeChildByTag(kSmashedParticles);
    ResetRewardTypeAndID();
    childByTag(kPrizes)->removeAllChildren();
    SetSlotVisible(false);
}

// Too little gold leaves the state at Picking, so the eggs go on hopping and can be pressed again.
void SmashEggsLayer::menu_egg(int index) {
    noteInput();
    if (m_state != State::Picking)
        return;
    if (playerState().getGold() < kDrawGold)
        return void(globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed));
    // Leaving Picking first makes any further egg press return at the guard above.
    m_state = State::Smashed;
    StopMenuEggAction();
    m_eggMenu->setEnabled(false);
    // The disabled picture is the open box, so this is also what shows the egg as smashed.
    egg(index).setEnabled(false);
    // A negative result ends the draw before any gold is taken, so refuseDraw has nothing to give
    // back.
    if (NetHub::LuckyDraw_OnRequest(index) < 0)
        return refuseDraw();
    ui::awaitReply(*this, [this] { refuseDraw(); });
    playerState().baseInfo.gold -= kDrawGold;
    // The flag goes up together with the deduction, so that refuseDraw returns exactly what was
    // taken, and only once.
    m_goldTaken = true;
    post(notify::kUpdateMoney);
}

void SmashEggsLayer::menu_help() {
    noteInput();
    // A second press while the help page is open does nothing, so pages don't pile up.
    if (!childByTag(kHelp))
        addChild(make<SmashEggsHelpLayer>(), kHelp, kHelp);
}

// A reply counts only while a smash is pending; one that comes after refuseDraw has gone back to
// Idle is dropped. The egg number is checked because it indexes the prizes and the nodes below.
void SmashEggsLayer::notify_svr_rsp_msg_luckydraw(const MsgRspObject_LUCKYDRAW& reply) {
    if (m_state != State::Smashed)
        return;
    ui::replyCame(*this);
    if (reply.result != protocol::kSuccess || reply.egg < 0 || reply.egg >= kEggs)
        return refuseDraw();
    // The draw has succeeded, so the gold is spent for good and a later refusal must not return
    // it.
    m_goldTaken = false;
    const int smashed = reply.egg;
    m_prizes[static_cast<size_t>(smashed)] = {reply.isPet ? PrizeType::Pet : PrizeType::Item, reply.prizeId,
                                              reply.count};
    // The prize must be stored before this call, which reads it from m_prizes. The decoys are
    // drawn afterwards and stay hidden until the reveal.
    UpdateReward(smashed);
    removeChildByTag(kSmashedParticles);
    const auto* background = childByTag(kEggBackgrounds)->children()[static_cast<size_t>(smashed)].get();
    addChild(sparkles(Rect::centredOn(background->position(), background->contentSize()), 1, kSmashSparkle),
             kSmashedParticles, kSmashedParticles);
    GenerateRandomReward(smashed);
    m_eggMenu->setEnabled(false);
    // The state stays Smashed during the delay, so a new draw can't clear the prizes before they
    // have been shown.
    scheduleOnce("showOthers", kShowOthersAfter, [this](float) { ShowAllNotSmashEggs(); });
}

// Serves a request that failed to go out, an awaited reply that didn't come, and a reply that was
// refused or out of range. It undoes the whole draw, down to closed eggs at rest.
void SmashEggsLayer::refuseDraw() {
    ui::replyCame(*this);
    // The exchange reads and clears the flag in one step, so a second refusal can't pay the gold
    // back twice.
    if (std::exchange(m_goldTaken, false)) {
        playerState().baseInfo.gold += kDrawGold;
        post(notify::kUpdateMoney);
    }
    ResetRewardTypeAndID();
    childByTag(kPrizes)->removeAllChildren();
    SetSlotVisible(false);
    StopMenuEggAction();
    SetMenuEggItemEnable(true);
    m_eggMenu->setEnabled(false);
    button(kStart).setEnabled(true);
    sparkleOnStart();
    m_state = State::Idle;
}

// Fills the eggs that weren't smashed. If the won prize has no category, they keep the empty
// prizes from the reset.
void SmashEggsLayer::GenerateRandomReward(int smashed) {
    const DesignTables& tables = DataTools::getInstance().tables();
    const Prize& won = m_prizes[static_cast<size_t>(smashed)];
    const std::optional<int> category = categoryOf(won, tables);
    if (!category)
        return;
    // The iterator moves on once for each egg but the smashed one, so four decoys are needed. If
    // egg 2 was smashed, decoys 0, 1, 2 and 3 go to eggs 0, 1, 3 and 4. The won prize is held by
    // reference, which works because the loop skips its entry.
    const auto decoys = drawDecoys(category, pick);
    auto decoy = decoys.begin();
    for (int i = 0; i < kEggs; ++i)
        if (i != smashed)
            m_prizes[static_cast<size_t>(i)] = prizeOf(*decoy++, tables, won.id, pick);
}

// Shows the slot of one egg and adds its icon and count under tags made from the index: egg 3 gets
// 103 and 203.
void SmashEggsLayer::UpdateReward(int index) {
    auto& slot = *childByTag(kSlots)->childByTag<SlotNode>(index);
    slot.setVisible(true);
    Node& prizes = *childByTag(kPrizes);
    // The reveal calls this for the smashed egg as well, whose icon is already there; returning
    // here keeps it from being added twice.
    if (prizes.childByTag(kFirstIcon + index))
        return;
    // Slots outlive a draw, so the old binding has to go even if the new prize turns out to have
    // no icon.
    slot.UnBindDataNode();
    const Prize& prize = m_prizes[static_cast<size_t>(index)];
    const auto icon = PrizeDetails::icon(prize);
    if (!icon)
        return;
    // Only items that aren't currency get a data node. It stays hidden, because the picture on
    // show is the icon placed below.
    if (prize.type == PrizeType::Item && !isCurrency(prize.id)) {
        auto adapter = PropsAdapterFactory::createPropsAdapterById(prize.id);
        adapter->setDataID(prize.id);
        slot.BindDataNode(PropsDataNodeFactory::createPropsDataNode(adapter));
        slot.SetDataNodeVisible(false);
    }
    const float x = m_eggX[static_cast<size_t>(index)];
    prizes.place(icon, {x, m_eggY + 30}, kFirstIcon + index, kFirstIcon + index);
    prizes.place(ui::caption(PrizeDetails::countText(prize), kFontSize), {x, m_eggY + 8}, kFirstCount + index,
                 kFirstCount + index);
}

void SmashEggsLayer::ShowAllNotSmashEggs() {
    for (int i = 0; i < kEggs; ++i)
        UpdateReward(i);
    // Disabling swaps in the open box, so the remaining eggs open as their prizes appear.
    for (int i = 0; i < kEggs; ++i)
        egg(i).setEnabled(false);
    m_eggMenu->setEnabled(false);
    button(kStart).setEnabled(true);
    sparkleOnStart();
    m_state = State::Idle;
}

// Besides allowing presses, this picks the picture: enabled eggs are closed, disabled ones open.
void SmashEggsLayer::SetMenuEggItemEnable(bool enabled) {
    for (int i = 0; i < kEggs; ++i)
        egg(i).setEnabled(enabled);
}

void SmashEggsLayer::SetSlotVisible(bool visible) {
    for (const auto& slot : childByTag(kSlots)->children())
        slot->setVisible(visible);
}

// An entry with kNoId stands for no prize yet.
void SmashEggsLayer::ResetRewardTypeAndID() {
    m_prizes.fill({PrizeType::Currency, kNoId, 0});
}

void SmashEggsLayer::RunWaitingSmashEggAction() {
    for (int i = 0; i < kEggs; ++i) {
        const float r = Random::unit();
        const float hop = 0.08f + 0.08f * r;
        egg(i).runAction(repeatForever(
            sequence({jumpBy(hop, {}, 10 + 5 * r, 1), jumpBy(hop, {}, 5 + 3 * r, 1), delay(1 + 0.5f * r)})));
    }
}

// An egg may be stopped in mid-air, so its resting place is set again.
void SmashEggsLayer::StopMenuEggAction() {
    for (int i = 0; i < kEggs; ++i) {
        egg(i).stopAllActions();
        egg(i).setPosition({m_eggX[static_cast<size_t>(i)] + 5, m_eggY});
    }
}

void SmashEggsLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    noteInput();
    PrizeDetails::show(slot, m_prizes[static_cast<size_t>(slot.GetSlotIndex())], *childByTag(kDetails));
}

void SmashEggsLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    PrizeDetails::hide(slot, m_prizes[static_cast<size_t>(slot.GetSlotIndex())], *childByTag(kDetails));
}

// A cancelled touch has to hide the details too, or they would stay open.
void SmashEggsLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    SlotNode_TouchEnded(slot, touch);
}

} // namespace game
