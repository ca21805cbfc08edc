/*
 * Owns the HUD's icons, menus and panels, and turns calls keyed by FunctionId into changes on
 * them. Icons made by makeIcon are entered in m_icons, which most of the per-icon calls look up,
 * including the icons that PlayerInfo asks for through the factory it is given. Activation puts a
 * new icon into the base bar, the battle column or the special rows. Adding, removing, showing or
 * hiding one lays out the column and rows again. Presses go out through m_listener, and those from
 * makeIcon are dropped while the base bar slides.
 */
#include "screens/city/hud/MainUILayer.h"

#include "app/util/MathUtil.h"
#include "engine/base/Clock.h"
#include "screens/activities/boss/BossHud.h"
#include "screens/city/hud/BaseBar.h"
#include "screens/city/hud/ExpBar.h"
#include "screens/city/hud/OpenBoxTip.h"
#include "screens/city/hud/PlayerInfo.h"
#include "ui/TouchPriorities.h"
#include "ui/widgets/TouchDelegateSingle.h"

namespace game {

namespace {

using enum FunctionId;

// The values rise in the order written, so a layer further right lies above those before it.
// Inserting a name shifts all that follow.
enum ZOrder { kPlayerInfoZ, kBlockerZ, kBattleZ, kSpecialZ, kBaseBarZ, kBossZ, kExpZ, kChatZ, kOpenBoxZ };
constexpr int kOpenBoxTag = 8, kBlinkAction = 0;

// The special menu's own origin. Positions inside that menu are relative to it, so a place given
// in screen coordinates must have it subtracted.
constexpr Vec2 kSpecialOrigin{280, kDesignSize.height};
constexpr std::array kSpecialOrder{Activities, TreasureHunt, LogonGift, MoneyTree,
                                   Wealth,     OnlineAward,  VipWheel,  SmashEggs};

// Tests a range of enum values with both ends included, so an id whose value falls between Arena
// and CrossServer lands in the column without being named here.
bool isInBattleColumn(FunctionId id) {
    return id >= Arena && id <= CrossServer;
}

} // namespace

// PlayerInfo calls makeIcon during its own construction, before m_baseBar exists. That works
// because the press handler reads m_baseBar only when it runs, so makeIcon itself must not touch
// the bar.
MainUILayer::MainUILayer(MainUIListener& listener) : m_listener(listener) {
    m_playerInfo = addChild(make<PlayerInfo>(std::bind_front(&MainUILayer::makeIcon, this)), kPlayerInfoZ);
    buildTouchBlocker();
    m_battleMenu = place(make<Menu>(TouchPriority::kHud), {40, kDesignSize.height / 2 - 15}, kBattleZ);
    m_specialMenu = place(make<Menu>(TouchPriority::kHud), kSpecialOrigin, kSpecialZ);
    buildDailyButton();
    m_baseBar = addChild(make<BaseBar>([this](bool shown) { makeWayForBaseBar(shown); }), kBaseBarZ);
    m_bossModule = addChild(make<Node>(), kBossZ);
    m_expBar = addChild(make<ExpBar>(), kExpZ);
    m_chatModule = addChild(make<Node>(), kChatZ);
}

// The map keeps only a weak reference, so the caller has to put the returned icon under a parent
// to keep it alive. A second icon for the same id would take over the map entry and leave the
// first one out of reach of the Notify calls.
Ptr<HudIcon> MainUILayer::makeIcon(FunctionId id, std::string_view picture) {
    auto icon = make<HudIcon>(picture, [this, id] {
        if (!m_baseBar->isSliding())
            m_listener.MainUI_Function_Selected(id);
    });
    icon->setTag(static_cast<int>(id));
    m_icons[id] = icon;
    return icon;
}

/// Keeps a touch on the player's block from starting a walk.
void MainUILayer::buildTouchBlocker() {
    // The position is half the size in from the screen's top-left corner: 135 of 270 across and 65
    // of 130 down.
    const auto blocker = place(make<TouchDelegateSingle>(), {135, kDesignSize.height - 65}, kBlockerZ);
    blocker->SetTouchSize({270, 130});
    blocker->SetTouchPrioritySwallow(TouchPriority::kHudBlocker, true);
}

// This button is made without makeIcon, so it has no FunctionId, GetFunctionNodeByID cannot find
// it, and its presses are reported even while the base bar slides. It has a menu of its own so
// that the whole menu can be moved aside.
void MainUILayer::buildDailyButton() {
    m_dailyMenu = addChild(make<Menu>(TouchPriority::kHud), kBaseBarZ);
    m_dailyButton = m_dailyMenu->addChild(
        make<HudIcon>("main_function_daily_activity.png", [this] { m_listener.MainUI_DailyActivity_Selected(); }));
    m_dailyButton->setPosition(kDesignSize.at(anchor::kRight) - Vec2(m_dailyButton->contentSize().width / 2 + 5, 0));
}

// Both targets are offsets from a resting position of {0, 0}: the daily button goes 100 to the
// right and the chat 100 down, and folding the bar sends both back to zero.
void MainUILayer::makeWayForBaseBar(bool shown) {
    m_dailyMenu->runAction(action::moveTo(0.15f, {shown ? 100 : 0, 0}));
    m_chatModule->stopAllActions();
    m_chatModule->runAction(action::moveTo(BaseBar::kSlideSeconds, {0, shown ? -100 : 0}));
    m_listener.MainUI_BaseFunction_Switcher_Selected(shown);
}

void MainUILayer::resetToOriginState() {
    m_baseBar->ResetBaseFunctionToOriginState();
    // Slides still under way are stopped first, since they would otherwise go on moving the parts
    // after the position is set.
    for (Node* part : std::initializer_list<Node*>{m_dailyMenu.get(), m_chatModule.get()}) {
        part->stopAllActions();
        part->setPosition({});
    }
}

// A function without a picture gets no icon, and one that has an icon already gets no second. The
// listener is told in both cases, so it must cope with repeated calls for one id.
void MainUILayer::ActiveFunctionByID(FunctionId id) {
    const std::string_view picture = FunctionHelper::get_function_icon(id);
    if (!picture.empty() && !GetFunctionNodeByID(id)) {
        const auto icon = makeIcon(id, picture);
        if (FunctionHelper::is_base_function(id))
            m_baseBar->addIcon(id, icon);
        else
            (isInBattleColumn(id) ? m_battleMenu : m_specialMenu)->addChild(icon);
        layOutIcons();
    }
    m_listener.MainUI_Function_Active(id);
}

// The entry leaves the map before the new layout, so that layOutSpecialRows no longer finds the
// icon and the others close the gap.
void MainUILayer::UnActiveFunctionByID(FunctionId id) {
    if (HudIcon* icon = GetFunctionNodeByID(id)) {
        m_icons.erase(id);
        icon->removeFromParent();
        layOutIcons();
    }
}

void MainUILayer::NotifyFunctionVisible(FunctionId id, bool visible) {
    if (HudIcon* icon = GetFunctionNodeByID(id)) {
        icon->setVisible(visible);
        layOutIcons();
    }
}

HudIcon* MainUILayer::GetFunctionNodeByID(FunctionId id) const {
    const auto found = m_icons.find(id);
    return found == m_icons.end() ? nullptr : found->second.get();
}

void MainUILayer::layOutIcons() {
    layOutBattleColumn();
    layOutSpecialRows();
}

// Orders the column through the icons' z order. A visible icon ranks by its tag, which is its
// FunctionId, capped at WorldBoss; a hidden one gets 10000 and so goes behind all visible ones.
void MainUILayer::layOutBattleColumn() {
    constexpr int kHiddenRank = 10000;
    // Walks a copy of the child list, because changing a z order may rearrange the menu's own list
    // during the loop.
    for (const auto& icon : std::vector(m_battleMenu->children())) {
        // The timed events share a rank, so they stay in the order in which they opened.
        const int rank = icon->isVisible() ? std::min(icon->tag(), static_cast<int>(WorldBoss)) : kHiddenRank;
        if (rank != icon->zOrder())
            icon->setZOrder(rank);
    }
    m_battleMenu->alignItemsVertically(3);
}

// Fills rows of six from left to right in the order of kSpecialOrder, skipping absent and hidden
// icons. With seven icons 60 wide, the first sits at (30, -32.5), the second at (91, -32.5), and
// the seventh starts the next row at (30, -98.5). An id that goes into this menu but is neither in
// kSpecialOrder nor Vitality is given no position here.
void MainUILayer::layOutSpecialRows() {
    constexpr float kCellHeight = 65, kGap = 1;
    constexpr int kIconsPerRow = 6;
    Vec2 cursor(0, -kCellHeight / 2);
    int placed = 0;
    for (const FunctionId id : kSpecialOrder) {
        HudIcon* icon = GetFunctionNodeByID(id);
        if (!icon || !icon->isVisible())
            continue;
        icon->setPosition(cursor + icon->contentSize().at({0.5, 0}));
        cursor.x += icon->contentSize().width + kGap;
        if (++placed % kIconsPerRow == 0)
            cursor = {0, cursor.y - kCellHeight - kGap};
    }
    // Vitality stands apart from the rows, near the right edge and 85 above the middle of the
    // screen.
    if (HudIcon* icon = GetFunctionNodeByID(Vitality))
        icon->setPosition(kDesignSize.at(anchor::kRight) + Vec2(-icon->contentSize().width / 2 - 5, 85) -
                          kSpecialOrigin);
}

void MainUILayer::NotifyGuideOnFunction(FunctionId id, bool pointedAt) {
    const bool fromRight = isInBattleColumn(id) || id == OnlineAward || id == SmashEggs;
    if (HudIcon* icon = GetFunctionNodeByID(id))
        icon->setPointedAt(pointedAt, fromRight ? HudIcon::PointerSide::Right : HudIcon::PointerSide::Left);
}

void MainUILayer::NotifyNumOnFunction(FunctionId id, int number) {
    if (HudIcon* icon = GetFunctionNodeByID(id))
        icon->setNumber(number);
}

void MainUILayer::NotifyEffectOnFunction(FunctionId id, bool glowing) {
    if (HudIcon* icon = GetFunctionNodeByID(id))
        icon->setGlowing(glowing, id == Vip ? HudIcon::Glow::Rectangular : HudIcon::Glow::Round);
}

// The tagged action doubles as the record of whether the icon blinks, so repeating a call neither
// restarts the fade nor stacks a second one.
void MainUILayer::setBlinking(FunctionId id, bool blinking) {
    HudIcon* icon = GetFunctionNodeByID(id);
    if (!icon || icon->hasAction(kBlinkAction) == blinking)
        return;
    if (blinking)
        return icon->runAction(action::repeatForever(action::sequence({action::fadeOut(0.2f), action::fadeIn(0.2f)})),
                               kBlinkAction);
    icon->stopAction(kBlinkAction);
    // The fade may have been stopped halfway, which would leave the icon partly transparent.
    icon->setOpacity(255);
}

// The old panel is removed in either case, so showing the boss twice builds a fresh panel instead
// of two. The base bar, the experience bar and the chat are left as they are.
void MainUILayer::showBoss(bool shown) {
    for (Node* part :
         std::initializer_list<Node*>{m_playerInfo.get(), m_battleMenu.get(), m_specialMenu.get(), m_dailyMenu.get()})
        part->setVisible(!shown);
    m_bossModule->removeAllChildren();
    if (shown)
        m_bossModule->addChild(make<BossHud>());
}

// Below two seconds the text is emptied instead of counting down to zero.
void MainUILayer::updateBossButton(float secondsToOpening) {
    if (HudIcon* icon = GetFunctionNodeByID(WorldBoss))
        icon->setCountdown(secondsToOpening < 2 ? "" : MathUtil::getStringTime(engine::wholeSeconds(secondsToOpening)),
                           anchor::kCentre, 17);
}

void MainUILayer::updateOnlineAward(float secondsLeft) {
    if (HudIcon* icon = GetFunctionNodeByID(OnlineAward))
        icon->setCountdown(secondsLeft < 1 ? "" : MathUtil::getStringTime(engine::wholeSeconds(secondsLeft)),
                           anchor::kBottom, 16);
}

void MainUILayer::changeOnlineAwardButton(bool ready) {
    if (HudIcon* icon = GetFunctionNodeByID(OnlineAward))
        icon->setPicture(ready ? "main_function_getonline.png" : "main_function_online.png");
}

// The tag is what marks a box as being on offer. It is freed when closeOpenBox runs or when the
// tip removes itself on a press, and only then can the next box appear.
void MainUILayer::showOpenBox(int itemId, int gridIndex) {
    if (!childByTag(kOpenBoxTag))
        addChild(OpenBoxTip::create(itemId, gridIndex), kOpenBoxZ, kOpenBoxTag);
}

void MainUILayer::closeOpenBox() {
    removeChildByTag(kOpenBoxTag);
}

} // namespace game
