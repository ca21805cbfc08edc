/*
 * Keeps the carousel page, the page marker and the mode's content in step for one character at a
 * time. ReloadCharacterList() rebuilds the carousel and the dots, has the mode reload its slot
 * data and then shows position 0. After that a page change comes in through
 * SingleDisplayView_SwitchPage() and goes to CharacterSwitch(), which redraws before it tells the
 * listener. The shared state is m_listIndex, a position in the list; the character slot is another
 * number, which the player state looks up from it.
 */
#include "screens/character/panel/CharacterModeLayer.h"

#include "data/player/GamePlayNetController.h"
#include "ui/Builders.h"
#include "ui/figure/HeroLook.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

// These values serve as draw order and as tags, so the mode's content lies above the frame, the
// carousel and the dots.
enum Child { kBackground, kCarousel, kDots, kMarker, kContent };

constexpr float kDotStep = 15;
constexpr Vec2 kFigureFeet{90, 13};

Ptr<SkeletalFigure> figureOf(int slot) {
    const SCharacterAttrib& shown = playerState().characterAttrib(slot);
    if (slot == kPlayerSlot) {
        const HeroLook* look = HeroLook::of(shown.occupation, shown.sex);
        auto figure = look ? SkeletalFigure::createWithResPath(look->figure) : nullptr;
        return figure ? figure : SkeletalFigure::createWithResPath(HeroLook::standIn().figure);
    }
    auto figure = playerState().getCharacterPet(slot)
                      ? SkeletalFigure::createWithResPath(format("role/city/role_%d_incity", shown.libId))
                      : nullptr;
    return figure ? figure : SkeletalFigure::createWithResPath("role/city/npc_0");
}

} // namespace

CharacterModeLayer::CharacterModeLayer(int touchPriority, Size size, Vec2 carousel, Vec2 dots)
    : m_carouselAt(carousel), m_dotsAt(dots) {
    setContentSize(size);
    takeTouches(touchPriority, Claims::Own);
    m_background = addChild(make<Node>(), kBackground, kBackground);
    m_background->addChild(ui::background(11, size));
    m_dots = place(make<Node>(), relative(dots), kDots, kDots);
    m_marker = addChild(ui::sprite("main_page_on.png"), kMarker, kMarker);
    m_marker->setVisible(false);
    m_content = addChild(make<Node>(), kContent, kContent);
}

int CharacterModeLayer::GetCharacterSlot() const {
    return playerState().getCharacterIndexByArrayIndex(m_listIndex);
}

bool CharacterModeLayer::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

bool CharacterModeLayer::IsTouchMe(const Touch& touch) const {
    return Rect::centredOn(UIUtil::getNodePositionInWorld(*this), contentSize()).contains(touch.location);
}

void CharacterModeLayer::SetTouchEnable_All(bool enabled) {
    SetTouchEnable_CharacterList(enabled);
    SetTouchEnable_ModeContent(enabled);
}

void CharacterModeLayer::SetTouchEnable_CharacterList(bool enabled) {
    if (m_carousel)
        m_carousel->SetEnable(enabled);
}

// The order matters: CharacterSwitch() comes last because it draws from the slot data and looks up
// the dot to mark.
void CharacterModeLayer::ReloadCharacterList() {
    if (m_carousel)
        m_carousel->removeFromParent();
    m_carousel =
        place(make<SingleDisplayView>(
                  touchPriority() - 1,
                  SingleDisplayViewDataSource{[] { return playerState().getCharacterCount(); },
                                              [this](TableView& table, int page) { return figureCell(table, page); }},
                  kPageSize),
              relative(m_carouselAt), kCarousel, kCarousel);
    m_carousel->SetListener(this);
    ReloadSlotData();
    ReloadCharacterPage();
    CharacterSwitch(0);
}

// A position outside the list becomes 0: with three characters, both -1 and 3 show the player.
// m_listIndex is set first because the redraws below read it. The carousel is not turned from
// here.
void CharacterModeLayer::CharacterSwitch(int listIndex) {
    m_listIndex = listIndex >= 0 && listIndex < playerState().getCharacterCount() ? listIndex : 0;
    UpdateCharacterPage();
    UpdateModeContent();
    if (m_listener)
        m_listener->CharacterMode_CharacterSwitch(*this);
}

// For example, {0.5, 0.27} in a panel 500 high gives x 0 and y 135 - 250 = -115.
Vec2 CharacterModeLayer::relative(Vec2 fraction) const {
    return contentSize().at(fraction) - contentSize().centre();
}

bool CharacterModeLayer::onTouchBegan(const Touch& touch) {
    return isShown() && IsTouchMe(touch);
}

// The slot is raised above its siblings so that they do not cover its item while it is dragged;
// ResetSlot() undoes this.
void CharacterModeLayer::ShowSlotDetails(SlotNode& slot, DataNode& item, DataDetailDefine define) {
    slot.SwitchHighLight(true);
    slot.ResetZorderToTopInParent();
    item.SetDataDetailDefine(std::move(define));
    item.ShowDetailInfor();
}

void CharacterModeLayer::DragSlotItem(SlotNode& slot, const Touch& touch) {
    slot.DragDataNodeByTouch(touch);
}

void CharacterModeLayer::ResetSlot(SlotNode& slot) {
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

// The sense is the reverse of the listener's: true here lets the carousel have the touch, which is
// also the answer without a listener.
bool CharacterModeLayer::SingleDisplayView_TouchBegin(SingleDisplayView& view, const Touch& touch) {
    return !m_listener || !m_listener->CharacterMode_CharacterTouchBegin(*this, view, touch);
}

// A page counts from the start of its slide; a slide back to the same page changes nothing.
void CharacterModeLayer::SingleDisplayView_SwitchPage(SingleDisplayView& view) {
    using enum SingleDisplayView::SwitchAction;
    const auto action = view.GetSwitchPageAction();
    if (action == ToPrevious || action == ToNext)
        CharacterSwitch(view.GetPageIndex());
}

Ptr<TableCell> CharacterModeLayer::figureCell(TableView& table, int page) const {
    auto cell = table.emptyCell();
    const int slot = playerState().getCharacterIndexByArrayIndex(page);
    if (slot < 0)
        return cell;
    if (auto figure = figureOf(slot)) {
        figure->start();
        cell->place(figure, kFigureFeet);
    }
    return cell;
}

void CharacterModeLayer::ReloadCharacterPage() {
    m_dots->removeAllChildren();
    const int count = playerState().getCharacterCount();
    // Three dots get x -22.5, -7.5 and 7.5. The tag is the list position, by which
    // UpdateCharacterPage() finds the dot.
    for (int index = 0; index < count; ++index)
        m_dots->place(ui::sprite("main_page_off.png"), {-kDotStep / 2 * count + kDotStep * index, 0}, 0, index);
}

void CharacterModeLayer::UpdateCharacterPage() {
    // Hidden first, so that the marker stays away when the list has no dot for this position.
    m_marker->setVisible(false);
    if (const Node* dot = m_dots->childByTag(m_listIndex)) {
        // The marker is a child of the panel and the dot a child of m_dots, so the two offsets are
        // added.
        m_marker->setPosition(m_dots->position() + dot->position());
        m_marker->setVisible(true);
    }
}

} // namespace game
