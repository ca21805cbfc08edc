#include "screens/social/details/FriendDetails.h"

#include "app/files/SheetHandle.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "protocol/community/FriendMessages.h"
#include "screens/ScreenFixture.h"
#include "ui/text/Font.h"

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
        const int32_t target = kPlayerDetailsOffset + kViewedId;
        receive(FriendDetailsReply{.valid = true, .target = target, .part = 4, .petIds = std::move(petIds)});
        receive(FriendDetailsReply{.valid = true, .target = target, .part = 5});
    }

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

} // namespace
} // namespace game
