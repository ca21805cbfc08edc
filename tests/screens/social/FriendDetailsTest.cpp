/*
 * Tests the panel with another player's details: its page dots, title and close button. The panel
 * opens with just a short friend record, and the details follow as messages that a test feeds in
 * when it wants them, so the state before and after their arrival can both be seen. Dots are found
 * by tag and told apart by frame name.
 */
#include "screens/social/details/FriendDetails.h"

#include "app/files/SheetHandle.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "protocol/community/FriendMessages.h"
#include "screens/ScreenFixture.h"
#include "ui/text/Font.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace protocol;

constexpr int kViewedId = 4242;
constexpr int kDotsTag = 18;

/// Another player's details, opened over the friend list.
class FriendDetailsPanel : public ScreenFixture {
protected:
    FriendDetailsPanel() { scene(); }

    Ptr<FriendDetails> open() {
        Friends record;
        record.dbId = kViewedId;
        record.name = "Ada";
        record.level = 60;
        auto panel = scene().place(make<FriendDetails>(record, false), kDesignSize.centre());
        step();
        return panel;
    }

    /// The player's details end with the pet ids and then the attributes, whose arrival the panel draws.
    void receiveDetails(std::vector<int32_t> petIds) {
        // Replies name the player by id plus an offset; both parts must carry the same target as
        // the player whose panel is open.
        const int32_t target = kPlayerDetailsOffset + kViewedId;
        receive(FriendDetailsReply{.valid = true, .target = target, .part = 4, .petIds = std::move(petIds)});
        // Has to follow the pet ids, because it is this part's arrival that makes the panel draw
        // them.
        receive(FriendDetailsReply{.valid = true, .target = target, .part = 5});
    }

    // Counts the sprites with the frame of an unlit dot, so a marker with another frame is left
    // out. The panel must already have its node of dots, as the result of the tag search is used
    // unchecked.
    static int dotsOf(const FriendDetails& panel) {
        int dots = 0;
        for (const auto& child : panel.childByTag(kDotsTag)->children())
            if (const auto* dot = dynamic_cast<const Sprite*>(child.get()))
                dots += dot->frame().name == "main_page_off.png";
        return dots;
    }

    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
    SheetHandle friendSheet{"texture/package/FriendChar.plist"};
};

TEST_F(FriendDetailsPanel, ShowsOnePageDotUntilTheDetailsTellHowManyPetsFollow) {
    const struct {
        std::vector<int32_t> petIds;
        // Three pets give 1 + 3 = 4 dots, a page for each besides the first. Without pets there is
        // a single page, and the dot shown at first goes away too.
        int dots;
    } kCases[] = {{{}, 0}, {{71, 72, 73}, 4}};
    for (const auto& shown : kCases) {
        const auto panel = open();
        EXPECT_EQ(dotsOf(*panel), 1) << "before the details";
        receiveDetails(shown.petIds);
        EXPECT_EQ(dotsOf(*panel), shown.dots) << shown.petIds.size() << " pets";
        panel->removeFromParent();
    }
}

// The panel's own middle is its origin.
TEST_F(FriendDetailsPanel, TheTitleTheCloseAndTheCurrentPageDotStandAsDrawn) {
    const auto panel = open();
    const TextViewFT* title = labelShowing(*panel, formatText("Friend_FriendName"_key, std::string("Ada")));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->style().color, Color(127, 0, 255));
    EXPECT_EQ(title->style().stroke.color, kBlack);

    const Size size = panel->contentSize();
    const Node* close = nullptr;
    // There is no break, so the last menu with a child wins, and its first item is taken as the
    // close button.
    for (const auto& child : panel->children())
        if (const auto* menu = dynamic_cast<const Menu*>(child.get()); menu && !menu->children().empty())
            close = menu->children().front().get();
    ASSERT_TRUE(close);
    EXPECT_EQ(UIUtil::getNodePositionInWorld(*close),
              kDesignSize.centre() + Vec2(size.width / 2 - 20, size.height / 2 - 20));

    // Two pets are enough for a second page, without which the drag would have nowhere to go.
    receiveDetails({71, 72});
    const Vec2 page = kDesignSize.centre() + Vec2(0, 20);
    // Drags 120 points to the left, which leads to the next page; the second that follows lets the
    // page come to rest.
    drag(page + Vec2(60, 0), page - Vec2(60, 0));
    run(1);
    const Node& dots = *panel->childByTag(kDotsTag);
    const Node* on = dots.childByTag(17);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->anchorPoint(), anchor::kBottomLeft);
    // Tags of the unlit dots count from 0, so 1 is the second page's. The lit dot is placed 3
    // points left of and below it.
    EXPECT_EQ(on->position(), dots.childByTag(1)->position() - Vec2(3, 3)) << "on the second page";
}

} // namespace
} // namespace game
