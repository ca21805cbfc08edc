/*
 * Builds the boss display on its own and checks where the hit-point bar lies and what the back
 * button does to its menu. Pictures and the button are found by frame name, and positions are
 * compared with the frame's box.
 */
#include "screens/activities/boss/BossHud.h"

#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"

namespace game {
namespace {

struct BossHudLayout : ScreenFixture {
    SheetHandle mainSheet{"texture/package/main.plist"};
};

// The hit-point bar hangs under the frame, wherever the frame's own picture ends.
TEST_F(BossHudLayout, TheHitPointBarHangsUnderTheFrame) {
    const auto hud = make<BossHud>();
    const Node* frame = pictureShowing(*hud, "ui_shijieboss_yuanjiaojuqing.png");
    const Node* track = pictureShowing(*hud, "ui_shijieboss_xuetiaodi.png");
    const Node* bar = pictureShowing(*hud, "ui_shijieboss_xuetiao.png");
    ASSERT_TRUE(frame && track && bar);
    const Rect box = frame->boundingBox();
    EXPECT_EQ(box.x, 230);
    // The frame's upper edge lies 35 below the top of the design area.
    EXPECT_EQ(box.top(), kDesignSize.height - 35);
    for (const Node* part : {track, bar}) {
        EXPECT_EQ(part->boundingBox().x, box.x + 30);
        // The top of both bar pictures meets the frame's lower edge, since y is the bottom of a
        // box.
        EXPECT_EQ(part->boundingBox().top(), box.y);
    }
}

TEST_F(BossHudLayout, LeavingTheCityTakesTheBossButtonsAway) {
    const auto hud = make<BossHud>();
    // The search returns a const item, but activate changes it.
    auto* back = const_cast<MenuItem*>(buttonShowing(*hud, "main_back_0.png"));
    ASSERT_TRUE(back);
    const auto* menu = dynamic_cast<const Menu*>(back->parent());
    ASSERT_TRUE(menu);
    // Without this check a menu that was never enabled would pass the test.
    EXPECT_TRUE(menu->isEnabled());
    back->activate();
    EXPECT_FALSE(menu->isEnabled());
}

} // namespace
} // namespace game
