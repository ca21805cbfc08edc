// The character panel: a carousel with a page for each of the player's characters, its page dots, and the content of
// a mode (equipment or horoscopes) for the character shown. Screens embed one of its modes.
#pragma once

#include "engine/input/Touch.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SingleDisplayView.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class CharacterModeLayer;

class CharacterModeListener {
public:
    /// After the panel has redrawn for the character now shown.
    virtual void CharacterMode_CharacterSwitch(CharacterModeLayer& panel) = 0;
    /// True keeps the carousel from taking the touch.
    virtual bool CharacterMode_CharacterTouchBegin(CharacterModeLayer&, SingleDisplayView&, const Touch&) {
        return false;
    }

protected:
    ~CharacterModeListener() = default;
};

/// Centred on its position. A host makes a mode, adds it, and calls ReloadCharacterList() once it is on screen; it
/// then hears each switch of character. The panel claims the touches that fall inside it.
class CharacterModeLayer : public TouchNode, private SingleDisplayViewListener {
public:
    static constexpr Size kPageSize{170, 190};

    /// The listener outlives the panel, as its host does.
    void SetModeListener(CharacterModeListener* listener) { m_listener = listener; }

    /// The position in the character list, the player's being 0.
    int GetCharacterListIndex() const { return m_listIndex; }
    /// The character shown: 0 for the player, else the pet's database id.
    int GetDBID() const { return m_dbId; }
    /// The character slot shown, 30 for the player; -1 when there is none.
    int GetCharacterSlot() const;

    bool IsCollidedWithMe(const Node& node) const;
    bool IsTouchMe(const Touch& touch) const;
    Node& GetModeContentRootNode() const { return *m_content; }

    void SetTouchEnable_All(bool enabled);
    void SetTouchEnable_CharacterList(bool enabled);
    virtual void SetTouchEnable_ModeContent(bool enabled) = 0;

    /// Builds the carousel and the dots afresh, reloads the mode's slots and shows the player.
    void ReloadCharacterList();
    /// Shows the character at that position of the list, or the player for one that there is not.
    void CharacterSwitch(int listIndex);

protected:
    /// `carousel` and `dots` are where those stand, in fractions of the panel's size.
    CharacterModeLayer(int touchPriority, Size size, Vec2 carousel, Vec2 dots);

    /// A point given in fractions of the panel's size, around its centre.
    Vec2 relative(Vec2 fraction) const;
    /// It holds the panel's frame; a mode adds its own pictures.
    Node& GetBackgroundRootNode() const { return *m_background; }
    void SetDBID(int dbId) { m_dbId = dbId; }

    /// For the slots of every character, after the list has changed.
    virtual void ReloadSlotData() = 0;
    virtual void UpdateModeContent() = 0;

    bool onTouchBegan(const Touch& touch) override;

    // What both modes do with a slot's item when the host leaves a touch to them.
    static void ShowSlotDetails(SlotNode& slot, DataNode& item, DataDetailDefine define);
    static void DragSlotItem(SlotNode& slot, const Touch& touch);
    /// The item back in its slot, without its popup.
    static void ResetSlot(SlotNode& slot);

private:
    bool SingleDisplayView_TouchBegin(SingleDisplayView& view, const Touch& touch) override;
    void SingleDisplayView_SwitchPage(SingleDisplayView& view) override;

    Ptr<TableCell> figureCell(TableView& table, int page) const;
    void ReloadCharacterPage();
    void UpdateCharacterPage();

    Vec2 m_carouselAt, m_dotsAt;
    Ptr<Node> m_background, m_content, m_dots;
    Ptr<Sprite> m_marker;
    Ptr<SingleDisplayView> m_carousel;
    CharacterModeListener* m_listener = nullptr;
    int m_listIndex = 0;
    int m_dbId = 0;
};

} // namespace game
