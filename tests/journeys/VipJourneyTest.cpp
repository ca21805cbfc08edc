/*
 * Drives the VIP screens by taps and drags, as a player would, and checks what they show; where
 * gold, points or spins change, it checks the server's count as well. Each test first sets the
 * veteran's state on the server and then logs in, so the client starts from that state. From there
 * the tests go through topping up, the privilege pages, the end of a VIP's time, the wheel's spins
 * and a training that the player cannot pay for. Server and client change at different moments, so
 * the tests wait for one before they judge the other.
 */
#include "app/text/TextResource.h"
#include "data/player/GamePlayNetController.h"
#include "features/shop/VIPController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/ShopMessages.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vip/VIPDirections.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/Announcement.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using enum FunctionId;

/// The journeys' calendar, as the stand-in starts it.
const devserver::Time kStart = std::chrono::sys_days(std::chrono::June / 3 / 2024) + 9h + 10min;

// Sets up the veteran's VIP state and ties each finder to one screen or to the HUD, since a bare
// caption could match the same words elsewhere. The wheel helpers need VIPRotate to be open
// already.
class VipJourney : public Journey {
protected:
    /// The veteran, made a VIP of this level with the points that the level takes, until `expiry`.
    void makeVip(int level, devserver::Time expiry) {
        // Level 0 ignores the caller's expiry and sends an empty time instead. The points are the
        // least that reach the level, so progress within it starts at nothing.
        server.editPlayer("veteran", [&](devserver::Player& player) {
            player.vip = {.level = static_cast<uint32_t>(level),
                          .points = VipTables::experienceToReach(level),
                          .expiry = level ? devserver::toWire(expiry) : protocol::SCommunityTimeInfo{}};
        });
    }
    static Finder onWheel(std::string words) { return caption(std::move(words)).in(node<VIPRotate>()); }
    static Finder onVip(TextKey key) { return caption(TextResource::getInstance().getTextInVip(key)).in(node<VIP>()); }
    static Finder hudGold(uint32_t gold) { return caption(std::to_string(gold)).in(node<PlayerInfo>()); }
    // Returns while the wheel still turns: a result of 0 or more means that the server has chosen
    // the cell, not that the wheel has reached it. Callers use this gap to check what is held
    // back, then call waitForStop().
    void spin() {
        tap(picture("vip_rotation_begin_button_normal.png"));
        ASSERT_TRUE(wheel().isSpinning());
        waitUntil([] { return VIPController::sharedVIPController().rotationResult >= 0; }, "the server's cell");
    }
    const WheelSpin& wheel() { return waitFor<VIPRotate>().spin(); }
    /// Whether the words lie within the round spin button, corners and all.
    bool fitsOnTheButton(std::string words) {
        // A box centred in a circle fits when half its diagonal is no longer than the radius. A
        // label of 60 by 80 has a half diagonal of 50, so it needs a button at least 100 wide,
        // although its width alone would fit a narrower one.
        const Rect label = waitFor(onWheel(std::move(words))).boundingBox();
        const float radius = waitFor(picture("vip_rotation_begin_button_normal.png")).contentSize().width / 2;
        return std::hypot(label.width / 2, label.height / 2) <= radius;
    }
    void waitForStop() {
        waitUntil([&] { return !wheel().isSpinning(); }, "the wheel to stop", 30);
    }
};

