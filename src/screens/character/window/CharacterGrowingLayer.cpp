/*
 * Builds the character window: the character panel on the left, one of three modules on the right
 * (bag, training or medicine), and a warehouse that can open over the panel. The constructor makes
 * tagged containers once, and later steps find tabs, menus, modules and guide marks through those
 * tags. switchModule replaces the right-hand side, and onEnter calls it for the first module.
 * Drags and double taps arrive as listener callbacks from the panel, bag and warehouse; they
 * become NetHub requests, and the item nodes involved are hidden when a request returns 0. The
 * training tutorial runs alongside, driven by a step kept in GuideFunctionController.
 */
#include "screens/character/window/CharacterGrowingLayer.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/character/CharacterSlots.h"
#include "features/character/ItemMoveRules.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EquipMessages.h"
#include "screens/character/growth/CharacterMedicNode.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "screens/items/bag/PropsBagModes.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/shop/store/StoreTradeLayer.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

using FunctionHelper::is_can_active_function;

// The panels answer before the window, its menus before them, and the warehouse before all of the window.
constexpr int kWindowPriority = TouchPriority::kCharacterWindow;
constexpr int kPiecePriority = kWindowPriority - 1;
// A lower number answers first: a piece stands 1 before the window, menus 20, the warehouse 21 and
// its own menu 22. The warehouse must stay below kMenuPriority, or the tabs and bag menu would
// take touches meant for it.
constexpr int kMenuPriority = kWindowPriority - 20;
constexpr int kWarehousePriority = kWindowPriority - 21;
constexpr int kWarehouseMenuPriority = kWindowPriority - 22;

// The heights work with the bottom margins so that the tops line up: 15 + 400 for the panel and
// the tall modules, 65 + 350 for the bag, both 415. Change one and its partner has to follow.
constexpr Size kPanelSize{360, 400}, kModuleSize{400, 400}, kBagSize{400, 350};
constexpr Size kWarehouseSize{340, 350};
// Large enough to cover the character panel, which spans 15 to 375 across and 15 to 415 up, while
// this spans 0 to 395 and 0 to 440.
constexpr Rect kWarehouseFrame{0, 0, 395, 440};
/// The right-hand module stands this far from the screen's right and bottom edges; the bag leaves room for its menu.
constexpr float kMargin = 15, kBagBottom = 65;
constexpr float kTabGap = 5, kBagMenuGap = 10, kBagMenuBottom = 10, kWarehouseMenuBottom = 20;
constexpr int kFontSize = 18, kQuestionFontSize = 22;
constexpr Size kBuyDialogSize{430, 200};

enum BagButton { kArrange, kStore, kWarehouse };
/// The store that the window opens, and the z order over everything of the window.
constexpr int kStoreId = 0, kStoreZ = 10000;
enum WarehouseChild { kFrame, kWarehouseMenu, kWarehousePanel = 3 };
/// The tutorial's marks, by their tags in the guide container.
enum GuideMark { kTrainingTabPointer = 2, kClosePointer = 4, kUnlockGridMark = 6 };
constexpr int kBuyDialog = 0;

// A module number outside the range falls back to equipment, so m_module always names one of the
// three tabs and tab(m_module) can find it.
int validModule(int module) {
    return module >= CharacterGrowingLayer::kEquipment && module <= CharacterGrowingLayer::kMedicine
               ? module
               : CharacterGrowingLayer::kEquipment;
}

// A plain cast, so the module constants must keep the same values as the matching SubFunctionId
// entries; otherwise a tab would get another function's caption and lock.
SubFunctionId subFunctionOf(int module) {
    return static_cast<SubFunctionId>(module);
}

// The tab, bag menu and close handlers call this before anything else, so a tap that is then
// refused, as on a locked tab, still counts as input.
void noteInput() {
    playerState().idle.noteInput();
}

void sortBag() {
    noteInput();
    NetHub::ItemSort_OnRequest();
}

void sortWarehouse() {
    noteInput();
    NetHub::Warehouse_Arrange_Request();
}

void refuse(TextKey reason) {
    globalUi().showSimpleTextToastByConfigTxt(reason, kRed);
}

