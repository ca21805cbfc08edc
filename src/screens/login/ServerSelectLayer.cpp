/*
 * Shows the game servers as a scrolling list in a clipped window, in sections that are stacked
 * downwards by a running depth. The touch methods tell a drag from a tap: a drag moves the content
 * and springs back at the ends, a tap on an entry picks its server. Each entry carries its
 * server's id as its tag, and that id is what the choice stores, hands to the network side and
 * reports to the listener.
 */
#include "screens/login/ServerSelectLayer.h"

#include "app/config/NetConfig.h"
#include "app/settings/SafeAccountInfor.h"
#include "features/login/GameNetCommController.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/ClipNode.h"

namespace game {
namespace {

/// The list is drawn over the whole frame, title bar and all.
enum ZOrder { kFrameZ = -1, kListZ };

constexpr Rect kListArea = Rect::centredOn(kDesignSize.centre(), {590, 360});
constexpr Rect kFrame = Rect::centredOn(kDesignSize.centre(), {640, 410});
// Left edges of the two columns, measured from the middle of the list.
constexpr float kLeftColumn = -280, kRightColumn = 30, kNameInset = 40;
constexpr float kHeaderHeight = 40, kRowHeight = 60;
/// Where the content rests with its first row at the top.
constexpr float kLowestY = kListArea.height / 2;
constexpr float kTapSlack = 6, kSpringSeconds = 0.2f;

// How far the finger is above the point where it touched down; negative when it is below.
float draggedBy(const Touch& touch) {
    return touch.location.y - touch.start.y;
}

} // namespace

ServerSelectLayer::ServerSelectLayer(int touchPriority, ServerSelectListener listener)
    : Panel(touchPriority, touchPriority - 1), m_listener(std::move(listener)) {
    initUIBase();
    initServerSelect();
}

void ServerSelectLayer::initUIBase() {
    const Vec2 top{kFrame.centre().x, kFrame.top()};
    place(ui::background(19, kFrame.size()), kFrame.centre(), kFrameZ);
    const auto beam = place(ui::anchored(ui::sprite("main_scroll_center.png"), anchor::kTop), top, kFrameZ);
    ui::stretchToWidth(*beam, kFrame.width);
    place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.3, 1}), {kFrame.x, top.y}, kFrameZ);
    place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.7, 1}), {kFrame.right(), top.y}, kFrameZ)
        ->setFlippedX(true);
    place(ui::sprite("base/texture/base_background_1.png"), kFrame.centre(), kFrameZ);
    place(ui::sprite("base_text_server_select.png"), top, kFrameZ);
    addCloseButton({kFrame.right(), kFrame.top()});
}

void ServerSelectLayer::initServerSelect() {
    // The list area is 360 high, so the content's origin rests 180 above the middle, at the
    // window's top edge. All rows hang below it at negative y.
    m_content = place(make<ClipNode>(kListArea.size()), kListArea.centre(), kListZ)->place(make<Node>(), {0, kLowestY});
    addRecent();

    std::vector<const ServerConfig*> all, recommended;
    for (const ServerConfig& server : NetConfig::getInstance().servers()) {
        // Inserting at the front turns the configured order round, so the last server comes first.
        // The pointers refer to the configuration's own entries and are not kept after this
        // method.
        all.insert(all.begin(), &server);
        if (server.state == ServerConfig::kRecommended)
            recommended.insert(recommended.begin(), &server);
    }
    if (!recommended.empty())
        addListed("base_text_server_recommend.png", recommended);
    addListed("base_text_server_all.png", all);
}

void ServerSelectLayer::addRecent() {
    const float y = addSection("base_text_server_recent.png", 1);
    // A stored id that the configuration does not know gives null, and a line of text takes the
    // entry's place.
    if (const ServerConfig* server = NetConfig::getInstance().getServerConfig(SafeAccountInfor::getServerId())) {
        addEntry(*server, kLeftColumn, y, ui::kCream);
        return;
    }
    const auto none = ui::label(text("BTxt_ServerRecentEmpty"_key, "ServerRecentEmpty"), 20, ui::kCream);
    m_content->place(ui::anchored(none, anchor::kLeft), {kLeftColumn + kNameInset, y});
}