TEST_F(VipJourney, AVipOfNoLevelTopsUpAndRisesWhileTheScreenIsOpen) {
    makeVip(0, kStart);
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(VipWheel));
    EXPECT_TRUE(fitsOnTheButton(text("VIP_Rotation_Free_Tip"_key)));
    screenshot("wheel-no-vip");
    tap(picture("vip_rotation_begin_button_normal.png"));
    waitFor(onWheel(format(text("VIP_NoPowerTip"_key), 1)));
    // Looked at after the tip has appeared, when the press has been dealt with: the client turned
    // it down by itself and sent nothing.
    EXPECT_THAT(server.received<protocol::VipRotationRequest>(), testing::IsEmpty());
    tap(picture("vip_rotation_close_button_normal.png"));
    waitGone(node<VIPRotate>());

    tap(hudIcon(Vip));
    VIP& screen = waitFor<VIP>();
    screenshot("vip-none");
    EXPECT_EQ(static_cast<TextViewFT&>(waitFor(onVip("ChargeActivity_deadline"_key))).style().color, kYellow);
    // The privilege title stands over the left panel's middle; the page dots start 30 left of it.
    EXPECT_NEAR(locate(picture("main_page_off.png").in(node<VIP>()).nth(0)).x,
                locate(picture("VIP/vip_special_power.png")).x - 30, 0.5);
    waitFor(onVip("vip_isnot"_key));
    waitFor(caption("0/60").in(node<VIP>()));
    EXPECT_FALSE(sees(picture("VIP/rest_time_tip.png")));

    tap(onVip("charge"_key));
    GoldCharge& shop = waitFor<GoldCharge>();
    screenshot("top-up");
    // Read before the purchase, as the wait below measures the gain from it.
    const uint32_t gold = server.player("veteran").gold;
    tap(node(*shop.buyButton(2)));
    // The card brings 980 + 330 = 1310 gold, but just the 980 count as VIP points. The server is
    // waited for first, then the client's own copy of the level.
    waitUntil([&] { return server.player("veteran").gold == gold + 980 + 330; }, "the gold of the payment");
    waitUntil([] { return playerState().vip.level == 3; }, "the new VIP level");
    tap(picture("main_close_0_normal.png").in(node<GoldCharge>()));
    waitGone(node<GoldCharge>());

    // 980 points: 170 into level 3, 830 short of level 4.
    waitFor(caption("170/1000").in(node<VIP>()));
    // Level 3 starts at 980 - 170 = 810 points and is 1000 long, so level 4 starts at 1810, which
    // is 830 away.
    waitFor(captionWith(format(TextResource::getInstance().getTextInVip("tip"_key), 830)).in(node<VIP>()));
    EXPECT_TRUE(sees(picture("VIP/rest_time_tip.png")));
    // Pages count from 0, so level 3 has page 2, and page 3 below shows the picture of level 4.
    EXPECT_EQ(screen.directions().page(), 2);
    screenshot("vip-3");

    // Taken once and used as the start of all three drags.
    const Vec2 page = locate(node(screen.directions()));
    drag(page, page - Vec2(60, 0));
    run(0.5f);
    EXPECT_EQ(screen.directions().page(), 3);
    // The lit dot must lie exactly on the dot of the current page; the dots' tags run from 539,
    // which makes page 3 the tag 542.
    EXPECT_EQ(locate(picture("main_page_on.png")),
              locate(node<Sprite>([&](const Sprite& dot) { return dot.tag() == 539 + 3; })));
    EXPECT_TRUE(sees(picture("4.png").in(picture("VIP/vip_special_power.png"))));
    // A drag of 40 is too short to turn the page, while the same drag of 60 turns it back.
    drag(page, page + Vec2(40, 0));
    run(0.5f);
    EXPECT_EQ(screen.directions().page(), 3);
    drag(page, page + Vec2(60, 0));
    run(0.5f);
    EXPECT_EQ(screen.directions().page(), 2);
    EXPECT_TRUE(sees(picture("3.png").in(picture("VIP/vip_special_power.png"))));

    tap(picture("main_close_0_normal.png").in(node<VIP>()));
    waitGone(node<VIP>());
    tap(hudIcon(TopUp));
    EXPECT_TRUE(waitFor<GoldCharge>().buyButton(GoldCharge::kFirstCard)->isEnabled());
}

TEST_F(VipJourney, TwoPressesOnPayWithNoFrameBetweenOrADoubleClickPayOnce) {
    makeVip(0, kStart);
    logIn("veteran");
    tap(hudIcon(Vip));
    tap(onVip("charge"_key));
    GoldCharge& shop = waitFor<GoldCharge>();
    // What the payments since `gold` brought, once they have all come.
    const auto paidSince = [&](uint32_t gold) {
        // The first gain ends the wait, and the further second lets a second payment arrive.
        // Without it, a double charge could be missed.
        waitUntil([&] { return server.player("veteran").gold > gold; }, "the gold of a payment");
        run(1);
        return server.player("veteran").gold - gold;
    };

    const Vec2 pay = locate(node(*shop.buyButton(0)));
    // Long enough open for its buttons to take presses.
    run(1);
    uint32_t gold = server.player("veteran").gold;
    // Nothing steps the game between the two presses, so the second comes before any per-frame
    // update could have disabled the button.
    for (int presses = 0; presses < 2; ++presses) {
        press(pay);
        lift(pay);
    }
    EXPECT_EQ(paidSince(gold), 60u) << "two presses with no frame between";
    gold = server.player("veteran").gold;
    tapRepeatedly(pay, 2);
    EXPECT_EQ(paidSince(gold), 60u) << "two clicks 80 ms apart";
    // Two payments of 60 make 120; one charged twice would leave at least 180.
    EXPECT_EQ(server.player("veteran").vip.points, 120u);
}

TEST_F(VipJourney, AnExpiringVipIsToldOnceAndLosesTheMark) {
    // Leaves time to log in and see the mark before the VIP runs out.
    makeVip(2, kStart + 40s);
    logIn("veteran");
    EXPECT_TRUE(sees(picture("main_vip_symbol.png")));
    run(30);
    waitForToast("VIP_timeOverTip"_key);
    waitGone(picture("main_vip_symbol.png"));
    run(5);
    // The list holds the toasts since the last wait for one, so the first telling is not in it and
    // a repeat would be.
    EXPECT_THAT(toasts, testing::Not(testing::Contains(text("VIP_timeOverTip"_key))));
}