/// The item node of a slot that holds an item.
PropsDataNode* itemOf(const SlotNode& slot) {
    // The cast gives null for a slot without a node or with a node of another type, and a node
    // without available data is turned into null as well. Callers therefore need a single test for
    // "nothing to move".
    auto* item = dynamic_cast<PropsDataNode*>(slot.GetBindedDataNode());
    return item && item->IsDataObjectAvailable() ? item : nullptr;
}

} // namespace

// The containers come first because buildTabs, buildBagMenu and switchModule look them up or fill
// them. No module is built here: that waits for onEnter, when m_panel can already say which
// character it shows.
CharacterGrowingLayer::CharacterGrowingLayer(int module)
    : Panel(kWindowPriority, kMenuPriority), m_module(validModule(module)) {
    addChild(make<Node>(), kBackgroundRoot, kBackgroundRoot)->addChild(ImageResource::createDefaultBGNode());
    const auto interface = addChild(make<Node>(), kInterfaceRoot, kInterfaceRoot);
    const auto modules = addChild(make<Node>(), kModuleContainer, kModuleContainer);
    addChild(make<Node>(), kGuideContainer, kGuideContainer);

    m_panel = modules->place(make<CharacterModeNormalLayer>(kPiecePriority, kPanelSize),
                             Vec2(kMargin, kMargin) + kPanelSize.centre(), kPanel, kPanel);
    m_panel->SetModeListener(this);
    m_panel->SetModeNormalListener(this);

    buildTabs(*interface);
    m_close = addCloseButton(kDesignSize.at(anchor::kTopRight));
    m_close->setAnchorPoint(anchor::kTopRight);
    buildBagMenu(*interface);

    // The operateId is cast unchecked; a value that matches no handled step ends in the default
    // case of the handler and moves nothing forward.
    listenOnStage(notify::kGuideCharacterTrain, [this](const NotifyGuideOperateObject& step) {
        GuideUpdate_Operate_CharacterTrain(static_cast<TrainingStep>(step.operateId));
    });
}

void CharacterGrowingLayer::buildTabs(Node& interface) {
    const auto tabs = interface.addChild(make<Menu>(kMenuPriority), kTabMenu, kTabMenu);
    Size tabSize;
    for (const int module : {kEquipment, kTraining, kMedicine}) {
        auto toggle = make<MenuToggle>(std::vector{make<MenuItem>(ui::sprite("main_button_5_normal.png"), nullptr),
                                                   make<MenuItem>(ui::sprite("main_button_5_selected.png"), nullptr)},
                                       [this, module] { menu_module(module); });
        FunctionHelper::set_text_on_2nd_function_menu(*toggle, subFunctionOf(module));
        // The lock child added here is what menu_module later looks for, so it decides for the
        // window's whole life whether the tab can be chosen. A locked tab is not shown as selected
        // even when it is the starting module.
        if (!is_can_active_function(subFunctionOf(module))) {
            FunctionHelper::set_lock_on_2nd_function_menu(*toggle);
        } else if (module == m_module) {
            // The chosen tab is both selected and disabled, so it cannot be tapped again and flip
            // back. menu_module keeps this pairing when the choice moves.
            toggle->setSelectedIndex(1);
            toggle->setEnabled(false);
        }
        // Read before the move below empties the pointer. The last tab's size serves for all
        // three, since they share the same two images.
        tabSize = toggle->contentSize();
        tabs->addChild(std::move(toggle), module, module);
    }
    tabs->alignItemsHorizontally(kTabGap);
    // The 3 and 2 match the three modules of the loop. With tabs 100 wide the row is 310, its
    // centre lies at 10 + 155 = 165, and its left edge stays 10 from the screen's edge.
    const float rowWidth = 3 * tabSize.width + 2 * kTabGap;
    tabs->setPosition({10 + rowWidth / 2, kDesignSize.height - 5 - tabSize.height / 2});
}

