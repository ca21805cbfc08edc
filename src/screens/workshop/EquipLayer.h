// The equipment workshop: the character panel with the worn equipment on the left, one of five module panels on the
// right, and the routing of every drag and double touch between them.
#pragma once

#include "features/city/FunctionHelper.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/items/bag/PropsBagLayer.h"
#include "screens/items/workshop/EquipGemStoneComposeNode.h"
#include "screens/items/workshop/EquipGemStoneMosaicNode.h"
#include "screens/items/workshop/EquipPurificationNode.h"
#include "screens/items/workshop/EquipStrengthenNode.h"
#include "screens/items/workshop/EquipUpgradeNode.h"
#include "ui/images/Effects.h"

#include <functional>

namespace game {

class PropsBagModeGemStoneMosaic;
class PropsGemStoneAdapter;
class PropsEquipAdapter;
struct NotifyGuideOperateObject;

class EquipLayer final : public Layer,
                         private CharacterModeListener,
                         private CharacterModeNormalListener,
                         private PropsBagListener,
                         private PropsBagGuide,
                         private EquipStrengthenNodeListener,
                         private EquipUpgradeNodeListener,
                         private EquipPurificationNodeListener,
                         private EquipGemStoneMosaicNodeListener,
                         private EquipGemStoneComposeNodeListener {
public:
    static constexpr int kSceneTag = 10003;

    // Children of the layer, by tag; each also its z order.
    enum Child { kBackground = 0, kControls = 1, kContent = 2, kGuides = 1000, kEffect = 2000 };
    // Children of kControls and kContent.
    enum Control { kTabMenu = 0, kCloseMenu = 1, kCloseItem = 1 };
    enum Content { kCharacterPanel = 0, kModulePanel = 1, kBagPanel = 2 };
    /// The gem bag within the mosaic module's overlay.
    static constexpr int kMosaicBagTag = 100;

    static constexpr Size kPanelSize{390, 400}, kComposeSize{370, 400}, kCharacterSize{370, 400};
    /// The mosaic module's gem bag lies over the character panel, in a frame.
    static constexpr Size kGemFrameSize{400, 400}, kGemBagSize{340, 350};
    static constexpr float kMargin = 15;

    /// Opens on that module when the player's level has reached it; an id that is not a module's opens strengthening.
    explicit EquipLayer(SubFunctionId module = SubFunctionId::Strengthen);

    static bool isValidModuleType(SubFunctionId id) {
        return id >= SubFunctionId::Strengthen && id <= SubFunctionId::GemCompose;
    }

    SubFunctionId module() const { return m_module; }
    void switchModule(SubFunctionId id);
    /// Plays the success animation over the module panel, unless one is playing.
    void RunEffectAction(AnimationUtil::Effect effect);

private:
    /// What the routing asks of the module's panel, whichever module it serves; each is empty when it does not apply.
    struct ModuleHooks {
        /// For the panels that take worn equipment: whether a dragged node lies over the panel, the light of its
        /// equipment slot, and taking an equipment.
        std::function<bool(const Node&)> collides;
        std::function<void(bool)> highlight;
        std::function<void(const Ptr<PropsEquipAdapter>&)> take;
        /// Empties the panel when the character changes.
        std::function<void()> clean;
        /// True when a roll waits to be saved: the panel has now asked whether to save it.
        std::function<bool()> askToSave;
    };

    void initUIBase();
    void addTabs();
    void onEnter() override;
    void onEnterTransitionFinished() override;
    bool onTouchBegan(const Touch& touch) override;

    Node& content() const { return *childByTag(kContent); }
    Node& guides() const { return *childByTag(kGuides); }
    Node* modulePanel() const { return content().childByTag(kModulePanel); }
    Node* bagOverlay() const { return content().childByTag(kBagPanel); }
    MenuToggle* tab(SubFunctionId id) const;
    /// The hooks of a panel that takes worn equipment, with its own ways to take a piece and to empty itself.
    template <class Panel, class Piece>
    static ModuleHooks equipmentHooks(Panel& panel, void (Panel::*take)(Piece), void (Panel::*clean)());
    /// Makes the module's panel and its hooks; null for a module that has none.
    Ptr<Node> createModulePanel(SubFunctionId id);
    void setCharacterInforVisible(bool visible);

    void menu_module(MenuToggle& toggle);
    void menu_close();
    /// False when a purification roll waits to be saved and the question is now asked.
    bool ShowEquipPurificationSaveConfirm();
    void UpdateBagStateForMosaic(PropsBagLayer& bag);
    void ShowPropsBagForMosaic();
    void menu_close_bag_for_mosaic();
    /// The mosaic module's gem bag, while it is shown.
    PropsBagModeGemStoneMosaic* gemBag() const;

    // Tutorial pointers.
    void RegisterNotification();
    void UpdateGuideBeforeSwitchModule(SubFunctionId id);
    void RemoveGuideByID(int id) { guides().removeChildByTag(id); }
    bool isGuideShown(int id) const { return guides().childByTag(id) != nullptr; }
    void pointAt(int id, const Node* target, GuidePointer kind);
    void dragBetween(int id, const Node* from, const Node* to, GuidePointer kind);
    void removeGuides(std::initializer_list<int> ids);
    /// The panel that a step of the module's tutorial is for; null while another module is shown, and after the done
    /// step, which removes the tutorial's overlays and ends it for the account. Some tutorials clear their overlays
    /// before every step.
    template <class Panel>
    const Panel* tutorialPanel(SubFunctionId module, const NotifyGuideOperateObject& step, GuidedOperation tutorial,
                               std::initializer_list<int> overlays, bool clearFirst);
    /// Where a tutorial that puts a worn piece into the module points.
    struct PieceTutorial {
        const Node* from = nullptr;
        const Node* slot = nullptr;
        const Node* button = nullptr;
        /// False takes the pointer off the button.
        bool pressable = true;
    };
    /// The drag step's hand moves the piece into the panel's slot; the button step then points at the button, once.
    void dragThenPress(int step, int dragGuide, int buttonGuide, const PieceTutorial& tutorial);
    /// An item of a menu of the panel, or null.
    static const Node* buttonOf(const Node& panel, int menu, int item);
    void GuideUpdate_Mission_Strengthen(const Payload* payload);
    void GuideUpdate_Operate_EquipUpgrade(const NotifyGuideOperateObject& step);
    void GuideUpdate_Operate_EquipUpgrade_GoToMission(const NotifyGuideOperateObject& step);
    void GuideUpdate_Operate_EquipPurification(const NotifyGuideOperateObject& step);
    void GuideUpdate_Operate_GemStoneMosaic(const NotifyGuideOperateObject& step);
    void GuideUpdate_Operate_GemStoneCompose(const NotifyGuideOperateObject& step);
    /// A hand from the gem bag's first gem that fits the piece to the first empty open hole.
    void guideGemIntoHole(const EquipGemStoneMosaicNode& panel);

    // The character panel.
    void CharacterMode_CharacterSwitch(CharacterModeLayer& panel) override;
    bool CharacterMode_CharacterTouchBegin(CharacterModeLayer& panel, SingleDisplayView& view,
                                           const Touch& touch) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&, const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchDouble(CharacterModeNormalLayer&, SlotNode& slot,
                                                        const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchMoved(CharacterModeNormalLayer&, SlotNode& slot,
                                                       const Touch&) override;
    bool CharacterModeNormal_SlotNode_Equip_TouchEnded(CharacterModeNormalLayer&, SlotNode& slot,
                                                       const Touch&) override;

    // The compose module's bag and the mosaic module's gem bag.
    void PropsBagListener_SwitchBag(PropsBagLayer& bag, int page) override;
    bool PropsBagListener_SlotNode_TouchBegin(PropsBagLayer&, SlotNode& slot, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchDouble(PropsBagLayer& bag, SlotNode& slot, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchMoved(PropsBagLayer& bag, SlotNode& slot, const Touch&) override;
    bool PropsBagListener_SlotNode_TouchEnded(PropsBagLayer& bag, SlotNode& slot, const Touch&) override;
    /// The gem of a bag's slot that the module takes: any gem to compose, a mosaic gem to set; null for others.
    PropsGemStoneAdapter* gemOf(const SlotNode& slot) const;
    /// Asks to set the bag slot's gem into a hole 0 to 3; nothing for another.
    static void setGem(EquipGemStoneMosaicNode& mosaic, SlotNode& gemSlot, int hole);

    // The module panels.
    /// A touch on a slot of the module's panel: it draws above the character panel, or above `below`.
    void raiseModulePanel(Node* below = nullptr);
    /// A touch on a slot of another panel, whose item is dragged over the module's.
    void raiseOverModule(Node* above);
    void EquipStrengthenNode_SlotNode_TouchBegin(EquipStrengthenNode&, SlotNode&, const Touch&) override {
        raiseModulePanel();
    }
    void EquipUpgradeNode_SlotNode_TouchBegin(EquipUpgradeNode&, SlotNode&, const Touch&) override {
        raiseModulePanel();
    }
    /// A double touch on a material leads to the stage that drops it.
    void EquipUpgradeNode_SlotNode_TouchDouble(EquipUpgradeNode&, SlotNode& slot, const Touch&) override;
    void EquipPurificationNode_SlotNode_TouchBegin(EquipPurificationNode&, SlotNode&, const Touch&) override {
        raiseModulePanel();
    }
    /// A touch on an open hole shows the gem bag.
    void EquipGemStoneMosaicNode_SlotNode_TouchBegin(EquipGemStoneMosaicNode&, SlotNode& slot, const Touch&) override;
    /// A hole's gem follows the finger only while the gem bag is there to take it.
    bool EquipGemStoneMosaicNode_SlotNode_TouchMoved(EquipGemStoneMosaicNode&, SlotNode& slot, const Touch&) override;
    /// A gem dropped on the gem bag, or double-touched, leaves its hole.
    void EquipGemStoneMosaicNode_SlotNode_TouchEnded(EquipGemStoneMosaicNode& panel, SlotNode& slot,
                                                     const Touch&) override;
    void EquipGemStoneMosaicNode_SlotNode_TouchDouble(EquipGemStoneMosaicNode& panel, SlotNode& slot,
                                                      const Touch&) override;
    void EquipGemStoneComposeNode_SlotNode_TouchBegin(EquipGemStoneComposeNode&, SlotNode&, const Touch&) override {
        raiseModulePanel(bagOverlay());
    }
    /// Takes the gem out of an open hole while the gem bag is shown; with `dropTest`, only when it lies on the bag.
    void takeGemOut(EquipGemStoneMosaicNode& panel, const SlotNode& hole, bool dropTest);

    Node* PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int item) override;
    int PropsBagGuide_GetItemTag(PropsBagLayer&, int item) override;
    void PropsBagGuide_RemoveItem(PropsBagLayer&, int item) override;

    /// The equipment that a slot of the character panel holds, or null.
    static Ptr<PropsEquipAdapter> equipmentOf(const SlotNode& slot);
    /// The panels of modules 3 to 6 take worn equipment.
    bool takesEquipment() const { return static_cast<bool>(m_hooks.take); }

    SubFunctionId m_module;
    Ptr<CharacterModeNormalLayer> m_character;
    ModuleHooks m_hooks;
};

} // namespace game