TEST_F(VipJourney, TheWheelGivesTwoFreeSpinsThenCostsGoldAndHoldsBackWhatItWon) {
    makeVip(2, kStart + std::chrono::days(30));
    // Room for every item that the wheel may give.
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Empties the last five slots, which needs a bag of at least five; four spins follow.
        std::fill(player.bag.end() - 5, player.bag.end(), devserver::Grid{});
    });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(VipWheel));
    EXPECT_TRUE(fitsOnTheButton(format(text("VIP_Rotation_Free"_key), 2)));
    screenshot("wheel");
    // What a press costs is written on the button itself.
    EXPECT_EQ(locate(onWheel(format(text("VIP_Rotation_Free"_key), 2))),
              locate(picture("vip_rotation_begin_button_normal.png")));
    EXPECT_FALSE(sees(onWheel(text("VIP_Rotation_Spin"_key))));

    // The price of this spin, and the words on the button once it has stopped, which tell of the
    // next. The third round pays 20 and then shows 40.
    struct Round {
        uint32_t cost;
        std::string after;
    };
    for (const auto& [cost, after] :
         {Round{0, format(text("VIP_Rotation_Free"_key), 1)}, Round{0, format(text("VIP_Rotation_Cost"_key), 20)},
          Round{20, format(text("VIP_Rotation_Cost"_key), 40)}, Round{40, format(text("VIP_Rotation_Cost"_key), 60)}}) {
        // The number differs in each round, so a banner left from an earlier spin cannot pass for
        // this one. It is read before the spin raises the count.
        const std::string news =
            format("The wheel has turned %u times.", server.player("veteran").today.wheelSpins + 1);
        // The client's figure is kept apart from the server's: the HUD must go on showing it
        // during the spin, when the server has already settled the price and the prize.
        const uint32_t shown = playerState().getGold();
        const uint32_t before = server.player("veteran").gold;
        spin();
        // The award is in, but the HUD, the banner and the close button wait for the stop.
        server.broadcast(encode(protocol::SystemAnnouncementNotice{news}));
        run(0.5f);
        EXPECT_TRUE(sees(hudGold(shown)));
        EXPECT_FALSE(sees(captionWith(news)));
        tap(picture("vip_rotation_close_button_normal.png"));
        waitFor(onWheel(text("VIP_Rotation_CantStop"_key)));
        EXPECT_TRUE(wheel().isSpinning());

        waitForStop();
        const VIPController& vip = VIPController::sharedVIPController();
        EXPECT_EQ(wheel().litCell(), vip.rotationResult);
        const VipAward award = vip.getRotationAwardByIndex(vip.rotationResult);
        // Other prizes leave the gold alone and count as 0 here. With 1000 gold, a spin for 20
        // that wins 50 must end at 1030.
        const uint32_t won = award.type == protocol::WheelPrizeType::Gold ? static_cast<uint32_t>(award.count) : 0;
        EXPECT_EQ(server.player("veteran").gold, before - cost + won);
        waitFor(hudGold(server.player("veteran").gold));
        waitFor(captionWith(news).in(node<Announcement>()));
        EXPECT_TRUE(fitsOnTheButton(after)) << after;
    }
    EXPECT_EQ(server.player("veteran").today.wheelSpins, 4u);
    screenshot("wheel-cost");

    // A refused spin must stop the wheel, let the client's data update again and leave the day's
    // count at 4, so that it is not charged as a turn.
    server.refuseNext(protocol::VipRotationRequest::kId, 0);
    tap(picture("vip_rotation_begin_button_normal.png"));
    waitForToast("VIP_Rotation_Fial"_key);
    waitUntil([&] { return !wheel().isSpinning(); }, "the refused spin to end");
    EXPECT_TRUE(VIPController::sharedVIPController().canUpdateData);
    EXPECT_EQ(server.player("veteran").today.wheelSpins, 4u);
    tap(picture("vip_rotation_close_button_normal.png"));
    waitGone(node<VIPRotate>());
}

TEST_F(VipJourney, TrainingWithoutTheGoldOffersTheTopUpShopOverTheCharacterWindow) {
    // Set before the login, so the client itself knows that the gold is missing and offers the
    // shop.
    server.editPlayer("veteran", [](devserver::Player& player) { player.gold = 0; });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(Character));
    waitFor<CharacterGrowingLayer>();
    tap(caption("Cmn_Train"_key).in(node<CharacterGrowingLayer>()).nth(0));
    run(0.5f);
    tap(caption("Cmn_TrainTypeZuanShi"_key).in(node<CharacterTrainNode>()));
    tap(caption("Cmn_Train"_key).in(node<CharacterTrainNode>()));
    waitFor(node<DialogLayer>());
    tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
    waitFor<GoldCharge>();
    screenshot("top-up-over-training");
    tap(picture("main_close_0_normal.png").in(node<GoldCharge>()));
    waitGone(node<GoldCharge>());
    // The shop opened on top of the training, which must still be there once the shop is closed.
    EXPECT_TRUE(sees(node<CharacterTrainNode>()));
}

} // namespace
} // namespace support