void CharacterGrowingLayer::buildBagMenu(Node& interface) {
    const auto menu = interface.addChild(make<Menu>(kMenuPriority), kBagMenu, kBagMenu);
    const auto arrange =
        menu->addChild(ui::standardButton(text("Cmn_Arrange"_key, "Arrange"), sortBag, kFontSize), kArrange, kArrange);
    const auto openStore = [this] {
        noteInput();
        // A null store leaves the window as it was.
        if (auto store = StoreTradeLayer::create(kStoreId, TouchPriority::kStore))
            addChild(std::move(store), kStoreZ);
    };
    menu->addChild(ui::standardButton(text("Cmn_Store"_key, "Store"), openStore, kFontSize), kStore, kStore);
    const auto openWarehouse = [this] {
        noteInput();
        ShowWarehouse();
    };
    menu->addChild(ui::standardButton(text("Cmn_Warehouse"_key, "Warehouse"), openWarehouse, kFontSize), kWarehouse,
                   kWarehouse);
    menu->alignItemsHorizontally(kBagMenuGap);
    // The button's lower edge sits at 10 and the bag starts at 65, so a button taller than 55
    // would reach into the bag.
    menu->setPosition({kDesignSize.width * 0.75f - 10, kBagMenuBottom + arrange->contentSize().height / 2});
}

void CharacterGrowingLayer::onEnter() {
    Panel::onEnter();
    // When the starting module is locked no module panel exists, and the bag lookups below return
    // null. switchModule removes the old panel first, so entering again rebuilds the module
    // instead of adding a second one.
    if (is_can_active_function(subFunctionOf(m_module)))
        switchModule(m_module);
    else
        SetMenuBagVisible(false);
}

void CharacterGrowingLayer::onEnterTransitionFinished() {
    Panel::onEnterTransitionFinished();
    m_panel->ReloadCharacterList();
}

bool CharacterGrowingLayer::onTouchBegan(const Touch&) {
    m_panel->CloseCharacterJueJiDescription();
    return true;
}

void CharacterGrowingLayer::close() {
    noteInput();
    // Must run before the scene is popped, and while the step is still TrainingDone, because the
    // handler ignores WindowClosed in most other steps.
    if (GuideFunctionController::getInstance().trainingStep == TrainingStep::TrainingDone)
        GuideUpdate_Operate_CharacterTrain(TrainingStep::WindowClosed);
    // Once only: the scene goes in the next frame.
    if (Director::instance().SafePopScene() == 0)
        m_close->setEnabled(false);
}

// Tears down before it builds: the old module, an open warehouse and the guide marks that pointed
// into them all go first. The character list, tabs and menus stay.
void CharacterGrowingLayer::switchModule(int module) {
    Node& modules = moduleContainer();
    modules.removeChildByTag(kModulePanel);
    modules.removeChildByTag(kWarehouseHolder);
    m_module = validModule(module);
    childByTag(kGuideContainer)->removeAllChildren();
    // The marks were just cleared, so a tutorial still waiting for the training tab gets its
    // pointer again. Example: opening on equipment draws the pointer; tapping training moves the
    // step to TrainingChosen, and later switches skip this block.
    if (GuideFunctionController::getInstance().trainingStep == TrainingStep::WindowOpened)
        GuideUpdate_Operate_CharacterTrain(m_module == kTraining ? TrainingStep::TrainingChosen
                                                                 : TrainingStep::WindowOpened);

    // An open warehouse had switched the panel's touches off. It was removed above without
    // menu_close_warehouse, so they have to be restored here.
    m_panel->SetTouchEnable_All(true);
    // Training and medicine start on the character the panel shows; later changes reach them
    // through CharacterMode_CharacterSwitch.
    const int shown = m_panel->GetCharacterListIndex();
    Ptr<Node> panel;
    Size size = kModuleSize;
    float bottom = kMargin;
    switch (m_module) {
    case kTraining: panel = make<CharacterTrainNode>(shown, kModuleSize, kPiecePriority); break;
    case kMedicine: panel = make<CharacterMedicNode>(shown, kModuleSize, kPiecePriority); break;
    default: {
        auto bag = make<PropsBagModeBag>(kPiecePriority, kBagSize);
        bag->SetPropsBagListener(this);
        bag->SetPropsBagGuide(this);
        panel = std::move(bag);
        size = kBagSize;
        bottom = kBagBottom;
    }
    }
    SetMenuBagVisible(m_module == kEquipment);
    // Places the module by its centre. The bag's centre is at 65 + 175 = 240 up and a tall
    // module's at 15 + 200 = 215; both are 215 from the right edge.
    modules.place(std::move(panel), {kDesignSize.width - kMargin - size.width / 2, bottom + size.height / 2},
                  kModulePanel, kModulePanel);
}

