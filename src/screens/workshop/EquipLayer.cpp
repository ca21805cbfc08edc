/*
 * Puts a character's equipment beside one of five module panels and lets the player move pieces
 * and gems between them by dragging or double tapping. switchModule() tears down the open panel
 * and builds the next. On the way createModulePanel() fills m_hooks, through which the equipment
 * handlers reach the panel without knowing its type. Gems come from a bag instead: composing opens
 * it with the panel, mosaic when an unlocked hole is touched. Tutorial steps travel as
 * notifications: a handler posts a step, and the matching listener checks the open module and puts
 * a pointer into the guide node.
 */
#include "screens/workshop/EquipLayer.h"

#include "app/Notify.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/city/missions/MissionController.h"
#include "features/hub/NotifyObjects.h"
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"
#include "screens/items/bag/PropsBagModes.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

using enum SubFunctionId;

/// The tutorial overlays in the guide node, by tag. A module's tutorial step of the same number makes its overlay.
enum Guide {
    kGuideStrengthenTab = 0,
    kGuideStrengthenDrag = 1,
    kGuideStrengthenButton = 2,
    kGuideClose = 3,
    kGuidePurifyDrag = 4,
    kGuidePurifyButton = 5,
    kGuideUpgradeDrag = 6,
    kGuideUpgradeButton = 7,
    kGuideMaterialDrag = 8,
    kGuideMaterialSlot = 9,
    kGuideComposeDrag = 10,
    kGuideComposeButton = 11,
    kGuideMosaicDrag = 12,
    kGuideMosaicHole = 13,
    kGuideGemDrag = 14,
    kGuideBagUnlock = 15,
};

// addTabs() creates the tabs in this order.
constexpr SubFunctionId kModules[] = {Strengthen, Upgrade, Purification, GemMosaic, GemCompose};
constexpr float kTabGap = 5;
constexpr Color kGreyedItem{166, 166, 166};

// A piece has holes 0 to 3. Any other index counts as "no hole", and setGem() then sends no
// request.
bool isHole(int index) {
    return index >= 0 && index < 4;
}

bool isGuided(GuidedOperation operation) {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(operation);
}

void postStep(notify::Name name, int operation) {
    post(name, NotifyGuideOperateObject(operation));
}

/// The centre of a panel of that size, `kMargin` from the bottom and from the left or the right edge.
Vec2 bottomCorner(Size size, bool right) {
    const float x =
        right ? kDesignSize.width - size.width / 2 - EquipLayer::kMargin : size.width / 2 + EquipLayer::kMargin;
    return {x, size.height / 2 + EquipLayer::kMargin};
}

// Gives null for an empty slot as well as for a node of another type, since dynamic_cast passes a
// null pointer through.
const PropsAdapter* itemOf(const SlotNode& slot) {
    const auto* node = dynamic_cast<const PropsDataNode*>(slot.GetBindedDataNode());
    return node ? node->GetDataObjectAs<PropsAdapter>() : nullptr;
}

} // namespace

// An invalid module falls back to Strengthen. No module panel is built here: that waits for
// onEnter(), when the character panel and the tabs that switchModule() uses exist.
EquipLayer::EquipLayer(SubFunctionId module) : m_module(isValidModuleType(module) ? module : Strengthen) {
    // Each value serves as both depth and tag. These nodes must come first, because everything
    // below is placed into one of them by looking up its tag.
    for (const Child child : {kBackground, kControls, kContent, kGuides})
        addChild(make<Node>(), child, child);
    childByTag(kBackground)->addChild(ImageResource::createDefaultBGNode());

    m_character = make<CharacterModeNormalLayer>(TouchPriority::kWorkshopPanels, kCharacterSize);
    m_character->SetModeNormalListener(this);
    m_character->SetModeListener(this);
    // Starts at depth 0. The touch handlers later swap it with the module panel between 0 and 1,
    // so that the dragged item is on top.
    content().place(m_character, bottomCorner(kCharacterSize, false), 0, kCharacterPanel);

    initUIBase();
    takeTouches(TouchPriority::kWorkshop, Claims::Every);
    RegisterNotification();
}

void EquipLayer::initUIBase() {
    addTabs();
    auto& controls = *childByTag(kControls);
    const auto menu = controls.addChild(make<Menu>(TouchPriority::kWorkshopMenus), kCloseMenu, kCloseMenu);
    const auto close = ui::closeButton([this] { menu_close(); });
    // The position is the button's centre, so half its size is taken off the corner. A 60 by 60
    // button lands 30 left of and 30 below the top right corner, with its edges flush.
    menu->place(close, kDesignSize.at(anchor::kTopRight) - close->contentSize().centre(), {}, kCloseItem);
}

// Each toggle carries its module id as its tag. tab() finds it by that tag, and menu_module()
// turns the tag back into the module to open.
void EquipLayer::addTabs() {
    const auto menu = childByTag(kControls)->addChild(make<Menu>(TouchPriority::kWorkshopMenus), kTabMenu, kTabMenu);
    const auto state = [](std::string_view frame) { return make<MenuItem>(ui::sprite(frame), ui::sprite(frame)); };
    // Starting one gap below zero cancels the surplus gap, as the loop adds one for every tab.
    // Five tabs 100 wide give -5 + 5 * 105 = 520, which is 500 of tabs and four gaps of 5.
    Size row{-kTabGap, 0};
    for (const SubFunctionId id : kModules) {
        const auto toggle = menu->addChild(
            make<MenuToggle>(std::vector{state("main_button_5_normal.png"), state("main_button_5_selected.png")},
                             [this](MenuItem& item) { menu_module(static_cast<MenuToggle&>(item)); }),
            {}, static_cast<int>(id));
        const bool open = FunctionHelper::is_can_active_function(id);
        // The open module's tab is disabled so that a tap cannot rebuild its panel. If the module
        // is still locked, no tab is selected, in line with onEnter(), which then builds no panel.
        if (id == m_module && open) {
            toggle->setSelectedIndex(1);
            toggle->setEnabled(false);
        }
        FunctionHelper::set_text_on_2nd_function_menu(*toggle, id);
        if (!open)
            FunctionHelper::set_lock_on_2nd_function_menu(*toggle);
        row = {row.width + toggle->contentSize().width + kTabGap, std::max(row.height, toggle->contentSize().height)};
    }
    menu->alignItemsHorizontally(kTabGap);
    // The row is placed by its centre, which leaves 10 to its left and 5 above it. A row 520 wide
    // gets x = 270.
    menu->setPosition({row.width / 2 + 10, kDesignSize.height - row.height / 2 - 5});
}

