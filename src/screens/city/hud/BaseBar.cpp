/*
 * Folds and unfolds the icons around the switcher. m_shown alone decides where the row, the column
 * and the shelf belong: menu_switcher() flips it and slides them there, while settle() puts them
 * there at once. Both menus are disabled during a slide, and isSliding() reads just that from the
 * row, so each slide has to end in settle(), which enables them again.
 */
#include "screens/city/hud/BaseBar.h"

#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

enum ZOrder { kShelfZ, kRowZ, kColumnZ, kSwitcherZ, kPointerZ };

struct Extent {
    Size sum, largest;
};

Extent extentOf(const Menu& menu) {
    Extent extent;
    for (const auto& icon : menu.children()) {
        const Size size = icon->contentSize();
        extent.sum = {extent.sum.width + size.width, extent.sum.height + size.height};
        extent.largest = {std::max(extent.largest.width, size.width), std::max(extent.largest.height, size.height)};
    }
    return extent;
}

// Runs past the goal and comes back within 0.05 seconds. Without an overshoot the second move
// takes no time.
Action slide(Vec2 goal, Vec2 overshoot) {
    return action::sequence({action::moveTo(BaseBar::kSlideSeconds, goal + overshoot),
                             action::moveTo(overshoot == Vec2() ? 0 : 0.05f, goal)});
}

} // namespace

BaseBar::BaseBar(std::function<void(bool shown)> switched)
    : m_switched(std::move(switched)),
      m_shelf(addChild(ui::anchored(ui::sprite("main_base_function_bg.png"), anchor::kBottomRight), kShelfZ)),
      m_pointerHolder(addChild(make<Node>(), kPointerZ)), m_row(addChild(make<Menu>(TouchPriority::kHud), kRowZ)),
      m_column(addChild(make<Menu>(TouchPriority::kHud), kColumnZ)) {
    const auto switcher = make<HudIcon>("main_base_function_switcher.png", [this] { menu_switcher(); });
    const Vec2 half = switcher->contentSize().centre();
    switcher->setPosition({kDesignSize.width - half.x, half.y + 10});
    addChild(ui::menuOf(switcher, TouchPriority::kHud), kSwitcherZ);
    m_switcher = switcher;
    settle();
}

// The id serves as the order among the children, negated for the column. Ids from Character
// upwards go to the row, lower ones to the column.
void BaseBar::addIcon(FunctionId id, Ptr<HudIcon> icon) {
    // The row runs rightwards in the order of the ids, and the column upwards.
    if (id >= FunctionId::Character) {
        m_row->addChild(std::move(icon), static_cast<int>(id));
        m_row->alignItemsHorizontally(0);
    } else {
        m_column->addChild(std::move(icon), -static_cast<int>(id));
        m_column->alignItemsVertically(0);
    }
    // A new icon changes the extents from which the positions are computed, so the bar is laid out
    // again, which also ends a running slide.
    settle();
}

void BaseBar::ResetBaseFunctionToOriginState() {
    m_shown = false;
    settle();
}

void BaseBar::NotifyGuideOnSwitcher(bool pointedAt) {
    if (!pointedAt)
        m_pointerHolder->removeAllChildren();
    else if (m_pointerHolder->children().empty())
        m_pointerHolder->addChild(GuideMaker::pointerAt(
            {m_switcher->position() - m_switcher->contentSize().centre(), m_switcher->contentSize()},
            GuidePointer::TouchRight));
}

void BaseBar::menu_switcher() {
    // A press in the middle of a slide is dropped before m_shown can flip.
    if (isSliding())
        return;
    m_shown = !m_shown;
    m_row->setEnabled(false);
    m_column->setEnabled(false);
    // The row has to be visible while it slides, also on the way in; settle() hides it once it is
    // folded.
    m_row->setVisible(true);
    showColumnIcons();

    m_switcher->runAction(action::rotateBy(kSlideSeconds, m_shown ? 180 : -180));
    m_shelf->runAction(action::moveTo(0.1f, shelfPosition()));
    m_row->runAction(slide(rowPosition(), {m_shown ? -20 : 0, 0}));
    // The row and the column slide for the same time, 0.25 seconds when unfolding and 0.2 when
    // folding, so the end of the column's slide serves for both.
    m_column->runAction(
        action::sequence({slide(columnPosition(), {0, m_shown ? 10 : 0}), action::call([this] { settle(); })}));
    m_switched(m_shown);
}

void BaseBar::settle() {
    for (Node* part : std::initializer_list<Node*>{m_switcher.get(), m_shelf.get(), m_row.get(), m_column.get()})
        part->stopAllActions();
    // An absolute angle, because a rotateBy stopped halfway would leave the switcher askew.
    m_switcher->setRotation(m_shown ? 180 : 0);
    m_shelf->setPosition(shelfPosition());
    m_row->setPosition(rowPosition());
    m_row->setVisible(m_shown);
    m_row->setEnabled(true);
    m_column->setPosition(columnPosition());
    m_column->setEnabled(true);
    showColumnIcons();
}

// The workshop's icon is the one that stays when the column is folded.
void BaseBar::showColumnIcons() {
    for (const auto& icon : m_column->children())
        icon->setVisible(m_shown || icon->tag() == static_cast<int>(FunctionId::Workshop));
}

Vec2 BaseBar::rowPosition() const {
    const Extent row = extentOf(*m_row);
    const float switcherLeft = m_switcher->position().x - m_switcher->contentSize().width / 2;
    // The row is placed by its centre. With the switcher's left edge at 800 and icons 400 wide in
    // all, it is centred at 600 when unfolded and at 1000 when folded.
    return {switcherLeft + row.sum.width / (m_shown ? -2 : 2), row.largest.height / 2 + 25};
}

Vec2 BaseBar::columnPosition() const {
    const Extent column = extentOf(*m_column);
    const float height = column.sum.height, count = static_cast<float>(m_column->children().size());
    const float folded = m_switcher->position().y + m_switcher->contentSize().height / 2 - height / 6 + 5;
    // Unfolding lifts the column by all but one icon's share of its height: four icons, 400 high
    // together, rise by 300. The test of count avoids a division by zero in an empty column.
    const float lift = m_shown && count > 0 ? height * (count - 1) / count : 0;
    return {kDesignSize.width - column.largest.width / 2, folded + lift};
}

Vec2 BaseBar::shelfPosition() const {
    return {kDesignSize.width, m_shown ? 10 : -30};
}

} // namespace game