void CharacterGrowingLayer::menu_module(int module) {
    noteInput();
    MenuToggle& touched = tab(module);
    if (touched.childByTag(FunctionHelper::kLockTag)) {
        // Puts the toggle back to its unselected picture, as the tap must not leave a locked tab
        // looking chosen.
        touched.setSelectedIndex(0);
        FunctionHelper::show_toast_for_2nd_function_active_waring(subFunctionOf(module));
        return;
    }
    // Looked up before switchModule overwrites m_module; afterwards the old tab could no longer be
    // found and would stay selected.
    MenuToggle& previous = tab(m_module);
    previous.setEnabled(true);
    previous.setSelectedIndex(0);
    touched.setEnabled(false);
    touched.setSelectedIndex(1);
    switchModule(module);
}

// The module must be one of the three tab tags, since the result is dereferenced without a test.
MenuToggle& CharacterGrowingLayer::tab(int module) const {
    return *childByTag(kInterfaceRoot)->childByTag(kTabMenu)->childByTag<MenuToggle>(module);
}

void CharacterGrowingLayer::SetMenuBagVisible(bool visible) {
    childByTag(kInterfaceRoot)->childByTag(kBagMenu)->setVisible(visible);
}

// Null while another module is shown. Drag handlers read that as "no bag to drop on", so worn
// items cannot be taken off from training or medicine.
PropsBagLayer* CharacterGrowingLayer::GetPropsBagInModuleEquip() const {
    return m_module == kEquipment ? moduleContainer().childByTag<PropsBagLayer>(kModulePanel) : nullptr;
}

// Null while the warehouse is closed, which is how the drag handlers choose between moving a bag
// item to the warehouse and wearing it.
PropsBagLayer* CharacterGrowingLayer::GetPropsWarehouseInModuleEquip() const {
    const Node* holder = warehouseHolder();
    return holder ? holder->childByTag<PropsBagLayer>(kWarehousePanel) : nullptr;
}

// The warehouse covers the character panel, which therefore takes no touches while it is open.
Node& CharacterGrowingLayer::ShowWarehouse() {
    // A second press returns the open warehouse, so the tag stays unique and one removal is enough
    // to close it.
    if (Node* open = warehouseHolder())
        return *open;
    const auto holder = moduleContainer().addChild(make<Node>(), kWarehouseHolder, kWarehouseHolder);
    holder->place(ui::anchored(ui::background(19, kWarehouseFrame.size()), anchor::kBottomLeft),
                  kWarehouseFrame.origin(), kFrame, kFrame);
    // The centre becomes (192.5, 240), so the 350 high panel spans 65 to 415, level with the bag
    // beside it.
    const auto warehouse = holder->place(make<PropsBagModeWarehouse>(kWarehousePriority, kWarehouseSize),
                                         kWarehouseFrame.centre() + Vec2(-5, 20), kWarehousePanel, kWarehousePanel);
    // Bag and warehouse report to the same callbacks, which tell them apart with IsMode_Warehouse.
    warehouse->SetPropsBagListener(this);

    const auto menu = holder->addChild(make<Menu>(kWarehouseMenuPriority), kWarehouseMenu, kWarehouseMenu);
    // Centred on the frame's corner: within it, the close would cover the count of grids at the panel's top right.
    menu->place(ui::closeButton([this] { menu_close_warehouse(); }), {kWarehouseFrame.right(), kWarehouseFrame.top()});
    menu->place(
        ui::anchored(ui::standardButton(text("Cmn_Arrange"_key, "Arrange"), sortWarehouse, kFontSize), anchor::kBottom),
        {kWarehouseFrame.centre().x, kWarehouseFrame.y + kWarehouseMenuBottom});
    m_panel->SetTouchEnable_All(false);
    return *holder;
}

void CharacterGrowingLayer::menu_close_warehouse() {
    noteInput();
    moduleContainer().removeChildByTag(kWarehouseHolder);
    m_panel->SetTouchEnable_All(true);
}

void CharacterGrowingLayer::showBuyDialog(int school, int characterSlot, int position) {
    const std::string piece = ItemMoveRules::purchasePiece(school, position);
    const std::string question =
        piece.empty() ? "" : formatText("Store_BuyConfirm"_key, piece, ItemMoveRules::kPurchasePrice);
    // A position with no piece to sell gives an empty question, and no dialog appears.
    if (question.empty())
        return;
    // Captures by value, because the answer comes after this method has returned. The position is
    // fixed and the last argument is left to the server, the reverse of wear, which names the bag
    // item and leaves the position open.
    const auto buy = [characterSlot, position] {
        NetHub::EquipOn_OnRequest(characterSlot, position, protocol::EquipSource::Purchase, protocol::kServerChooses);
    };
    DialogUtil::ShowDialogOKCancel(kBuyDialog, DialogContent(ui::label(question, kQuestionFontSize, ui::kInk)), *this,
                                   onOk(buy), kBuyDialogSize);
}