// A locked module leaves the screen without a panel, so code that uses modulePanel() has to expect
// null. Entering again does not stack panels, because switchModule() removes the old one first.
void EquipLayer::onEnter() {
    Layer::onEnter();
    if (FunctionHelper::is_can_active_function(m_module))
        switchModule(m_module);
}

void EquipLayer::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    m_character->ReloadCharacterList();
}

// Returning true claims the touch, so a tap beside the controls also closes an open description.
bool EquipLayer::onTouchBegan(const Touch&) {
    m_character->CloseCharacterJueJiDescription();
    return true;
}

MenuToggle* EquipLayer::tab(SubFunctionId id) const {
    return childByTag(kControls)->childByTag(kTabMenu)->childByTag<MenuToggle>(static_cast<int>(id));
}

// The order matters: old hooks, panel and bag go first, then m_module changes, and the new panel
// comes last. The tutorial listeners and gemBag() test m_module, so it has to name the new module
// before anything new is shown.
void EquipLayer::switchModule(SubFunctionId id) {
    // The hooks hold references into the panel that is removed below. Clearing them also matters
    // for GemCompose, which sets none and would otherwise keep those of the previous module.
    m_hooks = {};
    // A success celebrates the module that has gone.
    removeChildByTag(kEffect);
    content().removeChildByTag(kModulePanel);
    content().removeChildByTag(kBagPanel);
    // ShowPropsBagForMosaic() turns these touches off. The bag was removed just above without
    // passing through menu_close_bag_for_mosaic(), so they have to be turned on again here.
    m_character->SetTouchEnable_All(true);
    m_module = isValidModuleType(id) ? id : Strengthen;
    UpdateGuideBeforeSwitchModule(m_module);

    using Define = DataNodeUpdateDefine;
    // Upgrade adds a mark to the equipment icons and the other modules show the bare icon. The
    // definition must be set before the refresh below, which redraws the equipment with it.
    const uint32_t parts = m_module == Upgrade ? Define::kIcon | Define::kUpgradeMark : Define::kIcon;
    m_character->SetEquipUpdateDefine({parts, parts, 1, Define::kNoNeedCount});
    m_character->UpdateModeContent_CharacterEquip();

    // Composing works on gems alone, so the bag takes the right side and the compose panel takes
    // the character panel's corner on the left. This bag is placed directly under kBagPanel,
    // whereas the mosaic bag sits inside an overlay node with that tag.
    const bool composing = m_module == GemCompose;
    if (composing) {
        const auto bag = make<PropsBagModeBag>(TouchPriority::kWorkshopPanels, kPanelSize);
        bag->SetPropsBagListener(this);
        bag->SetPropsBagGuide(this);
        content().place(bag, bottomCorner(kPanelSize, true), kBagPanel, kBagPanel);
    }
    // The compose panel goes into the same bottom left corner, so the character panel has to make
    // room.
    setCharacterInforVisible(!composing);
    const auto panel = createModulePanel(m_module);
    if (!panel)
        return;
    content().place(panel, composing ? bottomCorner(kComposeSize, false) : bottomCorner(kPanelSize, true), kModulePanel,
                    kModulePanel);
}

// The panel is a child of the workshop's, which drops these hooks before it drops the panel.
template <class Panel, class Piece>
EquipLayer::ModuleHooks EquipLayer::equipmentHooks(Panel& panel, void (Panel::*take)(Piece), void (Panel::*clean)()) {
    // The lambdas keep the panel by reference and do not extend its life. They may be called only
    // while that panel is still in the scene.
    return {.collides = [&panel](const Node& node) { return panel.IsCollidedWithMe(node); },
            .highlight = [&panel](bool on) { panel.SwitchEquipSlotHighlight(on); },
            .take =
                [&panel, take](const Ptr<PropsEquipAdapter>& piece) {
                    // Some panels take a raw pointer and others a Ptr. The choice is made at
                    // compile time, so the call that does not fit the panel's parameter is never
                    // instantiated.
                    if constexpr (std::is_pointer_v<Piece>)
                        (panel.*take)(piece.get());
                    else
                        (panel.*take)(piece);
                },
            .clean = [&panel, clean] { (panel.*clean)(); }};
}

