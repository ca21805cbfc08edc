/*
 * These tests drive the shop's screens and compare what a player would see or press with fixed
 * numbers and words. The page arithmetic is tested by plain calls without a scene, while the other
 * tests go through a fixture that keeps the sprite sheets and puts a screen into the scene.
 * Touches and server messages are fed in by hand, and time passes just when a test steps or runs,
 * so a check's place between those calls matters. Player state is mostly set before the screen is
 * made, and the screen is then read through its own getters or by finding labels and buttons.
 */
#include "app/files/SheetHandle.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "engine/widgets/Menu.h"
#include "features/shop/VIPController.h"
#include "net/servers/ServerConnection.h"
#include "net/time/GameClock.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/ShopMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vip/VIPDirections.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "ui/text/TextViewFT.h"

namespace game {
namespace {

TEST(PrivilegePages, ASwipeOfMoreThanFiftyTurnsOnePageWithinTheTwelve) {
    struct Row {
        int page;
        float distance;
        int after;
    };
    // A negative distance goes on to the next page and a positive one back: -60 takes page 3 to 4,
    // 60 takes it to 2. 40 either way is too short. Pages count from 0, so 11 and 0 are the ends
    // and stay put, and -300 still turns a single page.
    for (const Row& row : std::initializer_list<Row>{
             {3, 40, 3}, {3, -40, 3}, {3, -60, 4}, {3, 60, 2}, {11, -60, 11}, {0, 60, 0}, {0, -300, 1}})
        EXPECT_EQ(VIPDirections::pageAfterSwipe(row.page, row.distance), row.after) << row.page << " " << row.distance;
}

TEST(PrivilegePages, AReleasedTextComesBackIntoView) {
    // Resting at 200: a short text goes back there from either side; a long one may stop anywhere up to its height.
    EXPECT_EQ(VIPDirections::restingY(260, 200, 120), 200);
    // The arguments are the released height, the resting height and the text's own height. 120 is
    // less than the resting 200, so there is no room to scroll and both 260 and 150 return to 200.
    EXPECT_EQ(VIPDirections::restingY(150, 200, 120), 200);
    EXPECT_EQ(VIPDirections::restingY(350, 200, 500), 350);
    // 650 lies beyond the text's height of 500, so it is pulled back to 500 and not all the way to
    // the resting 200.
    EXPECT_EQ(VIPDirections::restingY(650, 200, 500), 500);
}

class ShopScreens : public ScreenFixture {
protected:
    // Runs a tenth of a second after adding the screen, so that a test reads positions and taps
    // buttons on a screen that has already had some frames.
    template <class T>
    Ptr<T> show(Ptr<T> screen) {
        scene().addChild(screen);
        run(0.1f);
        return screen;
    }
    // Held as members so that the sheets are there before a test's body makes its first sprite and
    // stay until it has ended.
    SheetHandle mainSheet{"texture/package/main.plist"}, vipSheet{"texture/package/VIPFunction.plist"};
    SheetHandle groundsSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(ShopScreens, AnUnreleasedSwipeEasesThePageAfterTheFinger) {
    const Vec2 at{400, 240};
    const auto pages = scene().place(make<VIPDirections>(Size(400, 300), nullptr), at);
    run(0.1f);
    const Node* text = pages->pageText();
    ASSERT_TRUE(text);
    const float before = text->worldBox().x;
    press(at);
    // 30 is below the fifty that turns a page, so what moves here is the text following the
    // finger.
    slide(at - Vec2(30, 0));
    // Exactly one frame: with more, the text could already have arrived and the check for trailing
    // behind would fail.
    step();
    const float trailing = text->worldBox().x;
    EXPECT_GT(trailing, before - 30) << "the page has not caught up in one frame";
    EXPECT_LT(trailing, before) << "but it is on its way";
    run(0.2f);
    EXPECT_FLOAT_EQ(text->worldBox().x, before - 30);
    lift(at - Vec2(30, 0));
}

TEST_F(ShopScreens, TopUpOffersTellTheirGoldBonusAndPrice) {
    EXPECT_EQ(GoldCharge::captionText(7), "29990" + text("Cmn_Gold"_key));
    EXPECT_EQ(GoldCharge::bonusText(7), text("CarDaysDescShop1"_key) + "15000");
    EXPECT_EQ(GoldCharge::bonusText(0), "");
    // Offer 8 is worded from a text of its own, without an amount of gold as in offer 7.
    EXPECT_EQ(GoldCharge::captionText(8), text("CarDaysDescShop"_key));
    // A whole price and a broken one use different texts. 198.0 is written as a double so that
    // both are formatted from the same type.
    EXPECT_EQ(GoldCharge::priceText(198), format(text("Cmn_BuyGold_Cost2"_key), 198.0));
    EXPECT_EQ(GoldCharge::priceText(0.5), format(text("Cmn_BuyGold_Cost"_key), 0.5));
}

TEST_F(ShopScreens, DayCardsCannotBeBoughtWhileDaysAreLeft) {
    state.baseInfo.cardDays = 3;
    const auto shop = show(make<GoldCharge>());
    // The offers below kFirstCard sell gold and stay enabled; from that index on they are day
    // cards, which the 3 days left disable.
    for (int offer = 0; offer < GoldCharge::kOffers; ++offer)
        EXPECT_EQ(shop->buyButton(offer)->isEnabled(), offer < GoldCharge::kFirstCard) << offer;
}

TEST_F(ShopScreens, APaymentHoldsTheBuyButtonsUntilTheMoneyComesOrGivesThemBackInSilence) {
    state.baseInfo.cardDays = 3;
    const auto shop = show(make<GoldCharge>());
    // Looks at the menu around the button and not at the button's own flag: a payment holds the
    // whole menu, whereas a day card is disabled singly. The cast relies on the button's parent
    // being a Menu.
    const auto held = [&] { return !static_cast<Menu*>(shop->buyButton(0)->parent())->isEnabled(); };
    const auto pay = [&] {
        tap(shop->buyButton(0)->worldBox().centre());
        EXPECT_TRUE(held());
    };

    pay();
    // Repeats the 3 card days, so that the notice frees the menu without making the day cards
    // available for the last check.
    receive(protocol::UpdateMoneyNotice{.gold = 60, .cardDays = 3});
    EXPECT_FALSE(held()) << "the money came";

    // A cancelled payment brings nothing.
    pay();
    // Goes a little past the reply timeout, as no message will come to end the wait.
    run(toSeconds(ServerConnection::kReplyTimeout) + 0.1f);
    EXPECT_FALSE(held());
    EXPECT_THAT(takeToasts(), testing::IsEmpty());
    // Giving the menu back must not enable each button in it: this one's own flag still follows
    // the days left.
    EXPECT_FALSE(shop->buyButton(GoldCharge::kFirstCard)->isEnabled()) << "a day card stays out of reach";
}

TEST_F(ShopScreens, TopUpOffersStandInTwoRowsOfFiveFromTheLeftOfThePage) {
    const auto shop = show(make<GoldCharge>());
    for (int offer = 0; offer < GoldCharge::kOffers; ++offer) {
        const SlotNode* slot = shop->offerSlot(offer);
        ASSERT_TRUE(slot) << offer;
        const float side = slot->contentSize().width;
        // Each slot's left middle, in the page's points: 20 between slots, the rows at the screen's middle + 35 and
        // - 150.
        const Vec2 leftMiddle = slot->position() - Vec2(side / 2, 0);
        // Offer 7, for example, is in column 7 % 5 = 2 of the second row, so its left edge is at
        // 45 + 2 * (side + 20) and its middle at 90, which is 240 - 150. The first row's 275 is
        // 240 + 35.
        EXPECT_EQ(leftMiddle, Vec2(45 + static_cast<float>(offer % 5) * (side + 20), offer < 5 ? 275 : 90)) << offer;
    }
}

TEST_F(ShopScreens, TheTopUpsTitleIsOutlinedInBlackItsOfferWordsArePlainWhiteAndItsCrossStandsOffTheCorner) {
    const auto shop = show(make<GoldCharge>());
    const TextViewFT* title = labelShowing(*shop, text("Cmn_BuyGold"_key));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->style().stroke.color, kBlack);
    EXPECT_EQ(title->style().stroke.size, 1);
    for (const std::string& words : {GoldCharge::captionText(0), GoldCharge::priceText(6)}) {
        const TextViewFT* label = labelShowing(*shop, words);
        ASSERT_TRUE(label) << words;
        EXPECT_EQ(label->style().color, kWhite) << words;
        EXPECT_EQ(label->style().stroke.size, 0) << words;
    }
    // 65 right of the 610 x 400 background's top-right corner and 20 above it.
    const MenuItem* close = buttonShowing(*shop, "main_close_0_normal.png");
    ASSERT_TRUE(close);
    // 305 and 200 are half the background's width and height, which lead from the screen's centre
    // to the corner.
    EXPECT_EQ(close->position(), kDesignSize.centre() + Vec2(305 + 65, 200 + 20));
}

TEST_F(ShopScreens, ASpinThatTheServerRefusesEndsWithoutAwardAndTheWheelCloses) {
    state.vip = {.level = 2, .points = 310, .expiry = {20380117, 0}};
    VIPController& vip = VIPController::sharedVIPController();
    const auto wheel = show(make<VIPRotate>());
    int moneyPosts = 0;
    const Subscription money = observe(notify::kUpdateMoney, [&] { ++moneyPosts; });

    // The same tap has to start each spin, so a spin that a reply failed to end would also spoil
    // the next round.
    for (const protocol::VipRotationReply reply : {protocol::VipRotationReply{0, 0, 0}, {2, 0, 0}, {1, 9, 1}}) {
        tap(wheel->toWorld(kDesignSize.centre()));
        ASSERT_TRUE(wheel->spin().isSpinning());
        // The flag is down while the wheel turns and must be up again once the reply has ended the
        // spin.
        EXPECT_FALSE(vip.canUpdateData);
        receive(reply);
        run(1);
        EXPECT_FALSE(wheel->spin().isSpinning()) << reply.result;
        EXPECT_TRUE(vip.canUpdateData);
    }
    // Each of the three replies posts one money update, although none of them brings an award.
    EXPECT_EQ(moneyPosts, 3);
    wheel->removeFromParent();
    EXPECT_TRUE(vip.canUpdateData);
}

TEST_F(ShopScreens, TheVipScreensWordsStandInTheirSizes) {
    CGameClock::sharedGameClock().SetServerTime({20240603, 100000});
    playerState().vip = {.level = 3, .points = 900, .expiry = {20240610, 0}};
    const auto screen = show(VIP::create());
    ASSERT_TRUE(screen);
    const auto vipText = [](TextKey key) { return TextResource::getInstance().getTextInVip(key); };
    struct Row {
        std::string words;
        int fontSize, strokeSize;
    };
    // The 900 points are shown as 90 of 1000, and the tip's 910 is what 90 lacks of 1000.
    for (const Row& row :
         {Row{vipText("title"_key), 24, 0}, Row{"90/1000", 18, 1}, Row{format(vipText("tip"_key), 910), 18, 1},
          Row{DataTools::getInstance().getActorDataById(VIP::kRewardPet).name, 18, 1}}) {
        const TextViewFT* label = labelShowing(*screen, row.words);
        ASSERT_TRUE(label) << row.words;
        EXPECT_EQ(label->style().fontSize, row.fontSize) << row.words;
        EXPECT_EQ(label->style().stroke.size, row.strokeSize) << row.words;
    }
    // Puts the VIP data back to its defaults, so that the values of this test do not stay behind
    // in the player's state.
    playerState().vip = {};
}

} // namespace
} // namespace game
