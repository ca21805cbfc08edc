/*
 * Builds a board of news over the middle of the screen and lets the player drag its text. The
 * constructor lays the fixed art first and then the text, as a column in one node under a clip.
 * The column's measured height becomes that node's size, from which a drag works out how far the
 * text may travel.
 */
#include "screens/social/DailyAnnouncementLayer.h"

#include "app/config/GlobalOnlineData.h"
#include "ui/widgets/ClipNode.h"

namespace game {

namespace {
constexpr Rect kBoard = Rect::centredOn(kDesignSize.centre(), {660, 400});
constexpr Rect kPaper = Rect::centredOn(kDesignSize.centre(), {610, 350});
constexpr float kMargin = 10, kTextWidth = kPaper.width - 2 * kMargin;
enum ZOrder { kBoardZ = -100, kRollerZ = -10, kRollerEndZ = -9, kHeadingZ = 1, kContentZ = 3 };
} // namespace

DailyAnnouncementLayer::DailyAnnouncementLayer(const DailyAnnouncement& news) : Panel(-51, -52) {
    buildBoard();
    buildContent(news);
    addCloseButton({kBoard.right(), kBoard.top()})->setAnchorPoint(anchor::kRight);
}

// The roller and its ends lie behind the paper, and the board behind them all.
void DailyAnnouncementLayer::buildBoard() {
    place(ui::background(19, kBoard.size()), kBoard.centre(), kBoardZ);
    place(ui::background(14, kPaper.size()), kPaper.centre());
    place(ui::anchored(ui::sprite("texture/background/background_character.jpg"), anchor::kRight),
          {kPaper.right() - 2, kPaper.centre().y});

    const Vec2 head(kBoard.centre().x, kBoard.top());
    const auto roller = place(ui::sprite("main_scroll_center.png"), head, kRollerZ);
    ui::stretchToWidth(*roller, kBoard.width);
    place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.3, 1}), {kBoard.x, head.y}, kRollerEndZ);
    place(ui::anchored(ui::sprite("main_scroll_border.png"), {0.7, 1}), {kBoard.right(), head.y}, kRollerEndZ)
        ->setFlippedX(true);
    place(ui::sprite("texture/other/announcement_text.png"), head, kHeadingZ);
}

void DailyAnnouncementLayer::buildContent(const DailyAnnouncement& news) {
    m_content = place(make<ClipNode>(kPaper.size(), anchor::kTop), {kBoard.centre().x, kBoard.top()}, kContentZ)
                    ->addChild(make<Node>());
    float y = 0;
    // y is the foot of the column so far, and falls from 0 as parts are added. The corner also
    // picks the side: with kTextWidth 590, kTop gives x 0, the column's middle, and kTopLeft gives
    // -295, its left edge.
    const auto stack = [&](float gap, Ptr<Node> part, Vec2 corner = anchor::kTop) {
        y -= gap;
        m_content->place(ui::anchored(part, corner), {(corner.x - 0.5f) * kTextWidth, y});
        y -= part->contentSize().height;
    };
    TextStyle body{.fontSize = 18, .color = ui::kInk, .wrapWidth = static_cast<int>(kTextWidth), .lineGap = 3};

    stack(kMargin, ui::label(news.changeLogTitle, 20, ui::kInk));
    // The first line is known by its address, so an equal text further down still gets the gap of
    // 3.
    for (const std::string& line : news.changeLogLines)
        stack(&line == &news.changeLogLines.front() ? kMargin : 3, TextViewFT::create(line, body), anchor::kTopLeft);
    const auto divider = make<ColorLayer>(withOpacity(kBlack, 255), Size(kTextWidth, 2));
    // A colour layer ignores its anchor by default, and stack needs the anchor to centre the
    // divider.
    divider->setAnchorIgnored(false);
    stack(kMargin, divider);
    stack(kMargin, ui::label(news.title, 20, ui::kInk));
    body.indentation = 2;
    stack(kMargin, TextViewFT::create(news.contents, body));
    m_content->setContentSize({kTextWidth, -y});
}

void DailyAnnouncementLayer::onTouchMoved(const Touch& touch) {
    // A text of 500 against the paper's 350 may rise by 150. A shorter one gets 0, which pins it
    // and keeps clamp's upper bound from falling below its lower one.
    const float highest = std::max(0.f, m_content->contentSize().height - kPaper.height);
    m_content->setY(std::clamp(m_content->position().y + touch.delta().y, 0.f, highest));
}

} // namespace game