// Returns a panel that is not yet in the scene, with its listener set; the caller places it. As a
// side effect it fills m_hooks for the modules that take equipment, so the caller must have
// emptied them before.
Ptr<Node> EquipLayer::createModulePanel(SubFunctionId id) {
    constexpr int kPriority = TouchPriority::kWorkshopPanels;
    switch (id) {
    case Strengthen: {
        const auto panel = make<EquipStrengthenNode>(kPriority, kPanelSize);
        panel->SetEquipStrengthenNodeListener(this);
        m_hooks = equipmentHooks(*panel, &EquipStrengthenNode::SetStrengthenEquip,
                                 &EquipStrengthenNode::CleanCurrentStrengthenEquip);
        return panel;
    }
    case Upgrade: {
        const auto panel = make<EquipUpgradeNode>(kPriority, kPanelSize);
        panel->SetEquipUpgradeNodeListener(this);
        m_hooks =
            equipmentHooks(*panel, &EquipUpgradeNode::SetUpgradeEquip, &EquipUpgradeNode::CleanCurrentUpgradeEquip);
        return panel;
    }
    case Purification: {
        const auto panel = make<EquipPurificationNode>(kPriority, kPanelSize);
        panel->SetEquipPurificationNodeListener(this);
        m_hooks = equipmentHooks(*panel, &EquipPurificationNode::SetPurificationEquip,
                                 &EquipPurificationNode::CleanCurrentPurificationEquip);
        // True means that a roll is waiting and the save dialog is now open, so the player must
        // not leave yet. False means that nothing is pending. No other module sets this hook.
        m_hooks.askToSave = [&purification = *panel] {
            if (!purification.IsRollPending())
                return false;
            purification.ShowDialogSaveConfirm();
            return true;
        };
        return panel;
    }
    case GemMosaic: {
        const auto panel = make<EquipGemStoneMosaicNode>(kPriority, kPanelSize);
        panel->SetEquipGemStoneMosaicNodeListener(this);
        m_hooks = equipmentHooks(*panel, &EquipGemStoneMosaicNode::SetMosaicEquip,
                                 &EquipGemStoneMosaicNode::CleanCurrentMosaicEquip);
        return panel;
    }
    case GemCompose: {
        const auto panel = make<EquipGemStoneComposeNode>(kPriority, kComposeSize);
        // No hooks here: this panel receives gems, and the bag handlers reach it by casting
        // modulePanel().
        panel->SetEquipGemStoneComposeNodeListener(this);
        return panel;
    }
    default: return nullptr;
    }
}

// Touches follow visibility, so that the hidden panel does not answer touches meant for the
// compose panel in its place.
void EquipLayer::setCharacterInforVisible(bool visible) {
    m_character->setVisible(visible);
    m_character->SetTouchEnable_All(visible);
}

// The toggle has already flipped when this runs, so each refusal sets it back to index 0. A
// pending purification roll is checked before the lock, which means that even a tap on a locked
// tab can bring up the save dialog.
void EquipLayer::menu_module(MenuToggle& toggle) {
    playerState().idle.noteInput();
    if (!ShowEquipPurificationSaveConfirm()) {
        toggle.setSelectedIndex(0);
        return;
    }
    const auto id = static_cast<SubFunctionId>(toggle.tag());
    if (toggle.childByTag(FunctionHelper::kLockTag)) {
        toggle.setSelectedIndex(0);
        FunctionHelper::show_toast_for_2nd_function_active_waring(id);
        return;
    }
    // This must happen before switchModule() overwrites m_module, which still names the tab being
    // left.
    if (MenuToggle* current = tab(m_module)) {
        current->setEnabled(true);
        current->setSelectedIndex(0);
    }
    // A disabled tab cannot be tapped again, so the player cannot toggle off the module that is
    // open.
    toggle.setEnabled(false);
    switchModule(id);
}

void EquipLayer::menu_close() {
    playerState().idle.noteInput();
    if (!ShowEquipPurificationSaveConfirm())
        return;
    // Disabled before the pop, so that a second tap while the scene is leaving cannot pop another
    // one.
    childByTag(kControls)->childByTag(kCloseMenu)->childByTag<MenuItem>(kCloseItem)->setEnabled(false);
    Director::instance().SafePopScene();
}

// Returns true when the caller may go on, and false when the dialog has been opened and the action
// must stop. With a roll pending in Purification, askToSave() gives true and this gives false. In
// the other modules it is true without asking.
bool EquipLayer::ShowEquipPurificationSaveConfirm() {
    return !(m_module == Purification && m_hooks.askToSave && m_hooks.askToSave());
}

// One effect at a time: while a sprite with the effect tag exists, further requests are dropped,
// not queued.
void EquipLayer::RunEffectAction(AnimationUtil::Effect effect) {
    if (childByTag(kEffect))
        return;
    // Three quarters across and two thirds up puts the effect over the right half, where the
    // equipment modules have their panel.
    const auto sprite =
        place(make<Sprite>(), toLocal({kDesignSize.width * 3 / 4, kDesignSize.height * 2 / 3}), kEffect, kEffect);
    // The last step removes the sprite by its tag, which is what lets the next effect start.
    sprite->runAction(action::sequence(
        {AnimationUtil::CreateEffectAnimate(effect, 1), action::call([this] { removeChildByTag(kEffect); })}));
}

// Greys the icons on the bag's current page that are not gems. Gems are set to white explicitly,
// so an icon that was greyed before recovers. Empty slots are skipped. Composing uses this too,
// despite the name.
void EquipLayer::UpdateBagStateForMosaic(PropsBagLayer& bag) {
    for (int position = 0; position < PropsBagLayer::kSlotsPerPage; ++position) {
        const SlotNode* slot = bag.GetBagSlotNodeByIndex(position);
        const auto* node = slot ? dynamic_cast<const PropsDataNode*>(slot->GetBindedDataNode()) : nullptr;
        if (Node* icon = node ? node->childByTag(PropsDataNode::kIconTag) : nullptr)
            icon->setColor(node->GetDataObjectAs<PropsGemStoneAdapter>() ? kWhite : kGreyedItem);
    }
}

// The module test is needed because composing puts its bag itself under the overlay's tag, without
// the wrapper that is searched here. The result is null while the mosaic bag is closed.
PropsBagModeGemStoneMosaic* EquipLayer::gemBag() const {
    const Node* overlay = m_module == GemMosaic ? bagOverlay() : nullptr;
    return overlay ? overlay->childByTag<PropsBagModeGemStoneMosaic>(kMosaicBagTag) : nullptr;
}