// The tutorial of the training, whose steps come as its operations.

void CharacterGrowingLayer::GuideUpdate_Operate_CharacterTrain(TrainingStep operation) {
    // Calls count only while the step is WindowOpened or TrainingDone. Choosing training moves it
    // to TrainingChosen, after which calls are ignored until code elsewhere sets TrainingDone;
    // closing then ends at WindowClosed.
    auto& guide = GuideFunctionController::getInstance();
    if (guide.trainingStep != TrainingStep::WindowOpened && guide.trainingStep != TrainingStep::TrainingDone)
        return;
    Node& marks = *childByTag(kGuideContainer);
    // Old pointers go before a new one is made, so repeating the same operation does not stack
    // marks under one tag.
    marks.removeChildByTag(kTrainingTabPointer);
    marks.removeChildByTag(kClosePointer);
    switch (operation) {
    case TrainingStep::WindowOpened:
        GuideMaker::MakeGuideByTargetNode(marks, tab(kTraining), kTrainingTabPointer,
                                          {.pointer = GuidePointer::TouchLeft});
        break;
    case TrainingStep::TrainingChosen: guide.trainingStep = TrainingStep::TrainingChosen; break;
    case TrainingStep::TrainingDone:
        GuideMaker::MakeGuideByTargetNode(marks, *m_close, kClosePointer, {.pointer = GuidePointer::TouchRight});
        break;
    case TrainingStep::WindowClosed: guide.trainingStep = TrainingStep::WindowClosed; break;
    default: break;
    }
}

// The character panel.

void CharacterGrowingLayer::CharacterMode_CharacterSwitch(CharacterModeLayer& panel) {
    // The bag matches neither cast, so a change of character leaves it alone; a missing module is
    // harmless too, as casting null gives null.
    Node* module = moduleContainer().childByTag(kModulePanel);
    if (auto* training = dynamic_cast<CharacterTrainNode*>(module))
        training->switch_character(panel.GetCharacterListIndex());
    else if (auto* medicine = dynamic_cast<CharacterMedicNode*>(module))
        medicine->switch_character(panel.GetCharacterListIndex());
}

// A worn item that is dragged draws above the bag.
bool CharacterGrowingLayer::CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&,
                                                                          const Touch&) {
    m_panel->setZOrder(1);
    if (Node* module = moduleContainer().childByTag(kModulePanel))
        module->setZOrder(0);
    return false;
}

bool CharacterGrowingLayer::CharacterModeNormal_SlotNode_Equip_TouchMoved(CharacterModeNormalLayer&, SlotNode& slot,
                                                                          const Touch&) {
    // The returned slot is not needed during the drag. The check is repeated on release, where the
    // highlights are cleared.
    if (PropsBagLayer* bag = GetPropsBagInModuleEquip())
        bag->CheckCollidSlotNode(slot.GetBindedDataNode());
    return false;
}

bool CharacterGrowingLayer::CharacterModeNormal_SlotNode_Equip_TouchDouble(CharacterModeNormalLayer&, SlotNode& slot,
                                                                           const Touch&) {
    PropsBagLayer* bag = GetPropsBagInModuleEquip();
    PropsDataNode* item = itemOf(slot);
    if (!bag || !item)
        return false;
    // An item that already overlaps the bag is left alone here, since the touch-end handler takes
    // off items dropped there and a second request would follow. With no target given, the server
    // picks the grid.
    if (PropsBag::sharedPropsBag().isBagFull())
        refuse("Cmn_BagFull"_key);
    else if (!bag->IsCollidedWithMe(*item))
        takeOff(slot, nullptr);
    return false;
}

