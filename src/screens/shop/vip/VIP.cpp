/*
 * Builds the VIP screen in its constructor and keeps its left side in step with the player's VIP
 * record. getCurrentUserVIPInfo copies that record into m_progress, m_timed and m_rest, and the
 * update methods draw from those members, so it has to run before them. A notice of new VIP data
 * redraws the whole left side, while a one-second schedule redraws the remaining time alone. The
 * privilege pages report each page change back through a callback that moves the page dot and the
 * title's number. The event's gifts on the right are built once, and touching them opens details
 * that close again when the finger moves or lifts.
 */
#include "screens/shop/vip/VIP.h"

#include "app/Notify.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/QualityColors.h"
#include "data/rules/VipTables.h"
#include "features/shop/VIPController.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/shop/vip/VIPDirections.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/images/Pictures.h"
#include "ui/text/Markup.h"

namespace game {
namespace {

constexpr int kItemSlot = 1, kPetSlot = 2;
// Page dots take the tags from 539 up, one a page, so the twelve pages use 539 to 550;
// updatePageIcon finds a dot by this sum.
constexpr int kFirstDotTag = 539, kPetTipsTag = 1301;
constexpr float kBarWidth = 250, kBarHeight = 34, kBarInset = 2.5f;
constexpr float kPetTipsWidth = 240, kPetTipsWrap = 220, kPetTipsOffset = 30, kTipsMargin = 4;
constexpr Size kTitleBadge{140, 44};
/// Over the panels that the privilege pages and the gifts lie on.
constexpr int kLeftContentZ = 1;
/// Two digits of the level beside the VIP mark.
constexpr float kMarkLevelRoom = 44;
/// The privilege title's level stands in the room that its words leave at the right end of the ribbon's centre
/// plate, short of the folded tail, and as high as the plate, which the tails' fold raises above the ribbon's middle.
constexpr Vec2 kTitleNumberFromRight{-50, 3};

// The four areas build on one another and are initialised in the order written, so kContent stays
// first. The left panel's y works out at 22 for any design height, and its top at the height less
// 66, which clears the title badge that ends at the height less 50. Both side margins come to 25.
const Size kContent(kDesignSize.width - 50, kDesignSize.height - 88);
const Rect kLeftPanel(25, kDesignSize.height / 2 - 22 - kContent.height / 2, kDesignSize.width * 2 / 3 - 50,
                      kContent.height);
const Rect kRightPanel(kLeftPanel.right(), kLeftPanel.y, kDesignSize.width / 3, kContent.height);
/// The privilege panel fills the lower part of the left panel, above its row of page dots.
const Rect kPrivilegePanel(kLeftPanel.x + 10, kLeftPanel.y + 43, kLeftPanel.width - 20, 200);

Ptr<TextViewFT> leftLabel(std::string_view words, int fontSize, Color color) {
    return ui::anchored(ui::caption(words, fontSize, color), anchor::kLeft);
}

std::string vipText(TextKey key) {
    return TextResource::getInstance().getTextInVip(key);
}

/// "1 day 5 min": each part only when it is above 0.
std::string joinedRest(const SVIPRestTime& rest) {
    // Parts of 0 are skipped, so 1 day, 0 hours and 5 minutes gives two parts, and a rest with all
    // three at 0 gives an empty string.
    const TextResource& texts = TextResource::getInstance();
    std::string words;
    const auto add = [&](TextKey key, int value) {
        if (value > 0)
            words += format(texts.getTextInCommon(key, key.name()), value);
    };
    add("day"_key, rest.days);
    add("houre"_key, rest.hours);
    add("minute"_key, rest.minutes);
    return words;
}

} // namespace

// The check follows the construction because the constructor is what loads the VIP texts. When the
// text is missing, the finished screen is dropped here and its destructor clears the texts again.
Ptr<VIP> VIP::create() {
    auto screen = make<VIP>();
    return TextResource::getInstance().findTextInVip("theRestTime"_key) ? screen : nullptr;
}

VIP::VIP() : Panel(TouchPriority::kVipScreen, TouchPriority::kVipScreenMenus) {
    // Comes first, as the captions built below read these texts.
    TextResource::getInstance().loadVipText();
    addChild(ImageResource::createDefaultBGNode());
    addButton(ui::anchored(ui::button("main_close_0_normal.png", "main_close_0_selected.png", [this] { close(); }),
                           anchor::kTopRight),
              kDesignSize.at(anchor::kTopRight));
    const auto badge =
        place(ui::anchored(ui::nineSlice("main_button_5_normal.png", {10, 10}, kTitleBadge), anchor::kTopLeft),
              {10, kDesignSize.height - 6});
    ui::addCaption(*badge, vipText("title"_key), 24, kWhite, {});

    place(ui::anchored(ui::background(11, kLeftPanel.size()), anchor::kBottomLeft), kLeftPanel.origin());
    place(ui::anchored(ui::background(11, kRightPanel.size()), anchor::kBottomLeft), kRightPanel.origin());
    // The init methods below place their parts on this node, so it has to exist before they run.
    // It stays at the origin, which lets them use the screen's own coordinates.
    m_left = addChild(make<Node>(), kLeftContentZ);
    initLeftContent(kLeftPanel);
    initPrivileges(kPrivilegePanel, kLeftPanel);
    initRightContentActive(kRightPanel);

    // Runs after all three init methods: it shows, hides and replaces nodes that they create, and
    // may turn the privilege page, which moves the page dot.
    updateVIPLeftContent();
    // The data is read again before the label is drawn, since restTimeText works from m_rest. The
    // mark, the bar and the next-level line are left as they are on a tick.
    schedule("countDown", 1.0f, [this](float) {
        getCurrentUserVIPInfo();
        updateVIPRestTime();
    });
}

// The texts must last as long as the screen, because the countdown still looks them up every
// second through restTimeText.
VIP::~VIP() {
    TextResource::getInstance().clearVipTextDic();
}

void VIP::onEnter() {
    listenOnStage(notify::kUpdateVipBasic, [this] { updateVIPLeftContent(); });
    // Takes in the new data without redrawing; the remaining-time label picks it up on the next
    // tick of the countdown.
    listenOnStage(notify::kUpdateVipBuyCard, [this] { getCurrentUserVIPInfo(); });
}

void VIP::close() {
    // Posted before the removal, which may release the last reference to this screen; nothing
    // touches the object after that.
    post(notify::kFindWayHigh);
    removeFromParent();
}

void VIP::initLeftContent(const Rect& panel) {
    const float top = panel.top() - 30;
    // The coloured and the grey mark share one spot, and updateVIPLeftContent shows one of the
    // two.
    const Vec2 markAt(panel.x + 55, top);
    m_mark = m_left->place(ui::sprite("VIP/vip_logo.png"), markAt);
    m_greyMark = m_left->place(ui::greyedOut("VIP/vip_logo.png"), markAt);
    m_greyMark->setColor(ui::kPressed);

    const float right = m_mark->boundingBox().right() + kMarkLevelRoom;
    m_restCaption = m_left->place(ui::anchored(ui::sprite("VIP/rest_time_tip.png"), anchor::kLeft), {right, top});
    m_restTimeAt = {m_restCaption->boundingBox().right() + 6, top};
    // A blank label holds the place, because updateVIPRestTime reads the visibility of the old
    // label before it puts in a new one.
    m_restTime = m_left->place(leftLabel(" ", 18, {0, 255, 0}), m_restTimeAt);
    const auto charge = addButton(ui::standardButton(vipText("charge"_key), [] { post(notify::kOpenPayFrame); }),
                                  {panel.right() - 55, top});
    // The width left for the time, with a gap of 6 before the charge button; updateVIPRestTime
    // squeezes longer texts into it.
    m_restTimeRoom = charge->boundingBox().x - 6 - m_restTimeAt.x;

    const Vec2 barAt(panel.x + 30, top - 50);
    m_left->place(ui::anchored(ui::background(20, {kBarWidth, kBarHeight}), anchor::kLeft), barAt);
    m_bar = m_left->place(ui::anchored(ui::sprite("texture/other/ui_function_expbar.png"), anchor::kLeft),
                          barAt + Vec2(kBarInset, 0));
    // Stretches the sprite to a height of 34 - 4 * 2.5 = 24 whatever its own height. The floor of
    // 1 keeps an empty sprite from dividing by zero.
    m_barHeightScale = (kBarHeight - 4 * kBarInset) / std::max(m_bar->contentSize().height, 1.f);
    m_barLabel = m_left->place(ui::caption(" ", 18), barAt + Vec2(kBarWidth / 2, 0), 2);
    m_nextLineAt = barAt - Vec2(0, 40);
}

void VIP::initPrivileges(const Rect& panel, const Rect& leftPanel) {
    const Vec2 centre = panel.centre();
    place(ui::background(12, panel.size()), centre);
    place(ImageResource::createSprite("texture/other/ui_function_abilitybackground.png", {0, 0, 120, 90}),
          centre + Vec2(168, -78));

    m_privilegeTitle = m_left->place(ui::sprite("VIP/vip_special_power.png"), {centre.x, panel.top() - 22});
    // The view is 150 high in a panel of 200. Its node sits 60 below the panel's centre, but the
    // pages stand 40 above their node, so they run from 95 below the centre to 55 above it. That
    // leaves 45 at the top and 5 at the bottom.
    const Size viewSize(panel.width - 10, panel.height - 50);
    // The callback uses m_pageOn, which is created further down. This works because VIPDirections
    // reports no page while it is being constructed.
    m_directions = place(make<VIPDirections>(viewSize,
                                             [this](int page) {
                                                 updatePageIcon(page);
                                                 updateVIPDocTitle(page);
                                             }),
                         centre - Vec2(0, 60), 1);

    const float dotsY = leftPanel.y + 30;
    Vec2 dot(leftPanel.x + leftPanel.width / 2 - 30, dotsY);
    for (int page = 0; page < VIPDirections::kPages; ++page) {
        const auto off = m_left->place(ui::sprite("main_page_off.png"), dot, 0, kFirstDotTag + page);
        dot.x += off->contentSize().width + 3;
    }
    // Starts on the first dot, so the dots have to be placed before it.
    m_pageOn = m_left->place(ui::sprite("main_page_on.png"), m_left->childByTag(kFirstDotTag)->position(), 1);
    // Called by hand, as no page has been reported yet. For a player without running VIP
    // updateVIPLeftContent doesn't set a page, and the title would stay without its number.
    updateVIPDocTitle(0);
}

void VIP::initRightContentActive(const Rect& panel) {
    const Vec2 centre = panel.centre();
    place(ui::background(12, {panel.width - 20, panel.height - 10}), centre);
    const Color mark = CommonMethods::findColorByMark("Y");
    place(ui::caption(vipText("ChargeActivity_title"_key), 20, ui::kCream), centre + Vec2(0, 160));
    place(ui::caption(vipText("ChargeActivity_deadline"_key), 17, mark), centre + Vec2(0, 130))->setScale(0.9f);
    // Unstroked yellow would fade into the light panel: the words keep the ink of body text.
    place(ui::paragraph(vipText("ChargeActivity_content"_key), 16, ui::kInk, panel.width - 30), centre + Vec2(0, 60));

    for (size_t i = 0; i < kRewardItems.size(); ++i) {
        const auto [itemId, count] = kRewardItems[i];
        // Slots stand 80 apart from 80 left of the centre, so three items lie at -80, 0 and 80.
        const auto slot = place(makeSlot(kItemSlot), centre + Vec2(-80 + 80.f * i, -40), 2);
        auto item = PropsAdapterFactory::createPropsAdapterById(itemId);
        item->setDataID(itemId);
        item->setCount(count);
        const auto node = PropsDataNodeFactory::createPropsDataNode(item);
        slot->BindDataNode(node);
        node->SetDataObject(item);
        node->Update_UI({.showFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount,
                         .updateFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount});
    }
    // This slot gets a picture but no data node. closeDetails relies on that to tell it from the
    // item slots.
    const auto petSlot = place(makeSlot(kPetSlot), centre + Vec2(0, -120), 2);
    petSlot->place(Icons::createPetIcon(kRewardPet), {}, 1);
    const SActorData& pet = DataTools::getInstance().getActorDataById(kRewardPet);
    place(ui::caption(pet.name, 18, QualityColors::pet(pet.quality)),
          petSlot->position() - Vec2(0, petSlot->contentSize().height / 2 + 12));
}

// The screen itself listens to the slot's touches. The type is stored in the slot, and
// SlotNode_TouchBegin reads it back to choose between item details and pet tips.
Ptr<SlotNode> VIP::makeSlot(int type) {
    auto slot = ImageResource::createNormalSlot(*this, TouchPriority::kVipSlots);
    slot->SetSlotType(type);
    slot->UnLock(true);
    return slot;
}

void VIP::getCurrentUserVIPInfo() {
    const protocol::SCommunityVIPInfo& vip = playerState().vip;
    m_progress = vipProgress(static_cast<int>(vip.level), vip.points);
    // An expiry no later than the default date counts as not set. The level and points are already
    // taken over by then, but m_timed and m_rest keep their former values, so m_timed stays false
    // until a real expiry comes.
    if (vip.expiry.date <= protocol::SCommunityTimeInfo{}.date)
        return;
    m_timed = !VIPController::isVIPOutOfTime();
    if (m_timed)
        m_rest = calculateRestTime(vip.expiry, VIPController::serverTime());
}

std::string VIP::restTimeText() const {
    // Permanent VIP is asked first, as its text doesn't depend on m_rest. Otherwise 365 days are
    // still spelled out in days, hours and minutes, while 366 or more show the fixed text.
    if (VIPController::isPermanentVIP())
        return vipText("VIP_Time_full_tip"_key);
    if (m_rest.days < 366)
        return joinedRest(m_rest);
    return text("VIP_houreExperienceTip_Permanent"_key);
}

void VIP::updateVIPLeftContent() {
    getCurrentUserVIPInfo();
    const bool timed = isTimed();
    m_mark->setVisible(timed);
    m_greyMark->setVisible(!timed);
    m_restCaption->setVisible(timed);
    m_restTime->setVisible(timed);
    if (m_markLevel)
        m_markLevel->removeFromParent();
    // Cleared at once, since the level is put back only for a timed VIP; a pointer left here would
    // be removed again on the next update.
    m_markLevel = nullptr;
    if (timed) {
        m_markLevel = m_mark->place(CommonMethods::consistSpecifiedNumberSprite("0%d.png", m_progress.level),
                                    m_mark->contentSize().at(anchor::kRight) + Vec2(kMarkLevelRoom / 2, 0));
        // Pages count from 0 and levels from 1, so level 3 opens page 2. Each full update turns
        // the pages back to the player's own level, even if another was being read.
        m_directions->setDisplayPage(m_progress.level - 1);
    }

    // Not the same test as isTimed: this one asks the controller directly, while m_timed also
    // needs an expiry date that is set.
    const bool running = m_progress.level >= 1 && !VIPController::isVIPOutOfTime();
    if (m_nextLine)
        m_nextLine->removeFromParent();
    std::string line = !running                                   ? vipText("vip_isnot"_key)
                       : m_progress.level == VipTables::kTopLevel ? vipText("full_tip"_key)
                                                                  : format(vipText("tip"_key), m_progress.toNext);
    m_nextLine = m_left->place(leftLabel(line, running ? 18 : 15, ui::kCream), m_nextLineAt);

    // Each pointer is emptied as its node is removed, so that an update without running VIP leaves
    // nothing behind to remove twice.
    for (Ptr<Node>* part : {&m_nextBadge, &m_nextNumber})
        if (*part)
            std::exchange(*part, nullptr)->removeFromParent();
    if (running) {
        // Placed from the right edge of the line just made, so the badge and the number follow the
        // length of its text.
        m_nextBadge = m_left->place(ui::anchored(ui::sprite("VIP/vip11.png"), anchor::kLeft),
                                    {m_nextLine->boundingBox().right() + 20, m_nextLineAt.y});
        m_nextNumber = m_left->place(CommonMethods::consistSpecifiedNumberSprite("%d.png", m_progress.nextLevel),
                                     {m_nextBadge->boundingBox().right() + 12, m_nextLineAt.y});
        if (m_nextNumber)
            m_nextNumber->setScale(0.7f);
    }
    updateVIPRestTime();
    updateVIPExperience();
}

void VIP::updateVIPRestTime() {
    const bool permanent = VIPController::isPermanentVIP();
    // The label is replaced, not edited, because its font size depends on permanent VIP. Its
    // visibility is carried over; otherwise the next tick would show the time to a player for whom
    // updateVIPLeftContent hid it.
    const bool shown = m_restTime->isVisible();
    m_restTime->removeFromParent();
    m_restTime = m_left->place(leftLabel(restTimeText(), permanent ? 22 : 18, {0, 255, 0}), m_restTimeAt);
    m_restTime->setVisible(shown);
    // A long text is narrowed to stop short of the charge button.
    if (const float width = m_restTime->contentSize().width; width > m_restTimeRoom)
        m_restTime->setScale({m_restTimeRoom / width, 1});
}

void VIP::updateVIPExperience() {
    // The room is 250 - 2 * 2.5 = 245, so a filled share of 0.5 makes the bar 122.5 wide whatever
    // the sprite's own width.
    const float room = kBarWidth - 2 * kBarInset;
    m_bar->setScale({m_progress.filled * room / std::max(m_bar->contentSize().width, 1.f), m_barHeightScale});
    m_barLabel->ChangeText(format("%u/%u", m_progress.within, m_progress.span));
}

void VIP::updatePageIcon(int page) {
    if (const Node* dot = m_left->childByTag(kFirstDotTag + page))
        m_pageOn->setPosition(dot->position());
}

void VIP::updateVIPDocTitle(int page) {
    if (m_titleNumber)
        m_titleNumber->removeFromParent();
    // Shows the page's level, page 0 as 1, and doesn't go below 1. The old number is removed
    // first, or the two would overlap.
    m_titleNumber =
        m_privilegeTitle->place(CommonMethods::consistSpecifiedNumberSprite("%d.png", std::max(1, page + 1)),
                                m_privilegeTitle->contentSize().at(anchor::kRight) + kTitleNumberFromRight);
}

void VIP::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    playerState().idle.noteInput();
    slot.SwitchHighLight(true);
    // The pet's slot has no data node to show details from, so it gets tips of its own, placed by
    // the finger.
    if (slot.GetSlotType() == kPetSlot)
        return showPetSpecialTips(touch.location);
    if (DataNode* item = slot.GetBindedDataNode()) {
        item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(this));
        item->ShowDetailInfor();
    }
}

