// The training module of the character window: the three trained attributes of one character, and the trainings.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/character/GrowthRules.h"
#include "ui/widgets/TouchDelegateSingle.h"

namespace game {

class DialogLayer;
class TextViewFT;

/// Laid out around its origin, which the window puts where the module goes. Only the server's replies change what
/// it shows, apart from Cancel, which forgets the last roll.
class CharacterTrainNode final : public Node, private TouchDelegateSingleListener {
public:
    /// By the character's position in the window's carousel, the player at 0.
    CharacterTrainNode(int characterIndex, Size size = {400, 400}, int touchPriority = -52);

    /// When the carousel moves.
    void switch_character(int characterIndex);

private:
    enum Tag {
        kMoneyLabel = 3,
        kGoldLabel = 5,
        kTotals = 22,
        kChanges = 25,
        kArrows = 28,
        kTypeAreas = 31,
        kTypeList = 32,
        kButtons = 33,
        kGuides = 34,
    };
    enum Button { kSave, kTrain, kCancel };
    enum Dialog { kSaveBadValue = -20000, kNotEnoughGold = -19999, kForceTrain = -19998 };

    void onEnter() override;

    void buildBackground();
    void buildCurrencies();
    void buildTable();
    void buildTypes();
    void buildButtons();

    void TouchDelegateSingle_TouchEnded(TouchDelegateSingle& area, const Touch& touch) override;
    void train_type_selected(int type);
    void set_train_type_select_state(int type, bool on);

    void menu_train(Button button);
    void train();
    void save();
    void send(bool force);
    void askDialog(Dialog id);
    void onDialog(Dialog id, DialogLayer& dialog, int button);

    void update_property(bool blink);
    void update_menu_state();
    void update_train_type_cost_text();
    void SetMoney(uint32_t amount, bool blink);
    void SetGold(uint32_t amount, bool blink);
    void onTrained();
    void onSaved();

    void pointGuideAt(bool save);
    void finishGuide();

    TextViewFT& labelAt(int tag) const;

    SheetHandle m_sheet{"texture/package/character.plist"};
    int m_touchPriority;
    int m_characterIndex;
    int m_selectedType = 0;
    int m_capped = 0;
    std::optional<GrowthSubject> m_subject;
    RequestLock m_lock;
};

} // namespace game
