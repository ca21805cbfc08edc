// Buttons, toggles, and the menu that takes the touches for them.
#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Layer.h"

#include <concepts>
#include <functional>
#include <optional>

namespace engine {

class Menu;

/// Anchored at its centre and as large as its normal picture. Its opacity and colour are its pictures'.
class MenuItem : public Node {
public:
    /// What a press runs: with the item that was pressed, so that one function can serve many, or without it.
    class Callback {
    public:
        Callback() = default;
        Callback(std::nullptr_t) {}
        template <std::invocable<MenuItem&> F>
        Callback(F run) : m_run(std::move(run)) {}
        template <std::invocable F>
        requires(!std::invocable<F, MenuItem&>) Callback(F run) {
            // An empty function stays an empty callback.
            if constexpr (std::same_as<F, std::function<void()>>)
                if (!run)
                    return;
            m_run = [run = std::move(run)](MenuItem&) { run(); };
        }

        explicit operator bool() const { return static_cast<bool>(m_run); }
        void operator()(MenuItem& item) const { m_run(item); }

    private:
        std::function<void(MenuItem&)> m_run;
    };

    /// Any node serves as a picture; where one is null, the normal one shows. A picture lies on the item's
    /// bottom-left corner by its bottom-left corner.
    MenuItem(Ptr<Node> normal, Ptr<Node> selected, Callback callback = nullptr);

    /// An item made of one label, which grows a little while it is held.
    static Ptr<MenuItem> withLabel(Ptr<Node> label, Callback callback = nullptr);

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    Node* normalPicture() const { return m_normal.get(); }
    Node* selectedPicture() const { return m_selected.get(); }
    Node* disabledPicture() const { return m_disabled.get(); }
    void setNormalPicture(Ptr<Node> picture);
    /// `anchor` is the point of the picture that lies on the item's bottom-left corner, so another one than the
    /// bottom-left shifts the picture; the picture keeps it.
    void setSelectedPicture(Ptr<Node> picture, Vec2 anchor = anchor::kBottomLeft) {
        setPicture(m_selected, std::move(picture), anchor);
    }
    void setDisabledPicture(Ptr<Node> picture, Vec2 anchor = anchor::kBottomLeft) {
        setPicture(m_disabled, std::move(picture), anchor);
    }

    bool isEnabled() const { return m_enabled; }
    /// Enabled again, even within a frame, it starts standing anew in its menu.
    void setEnabled(bool enabled);
    bool isSelected() const { return m_held; }
    /// Shows the item as held, or not. A disabled item too can be shown held, though it cannot be pressed.
    virtual void setSelected(bool selected);
    /// What a release inside does: runs the callback, if the item is enabled.
    virtual void activate();

    void setOpacity(uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void setPicture(Ptr<Node>& slot, Ptr<Node> picture, Vec2 anchor = anchor::kBottomLeft);
    void showPicture();

    Ptr<Node> m_normal, m_selected, m_disabled;
    Callback m_callback;
    bool m_enabled = true, m_held = false;
};

/// Shows one of its states, and moves on to the next before its callback runs. Disabling it keeps its look.
class MenuToggle : public MenuItem {
public:
    explicit MenuToggle(std::vector<Ptr<MenuItem>> states, Callback callback = nullptr);

    const std::vector<Ptr<MenuItem>>& states() const { return m_states; }
    int selectedIndex() const { return m_index; }
    /// Fires nothing. An index without a state is ignored.
    void setSelectedIndex(int index);

    void setSelected(bool selected) override;
    void activate() override;

private:
    std::vector<Ptr<MenuItem>> m_states;
    int m_index = 0;
};

/// Its direct children that are items can be pressed. It sits at (0, 0) until placed.
///
/// A finger lands where it is, not where the player looked. An item takes no press while it moves or for the double
/// tap's time after it moved on screen, as under a scroll or an action, so that a tap that stops a coasting list
/// presses nothing; nor before the menu has seen it in a second frame, since until then it may be moving unseen. An
/// item that showed or was enabled takes a tap of its own at once, but the second tap of a double tap only once it has
/// stood, shown and enabled, for the double tap's time on the engine's clock: that tap was aimed before it showed. It
/// starts standing when the menu enters the stage, when it joins the menu, and when the menu, the item or an ancestor
/// becomes visible or enabled again. A menu of things meant to be caught the moment they show, or while they move, says
/// so with takePressesAtOnce(). A second tap, near the first, goes no further than the first (see TouchNode).
class Menu : public Layer {
    friend class MenuItem;

public:
    static constexpr int kDefaultPriority = -128;
    /// How far an item's centre may drift without counting as moved.
    static constexpr float kStillness = 1;

    explicit Menu(int touchPriority = kDefaultPriority);

    bool isEnabled() const { return m_enabled; }
    /// Keeps the items' look. Enabled again, even within a frame, its items start standing anew.
    void setEnabled(bool enabled);
    /// The item that a press at the point would reach, whether or not it has stood long enough to take it.
    MenuItem* itemAt(Vec2 world) const;
    /// Whether the item, one of the menu's, has stood long enough to take a press, were it pressable now: a tap of
    /// its own, or the second tap of a double tap.
    bool hasStood(const MenuItem& item, bool secondTap) const;

    /// Centres a row or a column of all children on the menu's position, the first at the left or the top.
    void alignItemsHorizontally(float padding = 5) { align({1, 0}, padding); }
    void alignItemsVertically(float padding = 5) { align({0, -1}, padding); }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override { hold(nullptr); }
    /// While enabled, when no item has joined, gone, shown, hidden or moved since.
    bool standsAsAt(Clock::Duration time) const override;

private:
    /// How an item looked to the finger at the last look, and since when.
    struct Sighting {
        Weak<MenuItem> item;
        bool pressable = false;
        Vec2 centre;
        /// Since when it has been as pressable as it is.
        Clock::Duration shownSince{};
        /// When a look last found it moved, if one has.
        std::optional<Clock::Duration> movedAt;
        /// Whether only one look has seen it yet.
        bool firstLook = true;
    };

    static const Sighting* sightingOf(const std::vector<Sighting>& sightings, const MenuItem& item);
    bool canPress(const MenuItem& item) const;
    bool looksAsSeen(const Sighting& seen, const MenuItem& item) const;
    static bool hasMoved(const Sighting& seen, const MenuItem& item);
    /// Once a frame while on stage.
    void watchItems();
    void forget(const MenuItem& item);
    void hold(MenuItem* item);
    void align(Vec2 direction, float padding);

    Weak<MenuItem> m_held;
    std::vector<Sighting> m_sightings, m_lastSightings;
    /// The last look that found any item changed.
    Clock::Duration m_changedAt{};
    bool m_enabled = true;
};

} // namespace engine