// Opens the gem bag over the character panel; a second call while it is open does nothing.
void EquipLayer::ShowPropsBagForMosaic() {
    if (bagOverlay())
        return;
    // Frame, bag and close button share this one parent, so removing kBagPanel takes all of them
    // away together.
    const auto overlay = content().addChild(make<Node>(), kBagPanel, kBagPanel);
    // Puts the frame against the left edge, kMargin above the bottom. The bag is then lowered from
    // this centre: with a frame 500 high and a bag 440 high it moves down 27, leaving 3 below it
    // and 57 above.
    const Vec2 centre{kGemFrameSize.width / 2, kGemFrameSize.height / 2 + kMargin};
    const auto bag = make<PropsBagModeGemStoneMosaic>(TouchPriority::kWorkshopPanels, kGemBagSize);
    bag->SetPropsBagListener(this);
    overlay->place(ui::background(19, kGemFrameSize), centre, -100);
    // Low in the frame, so that the close button in its corner leaves the bag's count readable.
    overlay->place(bag, centre - Vec2(0, (kGemFrameSize.height - kGemBagSize.height) / 2 - 3), {}, kMosaicBagTag);
    const auto close = ui::closeButton([this] { menu_close_bag_for_mosaic(); });
    const Vec2 corner = centre + Vec2(kGemFrameSize.width, kGemFrameSize.height) / 2;
    overlay->addChild(make<Menu>(TouchPriority::kWorkshopPanels))->place(close, corner - close->contentSize().centre());
    // The bag covers the character panel, which must not react underneath it. Closing the bag or
    // switching the module turns the touches on again.
    m_character->SetTouchEnable_All(false);
    // Posted last, because guideGemIntoHole() looks the bag up and gives up if it is not there
    // yet.
    if (!isGuided(GuidedOperation::GemMosaic))
        postStep(notify::kGuideGemStoneMosaic, kGuideGemDrag);
}

// Closing the bag takes away the source of the gem drag, so an unfinished tutorial goes back to
// its first step. That step's handler clears the old pointers itself.
void EquipLayer::menu_close_bag_for_mosaic() {
    playerState().idle.noteInput();
    content().removeChildByTag(kBagPanel);
    m_character->SetTouchEnable_All(true);
    if (m_module == GemMosaic && !isGuided(GuidedOperation::GemMosaic))
        postStep(notify::kGuideGemStoneMosaic, kGuideMosaicDrag);
}

// Tutorial pointers.

void EquipLayer::RegisterNotification() {
    // This listener takes the bare payload, because a mission update need not carry a tutorial
    // step. GuideUpdate_Mission_Strengthen() works out which kind it got.
    listenOnStage(notify::kUpdateSpecialMissionState,
                  [this](const Payload* payload) { GuideUpdate_Mission_Strengthen(payload); });
    listenOnStage(notify::kGuideEquipUpgrade,
                  [this](const NotifyGuideOperateObject& step) { GuideUpdate_Operate_EquipUpgrade(step); });
    listenOnStage(notify::kGuideEquipUpgradeGoToMission,
                  [this](const NotifyGuideOperateObject& step) { GuideUpdate_Operate_EquipUpgrade_GoToMission(step); });
    listenOnStage(notify::kGuideGemStoneCompose,
                  [this](const NotifyGuideOperateObject& step) { GuideUpdate_Operate_GemStoneCompose(step); });
    listenOnStage(notify::kGuideGemStoneMosaic,
                  [this](const NotifyGuideOperateObject& step) { GuideUpdate_Operate_GemStoneMosaic(step); });
    listenOnStage(notify::kGuideEquipPurification,
                  [this](const NotifyGuideOperateObject& step) { GuideUpdate_Operate_EquipPurification(step); });
    // Effect ids other than 1 and 2 are ignored.
    listenOnStage(notify::kRunEffectAnimation, [this](const NotifyEffectAnimationObject& effect) {
        if (effect.effectId == 1)
            RunEffectAction(AnimationUtil::Effect::Strengthen);
        else if (effect.effectId == 2)
            RunEffectAction(AnimationUtil::Effect::Upgrade);
    });
}

// All pointers go, since they aim at parts of the panel being replaced. While the strengthen
// tutorial runs, opening any other module leaves a pointer back to the Strengthen tab.
void EquipLayer::UpdateGuideBeforeSwitchModule(SubFunctionId id) {
    guides().removeAllChildren();
    if (missionController().featureGuides.strengthen && id != Strengthen)
        pointAt(kGuideStrengthenTab, tab(Strengthen), GuidePointer::TouchLeft);
}

// A null target simply gives no pointer, so callers can pass the result of a lookup without
// testing it.
void EquipLayer::pointAt(int id, const Node* target, GuidePointer kind) {
    if (target)
        GuideMaker::MakeGuideByTargetNode(guides(), *target, id, {.pointer = kind});
}

// The hand's path is fixed from the world positions at this moment. Both nodes must already be in
// their final place, and a later move is not followed.
void EquipLayer::dragBetween(int id, const Node* from, const Node* to, GuidePointer kind) {
    if (!from || !to)
        return;
    const GuideMaker::Marks::Drag hand{UIUtil::getNodePositionInWorld(*from), UIUtil::getNodePositionInWorld(*to)};
    GuideMaker::MakeGuideByTargetNode(guides(), *from, id, {.pointer = kind, .hand = hand});
}

void EquipLayer::removeGuides(std::initializer_list<int> ids) {
    for (const int id : ids)
        RemoveGuideByID(id);
}

// Gate for the tutorials that end with a saved flag. It returns the panel only when its module is
// open and step.value is 0. Any other value ends the tutorial: its pointers go, the completion is
// saved and null is returned. A step for a module that is not open has no effect at all, so it
// saves nothing either.
template <class Panel>
const Panel* EquipLayer::tutorialPanel(SubFunctionId module, const NotifyGuideOperateObject& step,
                                       GuidedOperation tutorial, std::initializer_list<int> overlays, bool clearFirst) {
    if (m_module != module)
        return nullptr;
    // The handlers that use dragThenPress() pass false, because that function must still see
    // whether the button pointer is up. The others start each step from a clean set.
    if (clearFirst || step.value != 0)
        removeGuides(overlays);
    if (step.value == 0)
        return dynamic_cast<const Panel*>(modulePanel());
    GuideFunctionConfig::saveGuideFunctionOperateConfigByID(tutorial, true);
    return nullptr;
}