bool CharacterGrowingLayer::CharacterModeNormal_SlotNode_Equip_TouchEnded(CharacterModeNormalLayer&, SlotNode& slot,
                                                                          const Touch&) {
    PropsBagLayer* bag = GetPropsBagInModuleEquip();
    // Not itemOf, because an equipment position without an item must be told apart from one
    // without a node: the former leads to the offer to buy a piece.
    auto* item = dynamic_cast<PropsDataNode*>(slot.GetBindedDataNode());
    const int characterSlot = m_panel->GetCharacterSlot();
    if (!bag || !item || characterSlot < 0)
        return false;
    SlotNode* under = bag->CheckCollidSlotNode(item);
    bag->SetAllSlotNodeHighlight(false);
    if (!item->IsDataObjectAvailable()) {
        showBuyDialog(playerState().characterAttrib(characterSlot).occupation, characterSlot, slot.GetSlotIndex());
        return false;
    }
    if (!bag->IsCollidedWithMe(*item))
        return false;
    // A drop on a free grid asks for that grid. A drop between grids or on an occupied one still
    // takes the item off, with the server choosing the place.
    if (PropsBag::sharedPropsBag().isBagFull())
        refuse("Cmn_BagFull"_key);
    else
        takeOff(slot, under && !itemOf(*under) ? under : nullptr);
    return false;
}

void CharacterGrowingLayer::takeOff(SlotNode& worn, SlotNode* into) {
    const int bagIndex = into ? into->GetSlotIndex() : protocol::kServerChooses;
    // A result other than 0 leaves both nodes visible, so the item does not vanish from the screen
    // when no request was made.
    if (NetHub::EquipOff_OnRequest(m_panel->GetCharacterSlot(), worn.GetSlotIndex(), protocol::EquipSource::Bag,
                                   bagIndex) != 0)
        return;
    worn.SetDataNodeVisible(false);
    if (into)
        into->SetDataNodeVisible(false);
}

// The bag and the warehouse.

void CharacterGrowingLayer::PropsBagListener_SwitchBag(PropsBagLayer& panel, int) {
    m_panel->setZOrder(0);
    raise(panel);
}

bool CharacterGrowingLayer::PropsBagListener_SlotNode_TouchBegin(PropsBagLayer& panel, SlotNode&, const Touch&) {
    m_panel->CloseCharacterJueJiDescription();
    raise(panel);
    return false;
}

// Uses 1 and 2 because touching a worn item leaves the character panel at 1: without a warehouse,
// a touched bag goes to 2 and its dragged item draws above the panel.
void CharacterGrowingLayer::raise(const PropsBagLayer& touched) {
    const bool warehouseTouched = touched.IsMode_Warehouse();
    if (Node* bag = GetPropsBagInModuleEquip())
        bag->setZOrder(warehouseTouched ? 1 : 2);
    if (Node* holder = warehouseHolder())
        holder->setZOrder(warehouseTouched ? 2 : 1);
}

bool CharacterGrowingLayer::PropsBagListener_SlotNode_TouchMoved(PropsBagLayer& panel, SlotNode& slot, const Touch&) {
    const PropsDataNode* item = itemOf(slot);
    if (!item)
        return false;
    // The target depends on what is open: warehouse items look for a bag grid, bag items for a
    // warehouse grid if there is one, and otherwise for an equipment position.
    if (panel.IsMode_Warehouse()) {
        if (PropsBagLayer* bag = GetPropsBagInModuleEquip())
            bag->CheckCollidSlotNode(item);
    } else if (PropsBagLayer* warehouse = GetPropsWarehouseInModuleEquip()) {
        warehouse->CheckCollidSlotNode(item);
    } else {
        m_panel->CheckCollidEquipSlotNode(*item);
    }
    return false;
}

