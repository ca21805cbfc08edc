// The base of a modal screen or window: it swallows touches and has one menu for its buttons.
#pragma once

#include "ui/Builders.h"

namespace game::ui {

class Panel : public Layer {
public:
    Panel(int touchPriority, int menuPriority);

protected:
    /// Drawn above children of z 0, unless its z is changed.
    Menu& menu() const { return *m_menu; }

    Ptr<MenuItem> addButton(Ptr<MenuItem> item, Vec2 position) { return m_menu->place(std::move(item), position); }
    Ptr<MenuItem> addButton(std::string_view words, Vec2 position, MenuItem::Callback callback);
    Ptr<MenuItem> addCloseButton(Vec2 position);

    /// What the close button does: removes the panel, unless overridden.
    virtual void close() { removeFromParent(); }

private:
    Ptr<Menu> m_menu;
};

/// A scene that holds the one screen.
Ptr<Scene> sceneOf(Ptr<Node> screen, int sceneTag, int screenTag = kNoTag);

} // namespace game::ui