// The drag step replaces both pointers. The button step drops the drag pointer and shows the
// button's only while pressing makes sense; one already shown is left alone, so repeated steps do
// not stack or restart it. Other step numbers change nothing.
void EquipLayer::dragThenPress(int step, int dragGuide, int buttonGuide, const PieceTutorial& tutorial) {
    if (step == dragGuide) {
        removeGuides({dragGuide, buttonGuide});
        dragBetween(dragGuide, tutorial.from, tutorial.slot, GuidePointer::DragLeft);
    } else if (step == buttonGuide) {
        RemoveGuideByID(dragGuide);
        if (!tutorial.pressable)
            RemoveGuideByID(buttonGuide);
        else if (!isGuideShown(buttonGuide))
            pointAt(buttonGuide, tutorial.button, GuidePointer::TouchRight);
    }
}

// Null when the panel has no such menu; pointAt() then shows nothing.
const Node* EquipLayer::buttonOf(const Node& panel, int menu, int item) {
    const Node* holder = panel.childByTag(menu);
    return holder ? holder->childByTag(item) : nullptr;
}

// Unlike the other tutorials, this one follows the mission's stage and not step.value, and it
// saves no flag here.
void EquipLayer::GuideUpdate_Mission_Strengthen(const Payload* payload) {
    const MissionController& missions = missionController();
    if (m_module != Strengthen || !missions.featureGuides.strengthen)
        return;
    switch (missions.newPlayerStage) {
    case NewPlayerStage::None:
        return removeGuides({kGuideStrengthenTab, kGuideStrengthenDrag, kGuideStrengthenButton, kGuideClose});
    case NewPlayerStage::Underway:
        // A mission update without a step payload changes no pointer, and neither does one that
        // arrives before the panel exists.
        if (const auto* step = dynamic_cast<const NotifyGuideOperateObject*>(payload); step && modulePanel())
            dragThenPress(step->operateId, kGuideStrengthenDrag, kGuideStrengthenButton,
                          {.from = m_character->GetFirstAvailableEquipSlotNode(),
                           .slot = modulePanel()->childByTag(EquipStrengthenNode::kEquipSlot),
                           .button = buttonOf(*modulePanel(), EquipStrengthenNode::kMenu,
                                              EquipStrengthenNode::kStrengthenButton)});
        return;
    // With the mission done, the pointer moves to the close button to lead the player out of the
    // workshop.
    case NewPlayerStage::Done:
        RemoveGuideByID(kGuideStrengthenButton);
        pointAt(kGuideClose, buttonOf(*childByTag(kControls), kCloseMenu, kCloseItem), GuidePointer::TouchRight);
        return;
    }
}

void EquipLayer::GuideUpdate_Operate_EquipUpgrade(const NotifyGuideOperateObject& step) {
    const auto* panel = tutorialPanel<EquipUpgradeNode>(Upgrade, step, GuidedOperation::EquipUpgrade,
                                                        {kGuideUpgradeDrag, kGuideUpgradeButton}, false);
    if (!panel)
        return;
    // The piece may be missing or its data not yet there, so both are tested before
    // checkUpgrade(). The button is pointed at only when that returns 0; otherwise dragThenPress()
    // removes the pointer.
    const PropsEquipAdapter* piece = panel->GetCurrentUpgradeEquipAdapter();
    dragThenPress(step.operateId, kGuideUpgradeDrag, kGuideUpgradeButton,
                  {.from = m_character->GetFirstCanUpgradeEquipSlotNode(),
                   .slot = panel->childByTag(EquipUpgradeNode::kEquipSlot),
                   .button = buttonOf(*panel, EquipUpgradeNode::kMenu, EquipUpgradeNode::kUpgradeButton),
                   .pressable = piece && piece->isAnyDataAvailable() && piece->checkUpgrade() == 0});
}

// Two steps: drag in a piece that lacks material, then double tap its material slot.
// EquipUpgradeNode_SlotNode_TouchDouble() ends this tutorial by posting the value 1.
void EquipLayer::GuideUpdate_Operate_EquipUpgrade_GoToMission(const NotifyGuideOperateObject& step) {
    const auto* panel = tutorialPanel<EquipUpgradeNode>(Upgrade, step, GuidedOperation::FindUpgradeMaterial,
                                                        {kGuideMaterialDrag, kGuideMaterialSlot}, true);
    if (!panel)
        return;
    if (step.operateId == kGuideMaterialDrag)
        dragBetween(kGuideMaterialDrag, m_character->GetFirstMaterialNotEnoughEquipSlotNode(),
                    panel->childByTag(EquipUpgradeNode::kEquipSlot), GuidePointer::DragLeft);
    else if (step.operateId == kGuideMaterialSlot)
        pointAt(kGuideMaterialSlot, panel->GetFirstMaterialSlotOfCurrentEquip(), GuidePointer::DoubleTouchRight);
}

void EquipLayer::GuideUpdate_Operate_EquipPurification(const NotifyGuideOperateObject& step) {
    if (const auto* panel = tutorialPanel<EquipPurificationNode>(Purification, step, GuidedOperation::Purification,
                                                                 {kGuidePurifyDrag, kGuidePurifyButton}, false))
        dragThenPress(step.operateId, kGuidePurifyDrag, kGuidePurifyButton,
                      {.from = m_character->GetFirstAvailableEquipSlotNode(),
                       .slot = panel->childByTag(EquipPurificationNode::kEquipSlot),
                       .button = buttonOf(*panel, EquipPurificationNode::kMenu, EquipPurificationNode::kByMoney)});
}

