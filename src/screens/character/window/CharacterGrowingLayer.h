// The character window: the character panel on the left, and on the right the bag with the warehouse, the
// training or the medicine of the character shown, by tab. Items move between the bag, the warehouse and the six
// equipment slots by drag and double tap.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/city/FunctionHelper.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/items/bag/PropsBagLayer.h"
#include "ui/Panel.h"

namespace game {

class PropsAdapter;
enum class TrainingStep;

/// Pushed over the city in a scene of its own; it takes every touch that its parts do not.
class CharacterGrowingLayer final : public ui::Panel,
                                    private CharacterModeListener,
                                    private CharacterModeNormalListener,
                                    private PropsBagListener,
                                    private PropsBagGuide {
public:
    enum Module { kEquipment, kTraining, kMedicine };

    /// A module that there is not opens the equipment.
    explicit CharacterGrowingLayer(int module = kEquipment);

    /// Opens the warehouse beside the bag, or gives the one that is open.
    Node& ShowWarehouse();
    /// Asks whether to buy the plainest piece for the empty position and put it on.
    void showBuyDialog(int school, int characterSlot, int position);

    CharacterModeNormalLayer& characterPanel() const { return *m_panel; }
    /// Null outside the equipment module.
    PropsBagLayer* GetPropsBagInModuleEquip() const;
    /// Null while the warehouse is closed.
    PropsBagLayer* GetPropsWarehouseInModuleEquip() const;

private:
    enum Child { kBackgroundRoot, kInterfaceRoot, kModuleContainer, kGuideContainer = 1000 };
    enum Interface { kTabMenu, kBagMenu = 2 };
    enum ModuleChild { kPanel, kModulePanel, kWarehouseHolder };

    void buildTabs(Node& interface);
    void buildBagMenu(Node& interface);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    bool onTouchBegan(const Touch& touch) override;
    void close() override;

    void switchModule(int module);
    void menu_module(int module);
    void menu_close_warehouse();
    void SetMenuBagVisible(bool visible);
    MenuToggle& tab(int module) const;
    Node& moduleContainer() const { return *childByTag(kModuleContainer); }
    Node* warehouseHolder() const { return moduleContainer().childByTag(kWarehouseHolder); }

    // The tutorial of the training, which leads from the training tab back to the close button.
    void GuideUpdate_Operate_CharacterTrain(TrainingStep operation);

    // The character panel.
    void CharacterMode_CharacterSwitch(CharacterModeLayer& panel) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&, const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchDouble(CharacterModeNormalLayer&, SlotNode& slot,
                                                        const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchMoved(CharacterModeNormalLayer&, SlotNode& slot,
                                                       const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchEnded(CharacterModeNormalLayer&, SlotNode& slot,
                                                       const Touch&) override;

    // The bag and the warehouse.
    void PropsBagListener_SwitchBag(PropsBagLayer& panel, int page) override;
    bool PropsBagListener_SlotNode_TouchBegin(PropsBagLayer& panel, SlotNode&, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchDouble(PropsBagLayer& panel, SlotNode& slot, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchMoved(PropsBagLayer& panel, SlotNode& slot, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchEnded(PropsBagLayer& panel, SlotNode& slot, const Touch&) override;

    Node* PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int item) override;
    int PropsBagGuide_GetItemTag(PropsBagLayer&, int item) override;
    void PropsBagGuide_RemoveItem(PropsBagLayer&, int item) override;

    /// Brings the touched bag panel above the other, and both above the character panel.
    void raise(const PropsBagLayer& touched);
    /// Sends it to be put on by the character shown, after the checks that the client can make.
    void wear(SlotNode& from, const PropsAdapter& equipment);
    void use(const PropsAdapter& item);
    void takeOff(SlotNode& worn, SlotNode* into);

    SheetHandle m_sheet{"texture/package/character.plist"};
    int m_module;
    Ptr<CharacterModeNormalLayer> m_panel;
    Ptr<MenuItem> m_close;
    /// Kept between the buy dialog and its answer.
    int m_buySlot = 0, m_buyPosition = 0;
};

} // namespace game
