/*
 * Hands worship replies to the horoscope panel and checks what it does with them: the tutorial
 * marks and notifications that lead on to picking up, the purse, and the immortal whose turn is
 * next. The fixture sets the money, a won horoscope and the saved tutorial step before the panel
 * is opened, because the panel reads them from shared objects.
 */
#include "app/files/SheetHandle.h"
#include "app/util/MathUtil.h"
#include "data/items/HoroscopeBag.h"
#include "engine/base/Missing.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "protocol/community/HoroscopeMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/character/FirstHoroscope.h"
#include "screens/character/horoscope/HoroscopeWorshipLayer.h"
#include "ui/text/Font.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;

// The grid of the horoscope won beforehand. Replies put the next prize in the grid after it, so
// the two do not collide.
constexpr int kWonGrid = 3;

/// The worship panel with the worship step of its tutorial done and one horoscope already won.
class HoroscopeWorship : public ScreenFixture {
protected:
    HoroscopeWorship() {
        state.baseInfo.money = 100'000;
        HoroscopeBag::sharedHoroscopeBag().updateObtainItemData({.itemId = firstOrdinaryHoroscope()}, kWonGrid);
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::HoroscopeImmortals, true);
        scene();
    }

    Ptr<HoroscopeWorshipLayer> open() {
        auto panel = scene().addChild(make<HoroscopeWorshipLayer>());
        step();
        return panel;
    }

    SheetHandle mainSheet{"texture/package/main.plist"}, horoscopeSheet{"texture/package/horoscope.plist"};
};

// The result does not matter for the hint: a success, the end of an auto-worship and a refusal
// each post the drag hint. Once the drag step is saved as done, the auto pick-up hint takes its
// place.
TEST_F(HoroscopeWorship, EveryWorshipReplyLeadsOnToPickingUpWhatWasWon) {
    const auto panel = open();
    watch({notify::kGuideHoroscopeDragPickUp, notify::kGuideHoroscopeAutoPickUp});
    const struct {
        int32_t result;
        const char* what;
    } kReplies[] = {
        {kSuccess, "a worship"}, {HoroscopeAddReply::kAutoWorshipEnded, "an auto-worship's end"}, {0, "a refusal"}};
    for (const auto& reply : kReplies) {
        // Takes away the marks of the reply before, so that marks found below were drawn by this
        // reply.
        panel->childByTag(HoroscopeWorshipLayer::kGuide)->removeAllChildren();
        receive(HoroscopeAddReply{.result = reply.result, .index = kWonGrid + 1, .prize = firstOrdinaryHoroscope()});
        EXPECT_THAT(takePosts(), ElementsAre(notify::kGuideHoroscopeDragPickUp)) << reply.what;
        EXPECT_FALSE(panel->childByTag(HoroscopeWorshipLayer::kGuide)->children().empty()) << reply.what;
    }

    GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::HoroscopeDragPickUp, true);
    receive(HoroscopeAddReply{.result = 0});
    EXPECT_THAT(takePosts(), ElementsAre(notify::kGuideHoroscopeAutoPickUp)) << "once an item was dragged";
}

TEST_F(HoroscopeWorship, AWorshipShowsThePurseLeftAndMovesTheBubbleToTheNextImmortal) {
    const auto panel = open();
    // A function rather than a value, so the words are collected after the reply and not before
    // it.
    const auto purse = [&] { return wordsOn(*panel); };
    const Vec2 first = panel->childByTag(HoroscopeWorshipLayer::kBubble)->position();
    ASSERT_TRUE(panel->immortal(0).isEnabled());

    // Pieces won at the first immortal, who sends the player on to the second.
    receive(HoroscopeAddReply{.result = kSuccess,
                              .index = HoroscopeAddReply::kPiecesPrize,
                              .prize = 1,
                              .immortal = 1,
                              .moneyCost = 6000,
                              .pieces = 1});
    step();
    // The cost of 6,000 comes off the 100,000 of the fixture. Immortals count from 0, so immortal
    // 1 in the reply is the second one, and the first can no longer be tapped.
    EXPECT_EQ(state.baseInfo.money, 94'000u);
    EXPECT_THAT(purse(), testing::Contains(MathUtil::getNumWithSymbolWanLimit(94'000)));
    EXPECT_FALSE(panel->immortal(0).isEnabled());
    EXPECT_TRUE(panel->immortal(1).isEnabled());
    EXPECT_NE(panel->childByTag(HoroscopeWorshipLayer::kBubble)->position(), first);
}

} // namespace
} // namespace game