// Three steps in turn: drag a piece with a free hole to the panel, touch that hole, which opens
// the bag, then drag a gem into it.
void EquipLayer::GuideUpdate_Operate_GemStoneMosaic(const NotifyGuideOperateObject& step) {
    const auto* panel = tutorialPanel<EquipGemStoneMosaicNode>(
        GemMosaic, step, GuidedOperation::GemMosaic, {kGuideMosaicDrag, kGuideMosaicHole, kGuideGemDrag}, true);
    if (!panel)
        return;
    if (step.operateId == kGuideMosaicDrag)
        dragBetween(kGuideMosaicDrag, m_character->GetFirstHaveAEmptyHoleEquipSlotNode(), &panel->GetEquipSlotNode(),
                    GuidePointer::DragLeft);
    else if (step.operateId == kGuideMosaicHole)
        pointAt(kGuideMosaicHole, panel->GetFirstEmptyAndUnlockSlotOfCurrentEquip(), GuidePointer::TouchRight);
    else if (step.operateId == kGuideGemDrag)
        guideGemIntoHole(*panel);
}

void EquipLayer::guideGemIntoHole(const EquipGemStoneMosaicNode& panel) {
    const PropsEquipAdapter* piece = panel.GetCurrentMosaicEquipAdapter();
    PropsBagModeGemStoneMosaic* bag = gemBag();
    if (!piece || !piece->isAnyDataAvailable() || !bag)
        return;
    // The piece itself, with its holes and gems: its item id alone would let every gem fit.
    const std::optional<int> first = bag->getGemStoneMosaicFirstIndexCanMosaicOn(*piece);
    // The index counts through all pages. If a page had 16 slots, index 35 would be page 2,
    // position 3. A gem beyond the last page gets no pointer.
    if (!first || *first / PropsBagLayer::kSlotsPerPage >= PropsBagLayer::kPageCount)
        return;
    const int page = *first / PropsBagLayer::kSlotsPerPage;
    // Slots are looked up by their position on the page shown, so the bag must turn to the gem's
    // page before the drag is drawn.
    if (bag->GetPageIndex() != page)
        bag->SwitchBag(page);
    dragBetween(kGuideGemDrag, bag->GetBagSlotNodeByIndex(*first % PropsBagLayer::kSlotsPerPage),
                panel.GetFirstEmptyAndUnlockSlotOfCurrentEquip(), GuidePointer::DragLeft);
}

void EquipLayer::GuideUpdate_Operate_GemStoneCompose(const NotifyGuideOperateObject& step) {
    const auto* panel = tutorialPanel<EquipGemStoneComposeNode>(GemCompose, step, GuidedOperation::GemCompose,
                                                                {kGuideComposeButton, kGuideComposeDrag}, true);
    if (!panel)
        return;
    if (step.operateId == kGuideComposeDrag) {
        // The search covers the current page alone. That is why PropsBagListener_SwitchBag() posts
        // this step again whenever the page changes.
        if (const auto* bag = dynamic_cast<const PropsBagLayer*>(bagOverlay()))
            dragBetween(kGuideComposeDrag, bag->GetFirstSlotNodeOfGemStoneCanComposeInCurrentPage(),
                        &panel->GetStoneSlotNode(), GuidePointer::DragRight);
    } else if (step.operateId == kGuideComposeButton) {
        // No pointer to the button while the slot is empty or the stone in it cannot be composed;
        // the old pointers are already gone by then.
        const PropsGemStoneAdapter* stone = panel->GetCurrentGemStoneAdapter();
        if (stone && stone->isAnyDataAvailable() && stone->isCanCompose())
            pointAt(kGuideComposeButton,
                    buttonOf(*panel, EquipGemStoneComposeNode::kMenu, EquipGemStoneComposeNode::kCompose),
                    GuidePointer::TouchLeft);
    }
}

// The character panel.

Ptr<PropsEquipAdapter> EquipLayer::equipmentOf(const SlotNode& slot) {
    // A result that is not null also proves that the slot has a bound node, which the drag
    // handlers rely on when they dereference it.
    const auto* node = dynamic_cast<const PropsEquipDataNode*>(slot.GetBindedDataNode());
    auto* equipment = node ? node->GetDataObjectAs<PropsEquipAdapter>() : nullptr;
    return equipment && equipment->isAnyDataAvailable() ? equipment : nullptr;
}

// Null is accepted, so a closed bag can be passed as it is; the module panel still drops to 0.
void EquipLayer::raiseOverModule(Node* above) {
    if (above)
        above->setZOrder(1);
    if (Node* panel = modulePanel())
        panel->setZOrder(0);
}

// The reverse of raiseOverModule(). Without an argument it is the character panel that goes below.
void EquipLayer::raiseModulePanel(Node* below) {
    m_character->CloseCharacterJueJiDescription();
    (below ? below : m_character.get())->setZOrder(0);
    if (Node* panel = modulePanel())
        panel->setZOrder(1);
}

// The piece in the module belongs to the previous character, so it is taken out and the module's
// unfinished tutorial starts again at its drag step. GemCompose has no clean hook and keeps its
// stone.
void EquipLayer::CharacterMode_CharacterSwitch(CharacterModeLayer&) {
    if (!modulePanel())
        return;
    if (m_hooks.clean)
        m_hooks.clean();
    switch (m_module) {
    // Posted without a test of its own, as the listener checks whether the strengthen tutorial is
    // running.
    case Strengthen: return postStep(notify::kUpdateSpecialMissionState, kGuideStrengthenDrag);
    case Upgrade:
        // The two upgrade tutorials each clear just their own pointers, so both pairs are removed
        // here. Finding material comes first, and the upgrade itself is taught once that is done.
        removeGuides({kGuideUpgradeDrag, kGuideUpgradeButton, kGuideMaterialDrag, kGuideMaterialSlot});
        if (!isGuided(GuidedOperation::FindUpgradeMaterial))
            postStep(notify::kGuideEquipUpgradeGoToMission, kGuideMaterialDrag);
        else if (!isGuided(GuidedOperation::EquipUpgrade))
            postStep(notify::kGuideEquipUpgrade, kGuideUpgradeDrag);
        return;
    case Purification:
        if (!isGuided(GuidedOperation::Purification))
            postStep(notify::kGuideEquipPurification, kGuidePurifyDrag);
        return;
    case GemMosaic:
        if (!isGuided(GuidedOperation::GemMosaic))
            postStep(notify::kGuideGemStoneMosaic, kGuideMosaicDrag);
        return;
    default: return;
    }
}