void VIP::closeDetails(SlotNode& slot) {
    // Read before the details are closed, so the answer doesn't depend on what closing does to the
    // binding. The pet's tips go just when the pet's slot, the one without an item, reports the
    // touch.
    const bool heldAnItem = slot.GetBindedDataNode() != nullptr;
    slot.CloseItemDetails();
    if (!heldAnItem && m_petTips)
        std::exchange(m_petTips, nullptr)->removeFromParent();
}

void VIP::showPetSpecialTips(Vec2 point) {
    // Tips that are already open stay where they are.
    if (m_petTips)
        return;
    m_petTips = ImageResource::createPetDetailNode(kRewardPet, kPetTipsWidth, (kPetTipsWidth - kPetTipsWrap) / 2);
    if (!m_petTips)
        return;
    // The tips are placed by the size they have on the screen, so their scale is counted in.
    const Size size = m_petTips->contentSize() * m_petTips->scale().x;
    // The tips go to the right of the finger while x + 30 + 240 still fits the design width, and
    // to its left beyond that. The clamp below needs tips no taller than the design height less 8,
    // as its lower bound must not pass its upper one.
    const bool fitsRight = point.x + kPetTipsOffset + kPetTipsWidth <= kDesignSize.width;
    const float left = fitsRight ? point.x + kPetTipsOffset : point.x - kPetTipsOffset - size.width;
    // Kept on the screen: the pet's slot lies low, and the tips hang down from the finger.
    const float top = std::clamp(point.y, size.height + kTipsMargin, kDesignSize.height - kTipsMargin);
    place(m_petTips, {left + size.width / 2, top - size.height / 2}, 100, kPetTipsTag);
}

} // namespace game