bool CharacterGrowingLayer::PropsBagListener_SlotNode_TouchEnded(PropsBagLayer& panel, SlotNode& slot, const Touch&) {
    PropsDataNode* item = itemOf(slot);
    if (!item)
        return false;
    if (panel.IsMode_Warehouse()) {
        PropsBagLayer* bag = GetPropsBagInModuleEquip();
        SlotNode* target = bag ? bag->CheckCollidSlotNode(item) : nullptr;
        if (!target)
            return false;
        target->SwitchHighLight(false);
        // The first index belongs to the panel the item leaves and the second to the one it
        // enters, so their meaning swaps with the direction: here warehouse then bag, below bag
        // then warehouse.
        if (NetHub::PropsMoveToWarehouseOrBag_OnRequest(protocol::WarehouseOp::ToBag, slot.GetSlotIndex(),
                                                        target->GetSlotIndex()) == 0) {
            slot.SetDataNodeVisible(false);
            target->SetDataNodeVisible(false);
        }
        return false;
    }
    if (PropsBagLayer* warehouse = GetPropsWarehouseInModuleEquip()) {
        SlotNode* target = warehouse->CheckCollidSlotNode(item);
        if (!target)
            return false;
        target->SwitchHighLight(false);
        if (NetHub::PropsMoveToWarehouseOrBag_OnRequest(protocol::WarehouseOp::FromBag, slot.GetSlotIndex(),
                                                        target->GetSlotIndex()) == 0)
            slot.SetDataNodeVisible(false);
        return false;
    }
    // Cleared before the checks that follow, so a drop that is refused or misses leaves no
    // position lit.
    for (int position = 0; position < CharacterSlots::kEquipPositions; ++position)
        m_panel->GetEquipSlotNodeByIndex(position)->SwitchHighLight(false);
    // Items that are not equipment simply stay in the bag. Which position the piece was dropped on
    // does not matter, since wear lets the server choose it.
    const auto* equipment = item->GetDataObjectAs<PropsEquipAdapter>();
    if (equipment && m_panel->IsCollidedWithMe(*item))
        wear(slot, *equipment);
    return false;
}

bool CharacterGrowingLayer::PropsBagListener_SlotNode_TouchDouble(PropsBagLayer& panel, SlotNode& slot, const Touch&) {
    const PropsDataNode* item = itemOf(slot);
    // Double taps act on bag items while the warehouse is closed; with it open, items move by
    // dragging alone.
    if (slot.IsLocked() || !item || panel.IsMode_Warehouse() || warehouseHolder())
        return false;
    const auto* props = item->GetDataObjectAs<PropsAdapter>();
    if (const auto* equipment = dynamic_cast<const PropsEquipAdapter*>(props))
        wear(slot, *equipment);
    else if (dynamic_cast<const PropsGiftAdapter*>(props) || dynamic_cast<const PropsMedicAdapter*>(props))
        use(*props);
    return false;
}

void CharacterGrowingLayer::wear(SlotNode& from, const PropsAdapter& equipment) {
    const int characterSlot = m_panel->GetCharacterSlot();
    if (characterSlot < 0)
        return;
    // The rules are checked before sending, so a refused item shows its reason as a toast and
    // stays visible in its slot.
    if (const auto refusal = ItemMoveRules::refusalToWear(equipment, playerState().characterAttrib(characterSlot)))
        return refuse(*refusal);
    if (NetHub::EquipOn_OnRequest(characterSlot, protocol::kServerChooses, protocol::EquipSource::Bag,
                                  equipment.getServerIndex()) == 0)
        from.SetDataNodeVisible(false);
}

void CharacterGrowingLayer::use(const PropsAdapter& item) {
    const int characterSlot = m_panel->GetCharacterSlot();
    if (characterSlot < 0)
        return;
    const bool playerShown = characterSlot == kPlayerSlot;
    const GamePlayNetController& state = playerState();
    if (const auto refusal = ItemMoveRules::refusalToUse(item, playerShown, state.getVim(), state.getMainPlayerLevel()))
        return refuse(*refusal);
    // The player's own character is sent as kNoId, another character by its database id. The
    // refusal rules above also receive that distinction.
    NetHub::ItemUse_OnRequest(item.getServerIndex(), playerShown ? kNoId : m_panel->GetDBID());
}

// The bag's pointer at a grid to buy open.

Node* CharacterGrowingLayer::PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int) {
    // Sharing the guide container means that switchModule clears the bag's mark together with the
    // bag.
    return childByTag(kGuideContainer);
}

// Mark 6 differs from the training pointers 2 and 4, so the tutorial can remove its own marks
// without touching this one. Other items get kNoTag.
int CharacterGrowingLayer::PropsBagGuide_GetItemTag(PropsBagLayer&, int item) {
    return item == kUnlockGridPointer ? kUnlockGridMark : kNoTag;
}

void CharacterGrowingLayer::PropsBagGuide_RemoveItem(PropsBagLayer&, int item) {
    if (item == kUnlockGridPointer)
        childByTag(kGuideContainer)->removeChildByTag(kUnlockGridMark);
}

} // namespace game