// False means that the save dialog has just opened over a pending purification roll.
bool EquipLayer::CharacterMode_CharacterTouchBegin(CharacterModeLayer&, SingleDisplayView&, const Touch&) {
    return !ShowEquipPurificationSaveConfirm();
}

bool EquipLayer::CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
    // The dragged equipment draws above the module.
    raiseOverModule(m_character.get());
    return false;
}

// A double tap says nothing about position, so the piece goes in without the collision test that a
// drag needs.
bool EquipLayer::CharacterModeNormal_SlotNode_Equip_TouchDouble(CharacterModeNormalLayer&, SlotNode& slot,
                                                                const Touch&) {
    if (const auto equipment = equipmentOf(slot); equipment && takesEquipment())
        m_hooks.take(equipment);
    return false;
}

bool EquipLayer::CharacterModeNormal_SlotNode_Equip_TouchMoved(CharacterModeNormalLayer&, SlotNode& slot,
                                                               const Touch&) {
    // The test uses the dragged node and not the slot it came from, so the highlight goes on and
    // off as the piece crosses the panel.
    if (equipmentOf(slot) && takesEquipment())
        m_hooks.highlight(m_hooks.collides(*slot.GetBindedDataNode()));
    return false;
}

bool EquipLayer::CharacterModeNormal_SlotNode_Equip_TouchEnded(CharacterModeNormalLayer&, SlotNode& slot,
                                                               const Touch&) {
    const auto equipment = equipmentOf(slot);
    // A piece let go outside the panel is not taken.
    if (equipment && takesEquipment() && m_hooks.collides(*slot.GetBindedDataNode()))
        m_hooks.take(equipment);
    return false;
}

// The module panels.

void EquipLayer::EquipUpgradeNode_SlotNode_TouchDouble(EquipUpgradeNode&, SlotNode& slot, const Touch&) {
    if (slot.GetSlotType() != EquipUpgradeNode::kMaterialSlotType)
        return;
    // The value 1 marks the tutorial as finished, so no step number is needed. It is posted before
    // the scene may be popped, while the listener still has its module open.
    if (!isGuided(GuidedOperation::FindUpgradeMaterial))
        post(notify::kGuideEquipUpgradeGoToMission, NotifyGuideOperateObject(kNoTag, 1));
    const PropsAdapter* material = itemOf(slot);
    // The workshop closes only if the controller reports that it went to a mission for this
    // material.
    if (material && material->isAnyDataAvailable() &&
        GuideMissionController::sharedGuideMissionController().GoToMissionByMaterialID(material->getID()))
        Director::instance().SafePopScene();
}

// Ends with the module panel at 2, the bag at 1 and the character panel at 0, so a gem dragged out
// of a hole draws above the open bag.
void EquipLayer::EquipGemStoneMosaicNode_SlotNode_TouchBegin(EquipGemStoneMosaicNode&, SlotNode& slot, const Touch&) {
    raiseModulePanel();
    if (Node* panel = modulePanel())
        panel->setZOrder(2);
    if (Node* overlay = bagOverlay())
        overlay->setZOrder(1);
    // The equipment slot and locked holes do not open the bag.
    if (slot.GetSlotType() != EquipGemStoneMosaicNode::kEquipSlotType && !slot.IsLocked() && !bagOverlay())
        ShowPropsBagForMosaic();
}

// True only for an unlocked hole while no gem bag is open, since takeGemOut() has nowhere to put
// the gem without one.
bool EquipLayer::EquipGemStoneMosaicNode_SlotNode_TouchMoved(EquipGemStoneMosaicNode&, SlotNode& slot, const Touch&) {
    if (slot.GetSlotType() == EquipGemStoneMosaicNode::kEquipSlotType || slot.IsLocked())
        return false;
    return !gemBag();
}

void EquipLayer::EquipGemStoneMosaicNode_SlotNode_TouchEnded(EquipGemStoneMosaicNode& panel, SlotNode& slot,
                                                             const Touch&) {
    takeGemOut(panel, slot, true);
}

void EquipLayer::EquipGemStoneMosaicNode_SlotNode_TouchDouble(EquipGemStoneMosaicNode& panel, SlotNode& slot,
                                                              const Touch&) {
    takeGemOut(panel, slot, false);
}

// Both ways of removing a gem end here and both need the bag open. A drag passes dropTest, so the
// gem must be let go over the bag; a double tap skips that test.
void EquipLayer::takeGemOut(EquipGemStoneMosaicNode& panel, const SlotNode& hole, bool dropTest) {
    const auto* gem = dynamic_cast<const PropsGemStoneMosaicDataNode*>(hole.GetBindedDataNode());
    const PropsBagModeGemStoneMosaic* bag = gemBag();
    if (hole.GetSlotType() == EquipGemStoneMosaicNode::kEquipSlotType || hole.IsLocked() || !bag || !gem ||
        !gem->HoldsItemOf<PropsGemStoneMosaicAdapter>())
        return;
    if (!dropTest || bag->IsCollidedWithMe(*gem))
        panel.MosaicOffStoneFromHole_OnRequest(hole.GetSlotIndex());
}

// The bags.

void EquipLayer::PropsBagListener_SwitchBag(PropsBagLayer& bag, int) {
    // The new page shows other items, so their icons have to be coloured afresh.
    if (m_module == GemCompose || m_module == GemMosaic)
        UpdateBagStateForMosaic(bag);
    if (m_module == GemCompose && !isGuided(GuidedOperation::GemCompose))
        postStep(notify::kGuideGemStoneCompose, kGuideComposeDrag);
}

