/*
 * Shows the VIP privileges as a sideways table with one cell a level, and handles the touches
 * itself. The first clear direction of a drag settles what it does until the finger lifts:
 * sideways moves the table and may turn the page, up or down moves the text of the current page.
 * Both end in an animation to a resting place. A page set from outside or reached by a sideways
 * swipe is reported through the callback given at construction.
 */
#include "screens/shop/vip/VIPDirections.h"

#include "app/text/TextResource.h"
#include "data/player/GamePlayNetController.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"

namespace game {
namespace {

constexpr int kTextTag = 535, kFontSize = 20;
// These times are for the moves after the finger lifts; during a sideways drag the table uses
// ScrollView's own time.
constexpr float kSlideSeconds = 0.2f, kSettleSeconds = 0.3f, kMargin = 8;

} // namespace

VIPDirections::VIPDirections(Size size, std::function<void(int page)> pageChanged)
    : m_size(size), m_pageChanged(std::move(pageChanged)) {
    TableView::Source source{
        .cellSize = size,
        .count = [] { return kPages; },
        .cellAt = [this](TableView& table, int index) { return cellAt(table, index); },
    };
    m_table = place(make<TableView>(size, ScrollView::Flow::LeftToRight, std::move(source)),
                    Vec2(-size.width / 2, -size.height / 2 + kRaise));
    // The table's own scrolling is off, so that this node alone decides between turning the page
    // and moving the text.
    m_table->setTouchEnabled(false);
    takeTouches(TouchPriority::kVipPrivileges, Claims::Own);
}

void VIPDirections::onEnter() {
    m_table->reload();
}

Ptr<Node> VIPDirections::loadVIPDoc(int level, float width) {
    auto doc = make<Node>();
    const TextResource& texts = TextResource::getInstance();
    float height = 0, widest = 0;
    for (int line = 1;; ++line) {
        const std::string* words = texts.findTextInVip(TextKey(format("VIP_Level%d_Direction%d", level, line)));
        if (!words)
            break;
        const auto label = ui::anchored(ui::paragraph(*words, kFontSize, ui::kInk, width), anchor::kTopLeft);
        doc->place(label, {0, -height});
        height += label->contentSize().height;
        widest = std::max(widest, label->contentSize().width);
    }
    doc->setContentSize({widest, height});
    return doc;
}

Ptr<TableCell> VIPDirections::cellAt(TableView& table, int index) const {
    playerState().idle.noteInput();
    auto cell = table.emptyCell();
    // The block's top starts a margin below the cell's top, at the same height on each page. The
    // tag is how pageText finds it.
    cell->place(loadVIPDoc(index + 1, m_size.width - 2 * kMargin), {kMargin, m_size.height - kMargin}, 0, kTextTag);
    return cell;
}

Node* VIPDirections::pageText() const {
    const TableCell* cell = m_table->cellAt(m_page);
    return cell ? cell->childByTag(kTextTag) : nullptr;
}

Rect VIPDirections::touchArea() const {
    // Touches come in world coordinates, so the node's position is converted through its parent.
    // The raise matches the one the table was placed with.
    const Vec2 centre = parent() ? parent()->toWorld(position()) : position();
    return {centre.x - m_size.width / 2, centre.y - m_size.height / 2 + kRaise, m_size.width, m_size.height};
}

void VIPDirections::setDisplayPage(int page) {
    // Out-of-range pages are pulled in, so 15 becomes 11 and -1 becomes 0. The offset is negative
    // because the content moves left: page 2 at a width of 400 lies at -800.
    m_page = std::clamp(page, 0, kPages - 1);
    m_table->setContentOffset({-m_page * m_size.width, 0});
    announcePage();
}

void VIPDirections::announcePage() const {
    // Calling an empty std::function would throw.
    if (m_pageChanged)
        m_pageChanged(m_page);
}

int VIPDirections::pageAfterSwipe(int page, float distance) {
    // A swipe turns one page at most, however long it is. From page 3, 60 leads to page 2 and -60
    // to page 4; exactly 50 stays, and so does a swipe past either end.
    if (distance > kSwipe && page > 0)
        return page - 1;
    if (distance < -kSwipe && page < kPages - 1)
        return page + 1;
    return page;
}

float VIPDirections::restingY(float y, float startY, float blockHeight) {
    // With a start of 142 and a block 300 high, 350 settles at 300, where the block's end meets
    // the view's lower edge, and 100 goes back to 142. A block of 90 has no room to move and
    // returns to 142.
    return std::clamp(y, startY, std::max(startY, blockHeight));
}

bool VIPDirections::onTouchBegan(const Touch& touch) {
    playerState().idle.noteInput();
    if (!isShown() || !touchArea().contains(touch.location))
        return false;
    m_startOffset = m_table->contentOffset();
    // m_startTouch stays put and measures a whole swipe, while m_reference moves along during a
    // vertical drag.
    m_startTouch = m_reference = touch.location;
    return true;
}

void VIPDirections::onTouchMoved(const Touch& touch) {
    if (!touchArea().contains(touch.location))
        return;
    const Vec2 distance = touch.location - m_reference;
    // A tie, such as no movement at all, leaves the gesture open until a later move decides it.
    if (m_gesture == Gesture::Undecided && std::abs(distance.x) != std::abs(distance.y))
        m_gesture = std::abs(distance.x) > std::abs(distance.y) ? Gesture::Horizontal : Gesture::Vertical;
    if (m_gesture == Gesture::Horizontal) {
        // Eased, so that the page trails the finger a little.
        m_table->setContentOffset({m_startOffset.x + touch.location.x - m_startTouch.x, 0}, ScrollView::kSlideSeconds);
    } else if (m_gesture == Gesture::Vertical) {
        if (Node* text = pageText()) {
            // Taken at the first vertical drag and then kept, since a later drag may begin with
            // the text already moved up. It serves all pages, as their texts start at the same
            // height.
            if (!m_restingY)
                m_restingY = text->position().y;
            text->setY(text->position().y + distance.y);
        }
        m_reference = touch.location;
    }
}

void VIPDirections::onTouchEnded(const Touch& touch) {
    if (m_gesture == Gesture::Horizontal) {
        updatePagesByHorizon(touch.location);
    } else if (Node* text = pageText(); m_gesture == Gesture::Vertical && text && m_restingY) {
        const float y = restingY(text->position().y, *m_restingY, text->contentSize().height);
        text->runAction(action::moveTo(kSettleSeconds, {text->position().x, y}));
    }
    m_gesture = Gesture::Undecided;
}

void VIPDirections::updatePagesByHorizon(Vec2 point) {
    // Measured from where the touch began. A swipe too short to turn the page still slides the
    // table back into place and reports the same page again.
    m_page = pageAfterSwipe(m_page, point.x - m_startTouch.x);
    m_table->setContentOffset({-m_page * m_size.width, 0}, kSlideSeconds);
    announcePage();
}

} // namespace game