void ServerSelectLayer::addListed(std::string_view header, const std::vector<const ServerConfig*>& servers) {
    int remaining = static_cast<int>(servers.size());
    // Rounded up, so five servers get three rows.
    float y = addSection(header, (remaining + 1) / 2);
    // Five servers run like this: the first goes left and has its row to itself, the second goes
    // right and the third left in the second row, and the last two share the third row in the same
    // way. With an even number each row is filled from left to right.
    bool onTheLeft = true;
    for (const ServerConfig* server : servers) {
        const Node& entry = addEntry(*server, onTheLeft ? kLeftColumn : kRightColumn, y, kWhite);
        if (const auto badge = ImageResource::createSpriteForServerState(server->state))
            m_content->place(ui::anchored(badge, {0.3, 0.5}), {entry.boundingBox().right(), y});
        onTheLeft = !onTheLeft;
        // Counted from the end, so that with an odd number it is the first row that holds one.
        if (remaining-- % 2 == 1)
            y -= kRowHeight;
    }
}

// The first section, with one row, has its header centred at -20 and its backdrop from -40 to
// -100. It returns -70 as the row's centre and leaves the depth at 100, where the next header
// begins. The sections must therefore be added from top to bottom.
float ServerSelectLayer::addSection(std::string_view header, int rows) {
    m_content->place(ui::anchored(ui::sprite(header), anchor::kLeft), {kLeftColumn, -m_depth - kHeaderHeight / 2});
    const float top = -m_depth - kHeaderHeight, height = static_cast<float>(rows) * kRowHeight;
    if (rows > 0)
        m_content->place(ui::nineSlice("base_bg_small_0.png", {10, 8}, {587, height}), {0, top - height / 2});
    m_depth += kHeaderHeight + height;
    return top - kRowHeight / 2;
}

Node& ServerSelectLayer::addEntry(const ServerConfig& server, float left, float y, Color color) {
    Ptr<Node> entry = ImageResource::createServerSelectItemBG();
    if (!entry)
        entry = make<Node>();
    m_entries.push_back(m_content->place(entry, {left + entry->contentSize().width / 2, y}, 0, server.id));
    // The name is a sibling of the background, not its child, so it is placed in the content's
    // coordinates and z 1 keeps it on top.
    m_content->place(ui::anchored(ui::label(server.name, 20, color), anchor::kLeft), {left + kNameInset, y}, 1);
    return *entry;
}

// Entries that are scrolled out of the window still have a place in the world, so one whose centre
// lies outside the list area is passed over.
Node* ServerSelectLayer::GetSelectorByTouch(const Touch& touch) const {
    for (const auto& entry : m_entries)
        if (kListArea.contains(entry->worldBox().centre()) && entry->containsWorldPoint(touch.location))
            return entry.get();
    return nullptr;
}

bool ServerSelectLayer::isTapOnPressedEntry(const Touch& touch) const {
    return m_pressed && std::abs(draggedBy(touch)) <= kTapSlack && m_pressed->containsWorldPoint(touch.location);
}

bool ServerSelectLayer::onTouchBegan(const Touch& touch) {
    // A spring that is still running would fight the finger, so it ends before the starting height
    // is read.
    m_content->stopAllActions();
    m_contentStartY = m_content->position().y;
    m_pressed = GetSelectorByTouch(touch);
    if (m_pressed)
        m_pressed->setColor(ui::kPressed);
    return true;
}

void ServerSelectLayer::onTouchMoved(const Touch& touch) {
    if (!kListArea.contains(touch.location))
        return;
    // Worked out from the start of the touch and not from the last move, so a finger that returns
    // brings the content back exactly.
    m_content->setY(m_contentStartY + draggedBy(touch));
    if (m_pressed && !isTapOnPressedEntry(touch))
        m_pressed->setColor(kWhite);
}

void ServerSelectLayer::onTouchEnded(const Touch& touch) {
    // A tap leads to closing the dialog, so neither the colour nor the position is restored.
    if (isTapOnPressedEntry(touch))
        return ServerSelect(m_pressed->tag());
    letGo();
}

void ServerSelectLayer::letGo() {
    if (Node* pressed = std::exchange(m_pressed, nullptr))
        pressed->setColor(kWhite);
    // A list 500 deep in the window of 360 may rest between 180 and 320. One that fits has both
    // limits at 180 and springs back to the top.
    const float highest = kLowestY + std::max(0.f, m_depth - kListArea.height);
    m_content->runAction(action::moveTo(kSpringSeconds, {0, std::clamp(m_content->position().y, kLowestY, highest)}));
}

void ServerSelectLayer::ServerSelect(int serverId) {
    SafeAccountInfor::setServerId(serverId);
    accountFlow().setNetWorkGlobleClientConfig(serverId);
    m_listener(serverId);
    close();
}

} // namespace game