// What counts as a gem depends on the module: composing accepts any gem, while mosaic accepts only
// those with a mosaic adapter. In every other module the result is null.
PropsGemStoneAdapter* EquipLayer::gemOf(const SlotNode& slot) const {
    const auto* node = dynamic_cast<const PropsDataNode*>(slot.GetBindedDataNode());
    auto* gem = node ? node->GetDataObjectAs<PropsGemStoneAdapter>() : nullptr;
    if (m_module == GemCompose)
        return gem;
    return m_module == GemMosaic ? dynamic_cast<PropsGemStoneMosaicAdapter*>(gem) : nullptr;
}

bool EquipLayer::PropsBagListener_SlotNode_TouchBegin(PropsBagLayer&, SlotNode& slot, const Touch&) {
    if (!dynamic_cast<const PropsDataNode*>(slot.GetBindedDataNode()) ||
        (m_module != GemCompose && m_module != GemMosaic))
        return false;
    m_character->CloseCharacterJueJiDescription();
    // The gem that is picked up draws above the module; nothing but a gem is picked up here.
    raiseOverModule(bagOverlay());
    // True for an item that is not a usable gem, which keeps it from being picked up.
    return !gemOf(slot);
}

bool EquipLayer::PropsBagListener_SlotNode_TouchMoved(PropsBagLayer&, SlotNode& slot, const Touch&) {
    const Node* dragged = slot.GetBindedDataNode();
    if (!dynamic_cast<const PropsDataNode*>(dragged) || (m_module != GemCompose && m_module != GemMosaic))
        return false;
    if (!gemOf(slot))
        return true;
    // At most one of these casts succeeds, so the panel's type selects the behaviour. The hole
    // index returned for mosaic is not used while moving; the end of the touch asks for it again
    // at the drop position.
    if (auto* compose = dynamic_cast<EquipGemStoneComposeNode*>(modulePanel()))
        compose->SwitchStoneSlotHighlight(compose->IsCollidedWithMe(*dragged));
    else if (auto* mosaic = dynamic_cast<EquipGemStoneMosaicNode*>(modulePanel());
             mosaic && mosaic->IsCollidedWithMe(*dragged))
        mosaic->CheckCollidWithHoleSlotFromBag(*dragged);
    return false;
}

bool EquipLayer::PropsBagListener_SlotNode_TouchEnded(PropsBagLayer&, SlotNode& slot, const Touch&) {
    const Node* dragged = slot.GetBindedDataNode();
    if (!dynamic_cast<const PropsDataNode*>(dragged) || slot.IsLocked() ||
        (m_module != GemCompose && m_module != GemMosaic))
        return false;
    PropsGemStoneAdapter* gem = gemOf(slot);
    if (!gem || !gem->isAnyDataAvailable())
        return true;
    if (auto* compose = dynamic_cast<EquipGemStoneComposeNode*>(modulePanel())) {
        const bool dropped = compose->IsCollidedWithMe(*dragged);
        // The highlight goes off wherever the gem was let go.
        compose->SwitchStoneSlotHighlight(false);
        if (dropped)
            compose->SetComposeStone(gem);
    } else if (auto* mosaic = dynamic_cast<EquipGemStoneMosaicNode*>(modulePanel());
               mosaic && mosaic->IsCollidedWithMe(*dragged)) {
        // Dropped beside every hole, the gem goes into the first empty one.
        int hole = mosaic->CheckCollidWithHoleSlotFromBag(*dragged);
        if (!isHole(hole))
            hole = mosaic->GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip();
        // A gem dropped on hole 2 goes into hole 2. One dropped elsewhere on the panel gets the
        // first free hole, and if there is none either, setGem() ignores the index.
        setGem(*mosaic, slot, hole);
    }
    return false;
}

bool EquipLayer::PropsBagListener_SlotNode_TouchDouble(PropsBagLayer&, SlotNode& slot, const Touch&) {
    if (!dynamic_cast<const PropsDataNode*>(slot.GetBindedDataNode()) ||
        (m_module != GemCompose && m_module != GemMosaic))
        return false;
    PropsGemStoneAdapter* gem = gemOf(slot);
    if (!gem || !gem->isAnyDataAvailable())
        return true;
    // There is no drop position here, so composing takes the gem straight away and mosaic uses the
    // first free hole.
    if (auto* compose = dynamic_cast<EquipGemStoneComposeNode*>(modulePanel())) {
        compose->SwitchStoneSlotHighlight(false);
        compose->SetComposeStone(gem);
    } else if (auto* mosaic = dynamic_cast<EquipGemStoneMosaicNode*>(modulePanel())) {
        setGem(*mosaic, slot, mosaic->GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip());
    }
    return false;
}

// Last step of both a drop and a double tap. The range check comes first, because the index may be
// the result of a search that found no hole.
void EquipLayer::setGem(EquipGemStoneMosaicNode& mosaic, SlotNode& gemSlot, int hole) {
    if (!isHole(hole))
        return;
    mosaic.SwitchEquipHoleSlotHighlight(false, hole);
    mosaic.MosaicOnStoneOnHole_OnRequest(gemSlot, hole);
}

// The bag's pointers live among the workshop's own, so they also disappear when a module switch
// empties the guide node.
Node* EquipLayer::PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int) {
    return &guides();
}

// The unlock pointer gets a tag from the shared list, so that RemoveGuideByID() can find it. Other
// items get no tag.
int EquipLayer::PropsBagGuide_GetItemTag(PropsBagLayer&, int item) {
    return item == PropsBagGuide::kUnlockGridPointer ? kGuideBagUnlock : kNoTag;
}

void EquipLayer::PropsBagGuide_RemoveItem(PropsBagLayer&, int item) {
    if (item == PropsBagGuide::kUnlockGridPointer)
        RemoveGuideByID(kGuideBagUnlock);
}

} // namespace game
