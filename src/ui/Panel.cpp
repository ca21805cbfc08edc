/*
 * Builds a modal layer whose buttons share one menu, and wraps a finished screen in a scene.
 */
#include "ui/Panel.h"

namespace game::ui {

Panel::Panel(int touchPriority, int menuPriority) : m_menu(addChild(make<Menu>(menuPriority), 1)) {
    // Lower numbers are asked first, so menuPriority must be below touchPriority for the buttons
    // to answer.
    takeTouches(touchPriority, Claims::Every);
}

Ptr<MenuItem> Panel::addButton(std::string_view words, Vec2 position, MenuItem::Callback callback) {
    return addButton(standardButton(words, std::move(callback)), position);
}

Ptr<MenuItem> Panel::addCloseButton(Vec2 position) {
    return addButton(closeButton([this] { close(); }), position);
}

Ptr<Scene> sceneOf(Ptr<Node> screen, int sceneTag, int screenTag) {
    auto scene = make<Scene>(sceneTag);
    scene->addChild(std::move(screen), 0, screenTag);
    return scene;
}

} // namespace game::ui
