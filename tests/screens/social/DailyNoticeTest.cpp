/*
 * Opens the daily announcement board with fixed news and checks where its scroll, paper and
 * heading stand and which lies over which. The board offers the tests no getters for these parts,
 * so recursive searches pick them out of the node tree by type, frame name or text. The found
 * sprites come in tree order, and the checks by index rely on it.
 */
#include "app/config/GlobalOnlineData.h"
#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"
#include "screens/social/DailyAnnouncementLayer.h"
#include "ui/text/TextViewFT.h"
#include "ui/widgets/ClipNode.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

class DailyNotice : public ScreenFixture {
protected:
    // The news is built here so that the tests know its words: "New" is the title that a later
    // search looks for.
    Ptr<DailyAnnouncementLayer> openBoard() {
        const DailyAnnouncement news{
            .changeLogTitle = "New", .changeLogLines = {"Boats"}, .title = "Hello", .contents = "Hi"};
        const auto board = scene().addChild(make<DailyAnnouncementLayer>(news));
        step();
        return board;
    }

    SheetHandle m_mainSheet{"texture/package/main.plist"}, m_groundsSheet{"base/texture/base_splice_bg.plist"};
};

// The board is 480 - 80 = 400 high and centred on a screen of 480, so its top is at 440.
constexpr float kBoardTop = (480 + 400) / 2.f;

// Visits a node before its children and appends to the list without clearing it, so several
// searches can fill one list in a known order.
void collectSprites(const Node& node, std::string_view frame, std::vector<const Sprite*>& found) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame().name == frame)
        found.push_back(sprite);
    for (const auto& child : node.children())
        collectSprites(*child, frame, found);
}

void collectEnds(const Node& node, std::vector<const Sprite*>& ends) {
    collectSprites(node, "main_scroll_border.png", ends);
}

// Gives the first match in the same parent-first order, or null when nothing in the tree fits.
template <class T>
const T* findFirst(const Node& node, const std::function<bool(const T&)>& wanted) {
    if (const auto* found = dynamic_cast<const T*>(&node); found && wanted(*found))
        return found;
    for (const auto& child : node.children())
        if (const T* found = findFirst(*child, wanted))
            return found;
    return nullptr;
}

// The board, 140 by 80 points smaller than the screen, hangs from a roller on its top edge.
TEST_F(DailyNotice, TheScrollsEndsHangFromTheRollersMiddleAtTheBoardsEdges) {
    const auto board = openBoard();
    std::vector<const Sprite*> ends;
    collectEnds(*board, ends);
    ASSERT_EQ(ends.size(), 2u);
    // The anchors 0.3 and 0.7 mirror each other, as do the positions: 70 is half of the 140 that
    // the board is narrower, and 730 is 800 - 70.
    EXPECT_EQ(ends[0]->anchorPoint(), Vec2(0.3f, 1));
    EXPECT_EQ(ends[0]->position(), Vec2(70, kBoardTop));
    EXPECT_EQ(ends[1]->anchorPoint(), Vec2(0.7f, 1));
    EXPECT_EQ(ends[1]->position(), Vec2(730, kBoardTop));
}

// The roller and its ends lie behind the paper; the news hangs from the board's top edge, over the heading.
TEST_F(DailyNotice, TheNewsHangsFromTheBoardsTopOverTheRollerAndHeading) {
    const auto board = openBoard();

    std::vector<const Sprite*> behindPaper;
    collectSprites(*board, "main_scroll_center.png", behindPaper);
    // Collected after the roller, so index 0 is the roller and 1 and 2 are its ends, which lie one
    // step above it.
    collectEnds(*board, behindPaper);
    ASSERT_EQ(behindPaper.size(), 3u);
    EXPECT_EQ(behindPaper[0]->zOrder(), -10);
    EXPECT_EQ(behindPaper[1]->zOrder(), -9);
    EXPECT_EQ(behindPaper[2]->zOrder(), -9);

    std::vector<const Sprite*> heading;
    collectSprites(*board, "texture/other/announcement_text.png", heading);
    ASSERT_EQ(heading.size(), 1u);
    const auto* clip = findFirst<ClipNode>(*board, [](const ClipNode&) { return true; });
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->zOrder(), heading[0]->zOrder());
    EXPECT_EQ(clip->GetClipSize(), Size(610, 350));
    // Adds the offset of the clip's top middle to its origin in the world, which gives a point
    // that can be compared with the board's edge.
    EXPECT_EQ(clip->toWorld({}) + clip->GetAnchorPosition({0.5f, 1}), Vec2(400, kBoardTop));

    const auto* title = findFirst<TextViewFT>(*board, [](const TextViewFT& label) { return label.GetText() == "New"; });
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->GetRenderSprite());
    EXPECT_FLOAT_EQ(title->GetRenderSprite()->worldBox().top(), kBoardTop - 10);
}

} // namespace
} // namespace game
