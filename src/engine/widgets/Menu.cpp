/*
 * Items show one of up to three pictures, and the menu decides which item a finger holds and
 * whether a release fires it. Once a frame watchItems() records how each item looks, and a press
 * is taken only if hasStood() agrees. The touch handlers then go through hold(), which keeps at
 * most one item held, and onTouchEnded() calls activate(). Enabling an item or the menu again
 * drops the records, so that standing begins anew with the next look.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>

namespace engine {

namespace {

class LabelItem : public MenuItem {
public:
    LabelItem(Ptr<Node> label, Callback callback) : MenuItem(std::move(label), nullptr, std::move(callback)) {}

    void setSelected(bool selected) override {
        constexpr float kZoom = 1.2f;
        // The resting scale is saved only on a real change, and before the base class updates the
        // held flag. A repeated select would otherwise save the zoomed scale: 1 grows to 1.2, and
        // then to 1.44.
        if (selected != isSelected())
            setScale(selected ? (m_restingScale = scale()) * kZoom : m_restingScale);
        MenuItem::setSelected(selected);
    }

private:
    Vec2 m_restingScale;
};

Vec2 centreOf(const MenuItem& item) {
    return item.toWorld(item.contentSize().centre());
}

} // namespace

MenuItem::MenuItem(Ptr<Node> normal, Ptr<Node> selected, Callback callback) : m_callback(std::move(callback)) {
    Node::setAnchorPoint(anchor::kCentre);
    setNormalPicture(std::move(normal));
    setSelectedPicture(std::move(selected));
}

Ptr<MenuItem> MenuItem::withLabel(Ptr<Node> label, Callback callback) {
    return make<LabelItem>(std::move(label), std::move(callback));
}

void MenuItem::setNormalPicture(Ptr<Node> picture) {
    Node::setContentSize(picture ? picture->contentSize() : Size());
    setPicture(m_normal, std::move(picture));
}

void MenuItem::setPicture(Ptr<Node>& slot, Ptr<Node> picture, Vec2 anchor) {
    if (slot)
        slot->removeFromParent();
    if (picture)
        picture->setAnchorPoint(anchor);
    // Behind a caption or a badge, even one that was added before.
    slot = addChild(std::move(picture), -1);
    showPicture();
}

// Being held counts before being disabled, so a disabled item that is shown held uses its selected
// picture.
void MenuItem::showPicture() {
    const Ptr<Node>& wanted = m_held ? m_selected : m_enabled ? m_normal : m_disabled;
    const Ptr<Node>& shown = wanted ? wanted : m_normal;
    for (const auto& picture : {m_normal, m_selected, m_disabled})
        if (picture)
            picture->setVisible(picture == shown);
}

void MenuItem::setEnabled(bool enabled) {
    // Only the step from disabled to enabled forgets the sighting; a repeated call leaves the
    // item's standing alone.
    if (enabled && !m_enabled)
        if (auto* menu = dynamic_cast<Menu*>(parent()))
            menu->forget(*this);
    m_enabled = enabled;
    showPicture();
}

void MenuItem::setSelected(bool selected) {
    m_held = selected;
    showPicture();
}

void MenuItem::activate() {
    // Keeps the item alive while its callback runs, since the callback may remove it from the
    // menu.
    const Ptr<MenuItem> self = this;
    // A copy, because a callback may replace itself.
    if (const Callback callback = m_callback; callback && m_enabled)
        callback(*this);
}

void MenuItem::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& picture : {m_normal, m_selected, m_disabled})
        if (picture)
            picture->setOpacity(opacity);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (const auto& picture : {m_normal, m_selected, m_disabled})
        if (picture)
            picture->setColor(color);
}

MenuToggle::MenuToggle(std::vector<Ptr<MenuItem>> states, Callback callback)
    : MenuItem(nullptr, nullptr, std::move(callback)), m_states(std::move(states)) {
    // An empty list throws here, so the later uses of m_states[m_index] have a state to find.
    setNormalPicture(m_states.at(0));
}

void MenuToggle::setSelectedIndex(int index) {
    if (index == m_index || index < 0 || index >= std::ssize(m_states))
        return;
    // The outgoing state is released first, or it would still look held when its turn comes again.
    // m_states goes on owning it after it leaves the picture slot.
    m_states[m_index]->setSelected(false);
    m_index = index;
    setNormalPicture(m_states[index]);
}

void MenuToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    m_states[m_index]->setSelected(selected);
}

// Wraps round: with three states, index 2 becomes 3 % 3 = 0. The base class checks for being
// enabled only around the callback, so the step needs its own check.
void MenuToggle::activate() {
    if (isEnabled())
        setSelectedIndex((m_index + 1) % static_cast<int>(m_states.size()));
    MenuItem::activate();
}

Menu::Menu(int touchPriority) {
    takeTouches(touchPriority, Claims::Own);
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    hold(item && hasStood(*item, touch.secondTap) ? item : nullptr);
    // A press that an item refuses for now is still claimed, so that nothing beneath it takes the press instead.
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    hold(item && hasStood(*item, touch.secondTap) ? item : nullptr);
}

void Menu::onTouchEnded(const Touch& touch) {
    const Ptr<MenuItem> item = m_held.lock();
    // The item that took the press may have moved a little under the finger, and still fires.
    const bool inside = item && item == itemAt(touch.location);
    // Released after the hit test, which thus sees the item as it was while held, and before
    // activate(), so that the callback finds nothing held.
    hold(nullptr);
    if (!inside)
        return;
    post(kPlayerInput);
    item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    hold(nullptr);
}

void Menu::onEnter() {
    // Whatever was seen before the menu left may have changed meanwhile.
    m_sightings.clear();
    watchItems();
    schedule("watchItems", 0, [this] { watchItems(); });
}

void Menu::setEnabled(bool enabled) {
    // Given back after a quick reply, as within one frame, the buttons are as new to the finger as any.
    if (enabled && !m_enabled)
        m_sightings.clear();
    m_enabled = enabled;
}

// Null when there is no sighting. The pointer leads into the vector and lasts only until that
// vector changes.
const Menu::Sighting* Menu::sightingOf(const std::vector<Sighting>& sightings, const MenuItem& item) {
    const auto found = std::ranges::find(sightings, &item, [](const Sighting& seen) { return seen.item.get(); });
    return found == sightings.end() ? nullptr : &*found;
}

void Menu::forget(const MenuItem& item) {
    std::erase_if(m_sightings, [&](const Sighting& seen) { return seen.item.get() == &item; });
}

bool Menu::canPress(const MenuItem& item) const {
    return m_enabled && isShown() && item.isVisible() && item.isEnabled();
}

bool Menu::hasMoved(const Sighting& seen, const MenuItem& item) {
    return (seen.centre - centreOf(item)).length() > kStillness;
}

bool Menu::looksAsSeen(const Sighting& seen, const MenuItem& item) const {
    return seen.pressable == canPress(item) && !hasMoved(seen, item);
}

void Menu::watchItems() {
    const Clock::Duration now = Clock::now();
    // Two lists that keep their room, so that a still menu allocates nothing from one frame to the next.
    std::swap(m_sightings, m_lastSightings);
    m_sightings.clear();
    bool changed = false;
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item)
            continue;
        // Looked up in the previous list, which this loop leaves alone, so the pointer outlives
        // the growth of m_sightings.
        const Sighting* before = sightingOf(m_lastSightings, *item);
        if (!before) {
            m_sightings.push_back(
                {.item = item, .pressable = canPress(*item), .centre = centreOf(*item), .shownSince = now});
            changed = true;
            continue;
        }
        Sighting& seen = m_sightings.emplace_back(*before);
        seen.firstLook = false;
        // A small drift leaves the stored centre as it was, so slow movement adds up: at 0.4 a
        // frame, the third frame is 1.2 away and counts as moved.
        if (hasMoved(seen, *item)) {
            seen.centre = centreOf(*item);
            seen.movedAt = now;
            changed = true;
        }
        if (seen.pressable != canPress(*item)) {
            seen.pressable = !seen.pressable;
            seen.shownSince = now;
            changed = true;
        }
    }
    // An item that left marks no other sighting as changed; only the sizes tell.
    if (changed || m_sightings.size() != m_lastSightings.size())
        m_changedAt = now;
}

bool Menu::standsAsAt(Clock::Duration time) const {
    if (!m_enabled || m_changedAt > time)
        return false;
    // What changed since the last look, earlier in this frame, is not yet in the sightings.
    size_t items = 0;
    for (const auto& child : children()) {
        const auto* item = dynamic_cast<const MenuItem*>(child.get());
        if (!item)
            continue;
        ++items;
        if (const Sighting* seen = sightingOf(m_sightings, *item); !seen || !looksAsSeen(*seen, *item))
            return false;
    }
    // Catches an item that has left: two children can both match while three sightings remain.
    return items == m_sightings.size();
}

bool Menu::hasStood(const MenuItem& item, bool secondTap) const {
    if (takesPressesAtOnce())
        return true;
    const Clock::Duration now = Clock::now();
    const Sighting* seen = sightingOf(m_sightings, item);
    // What changed since the last look, earlier in this frame, has not even been drawn so.
    if (!seen || seen->firstLook || !looksAsSeen(*seen, item))
        return false;
    if (seen->movedAt && now - *seen->movedAt < kDoubleTapTime)
        return false;
    // A first tap needs no more than the checks above, so an item that appeared two frames ago and
    // kept still takes it, while a second tap waits until the item has been pressable for
    // kDoubleTapTime.
    return !secondTap || now - seen->shownSince >= kDoubleTapTime;
}

// Where items overlap, the earliest child that can be pressed wins.
MenuItem* Menu::itemAt(Vec2 world) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && canPress(*item) && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    if (item == m_held.get())
        return;
    if (m_held)
        m_held->setSelected(false);
    m_held = item;
    if (item)
        item->setSelected(true);
}

// Places centres, so it counts on children anchored there, as menu items are by default. Starting
// from -padding leaves one gap fewer than items: three of width 40 with padding 5 give 130, so the
// row starts at -65 and the centres fall on -45, 0 and 45.
void Menu::align(Vec2 direction, float padding) {
    const auto extent = [&](const Node& item) { return (item.contentSize().at(item.scale()) * direction).length(); };
    float total = -padding;
    for (const auto& item : children())
        total += extent(*item) + padding;
    float next = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (next + extent(*item) / 2));
        next += extent(*item) + padding;
    }
}

} // namespace engine
