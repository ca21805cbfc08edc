#include "app/config/GlobalOnlineData.h"
#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"
#include "screens/social/DailyAnnouncementLayer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class DailyNotice : public ScreenFixture {
protected:
    SheetHandle m_mainSheet{"texture/package/main.plist"}, m_groundsSheet{"base/texture/base_splice_bg.plist"};
};

void collectEnds(const Node& node, std::vector<const Sprite*>& ends) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->frame().name == "main_scroll_border.png")
        ends.push_back(sprite);
    for (const auto& child : node.children())
        collectEnds(*child, ends);
}

// The board, 140 by 80 points smaller than the screen, hangs from a roller on its top edge.
TEST_F(DailyNotice, TheScrollsEndsHangFromTheRollersMiddleAtTheBoardsEdges) {
    const DailyAnnouncement news{
        .changeLogTitle = "New", .changeLogLines = {"Boats"}, .title = "Hello", .contents = "Hi"};
    const auto board = scene().addChild(make<DailyAnnouncementLayer>(news));
    step();
    std::vector<const Sprite*> ends;
    collectEnds(*board, ends);
    ASSERT_EQ(ends.size(), 2u);
    constexpr float kTop = (480 + 400) / 2.f;
    EXPECT_EQ(ends[0]->anchorPoint(), Vec2(0.3f, 1));
    EXPECT_EQ(ends[0]->position(), Vec2(70, kTop));
    EXPECT_EQ(ends[1]->anchorPoint(), Vec2(0.7f, 1));
    EXPECT_EQ(ends[1]->position(), Vec2(730, kTop));
}

} // namespace
} // namespace game
