/*
 * Plays through the city's HUD by touch: its icons and folding bar, the player's figures, buying
 * vim, the online award and the popups. Some tests act purely as a player would, while others
 * write to the client's state or post a notification to bring about a situation directly. Results
 * are then read from the nodes on screen and, where something is bought, claimed or used, from the
 * client's or the server's record. Expected amounts are taken before the action, since the action
 * changes them.
 */
#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/city/WorldMapController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/BagMessages.h"
#include "screens/character/FighttingVim.h"
#include "screens/city/MainLayer.h"
#include "screens/city/hud/OpenBoxTip.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/shop/vitality/Vitality.h"
#include "ui/GlobalUIController.h"

namespace support {
namespace {

using enum FunctionId;

class HudJourney : public Journey {
protected:
    MainUILayer& hud() { return waitFor<MainUILayer>(); }
    // Searches the player's panel only, so the same number shown elsewhere does not count.
    static Finder figureOf(uint32_t value) { return caption(std::to_string(value)).in(node<PlayerInfo>()); }
};

TEST_F(HudJourney, ANewcomerSeesTheFirstIconsAndUnfoldsTheBar) {
    logIn("newcomer");
    run(1);
    screenshot("hud-newcomer");
    EXPECT_TRUE(sees(caption("Wren").in(node<PlayerInfo>())));
    EXPECT_TRUE(sees(hudIcon(Workshop)));
    // Checked with the bar still folded, so an icon may be missing here for that reason alone:
    // WorldMap is located once the bar is unfolded.
    for (const FunctionId id : {Arena, MoneyTree, Character, WorldMap})
        EXPECT_FALSE(sees(hudIcon(id)));

    switchBaseBar(*this);
    screenshot("hud-newcomer-unfolded");
    // Exact positions, so a moved icon or a changed order in the unfolded bar fails here.
    EXPECT_EQ(locate(hudIcon(QuestLog)), Vec2(696, 60));
    EXPECT_EQ(locate(hudIcon(WorldMap)), Vec2(766, 190));
    EXPECT_FALSE(sees(hudIcon(Horoscope)));
    EXPECT_FALSE(sees(picture("main_function_daily_activity.png")));

    // A city that loads in the middle of a slide still leaves the bar folded and working.
    tap(picture("main_base_function_switcher.png"));
    // Called straight after the tap, while the bar is still sliding. The positions below are those
    // of the folded bar, and one more switch must unfold it as usual.
    hud().resetToOriginState();
    run(0.5f);
    EXPECT_EQ(locate(hudIcon(Workshop)), Vec2(766, 120));
    EXPECT_EQ(locate(picture("main_function_daily_activity.png")), Vec2(764, 240));
    switchBaseBar(*this);
    EXPECT_TRUE(sees(hudIcon(Character)));
}

TEST_F(HudJourney, AVeteranHasEveryIconAndTheEventsWindowSaysWhenThereAreNone) {
    logIn("veteran");
    // Set in the client before the notification goes out, so that whoever handles it finds shakes
    // left. The other two notifications likewise bring up icons without waiting for their events.
    playerState().baseInfo.moneyTreeShakesLeft = 5;
    post(notify::kMoneyTree);
    post(notify::kShowPeach);
    post(notify::kShowCross);
    run(1);
    screenshot("hud-veteran");
    switchBaseBar(*this);
    screenshot("hud-veteran-unfolded");
    // Heights grow upwards, so Arena stands above StarChallenge, and that above Peach.
    EXPECT_GT(locate(hudIcon(Arena)).y, locate(hudIcon(StarChallenge)).y);
    EXPECT_GT(locate(hudIcon(StarChallenge)).y, locate(hudIcon(Peach)).y);
    // The logon gift waits, so the wheel begins the second row.
    EXPECT_EQ(locate(hudIcon(VipWheel)), locate(hudIcon(Activities)) - Vec2(0, 66));

    // Both sources are emptied before the tap, so that the window opens with nothing to list and
    // shows its notice instead.
    ActivityController::sharedActivityController().clearActivity();
    BlackMarketController::sharedBlackMarketController().clearSelf();
    tap(hudIcon(Activities));
    waitFor(caption("Activity_None_Tip"_key));

    // The days of a card, which the veteran has none of, stand below the power.
    static_cast<PlayerInfo&>(waitFor(node<PlayerInfo>())).SetCardDays(5);
    // Each row gives a label's words and the style expected of it. The words also serve to find
    // the label, so a wrong text shows up as a wait that runs out, and a wrong style as a failure
    // that names the label.
    const struct {
        std::string words;
        int fontSize;
        Color color;
        int outline;
    } labels[] = {
        {playerState().getMainPlayerNickName(), 18, {254, 173, 0}, 1},
        {format("%u+%u", playerState().baseInfo.vim, playerState().getCharacterPlayer()->attrib.secondVim), 15, kWhite,
         0},
        {text("CarDaysDesc"_key) + "5", 15, {235, 178, 23}, 0},
    };
    for (const auto& expected : labels) {
        const TextStyle& style =
            static_cast<TextViewFT&>(waitFor(caption(expected.words).in(node<PlayerInfo>()))).style();
        EXPECT_EQ(style.fontSize, expected.fontSize) << expected.words;
        EXPECT_EQ(style.color, expected.color) << expected.words;
        EXPECT_EQ(style.stroke.size, expected.outline) << expected.words;
    }
}

TEST_F(HudJourney, VimIsBoughtInADialogThatKeepsOtherFunctionsShut) {
    logIn("veteran");
    tap(hudIcon(BuyVim));
    // Read before the purchase; the dialog must then show one less.
    const int left = playerState().getRemainVimBuyCount();
    const uint32_t vim = playerState().getVim();
    screenshot("hud-buy-vim");
    // Asked of the layer directly, because the open dialog may cover the icon. The refusal is the
    // returned false.
    EXPECT_FALSE(waitFor<MainLayer>().OpenFunctionByID(WorldMap));

    tap(caption("Cmn_Buy"_key));
    waitFor(caption(std::to_string(left - 1)).in(node<DialogLayer>()));
    EXPECT_GT(server.player("veteran").vim, vim);
    // The vim label has the form "vim+second vim", so the new amount is sought together with its
    // plus sign.
    waitFor(captionWith(std::to_string(server.player("veteran").vim) + "+"));
    waitFor(figureOf(server.player("veteran").gold));

    // Only the client's figure is emptied; the server still has gold. The refusal therefore comes
    // from the client, and the count of trade requests stays at 1.
    playerState().baseInfo.gold = 0;
    tap(caption("Cmn_Buy"_key));
    waitForToast("Cmn_NotEnough_Gold"_key);
    EXPECT_EQ(server.received<protocol::ItemTradeRequest>().size(), 1u);
    tap(caption("Cmn_CANCEL"_key));
    EXPECT_FALSE(sees(node<DialogLayer>()));
}

TEST_F(HudJourney, ADoubleClickOnBuyBuysVimOnceAndBuyStandsAgainAtTheNewPrice) {
    logIn("veteran");
    tap(hudIcon(BuyVim));
    const Finder buy = caption("Cmn_Buy"_key).in(node<DialogLayer>());
    // Built from the count before the purchase, less one, so it describes the dialog as it stands
    // afterwards.
    const Finder left = caption(std::to_string(playerState().getRemainVimBuyCount() - 1)).in(node<DialogLayer>());
    // Waits for the expected number, then runs one more second before counting. A surplus purchase
    // thus has time to arrive: two clicks that both bought would give 2 where 1 is expected.
    const auto bought = [&](size_t purchases) {
        waitUntil([&] { return server.received<protocol::ItemTradeRequest>().size() >= purchases; }, "a purchase");
        run(1);
        return server.received<protocol::ItemTradeRequest>().size();
    };
    // Long enough open for its buttons to take presses.
    run(1);
    uint32_t gold = server.player("veteran").gold;
    // Taken before the clicks, because the price is asked for again after the purchase and may
    // differ by then.
    const auto price = static_cast<uint32_t>(PropsMedicAdapter::get_vim_buy_price().gold);
    tapRepeatedly(locate(buy), 2);
    EXPECT_EQ(bought(1), 1u) << "two clicks 80 ms apart";
    waitFor(left);
    EXPECT_EQ(server.player("veteran").gold, gold - price);
    screenshot("hud-buy-vim-again");

    // Both figures are read afresh, so the second purchase is checked against the new price alone.
    gold = server.player("veteran").gold;
    const auto newPrice = static_cast<uint32_t>(PropsMedicAdapter::get_vim_buy_price().gold);
    EXPECT_TRUE(sees(caption(std::to_string(newPrice) + text("Cmn_Gold"_key, "Gold")).in(node<DialogLayer>())));
    tap(buy);
    EXPECT_EQ(bought(2), 2u);
    EXPECT_EQ(server.player("veteran").gold, gold - newPrice);
}

TEST_F(HudJourney, AGrantedCityIsEnteredDirectlyWhileAPanelIsOpen) {
    constexpr int kHighfell = 10005;
    logIn("veteran");
    tap(hudIcon(BuyVim));
    playerState().gameChangeCityRequest(kHighfell);
    // The scene's id is awaited first. The old city is still loaded when the request goes out, so
    // waitForCity() alone could be content with that one.
    waitUntil([] { return battleController().currentSceneId == kHighfell; }, "the city");
    waitForCity();
    // No layer means that the world map was not opened on the way.
    EXPECT_FALSE(WorldMapController::getInstance().layer);

    // Two loads, one popup.
    const auto& toastNodes = globalUi().getGlobalToastNode().children();
    // Counts by class among the children of the global toast node, so toasts of other kinds do not
    // matter.
    EXPECT_EQ(
        std::ranges::count_if(toastNodes, [](const auto& each) { return dynamic_cast<FighttingVim*>(each.get()); }), 1);
}

TEST_F(HudJourney, TheOnlineAwardIsClaimedWhenItsTimeIsUpAndMoneyCountsUp) {
    logIn("newcomer");
    const uint32_t money = playerState().getMoney();
    // The icon carries a caption while the time runs. The tap that follows comes too early and
    // must leave the money as it is.
    waitFor(anyCaption().in(hudIcon(OnlineAward)));
    tap(hudIcon(OnlineAward));
    // The award takes longer than the default wait of 20 seconds, hence the 70. The changed
    // picture and the vanished caption mark it as ready.
    waitFor(picture("main_function_getonline.png"), 70);
    EXPECT_FALSE(sees(anyCaption().in(hudIcon(OnlineAward))));
    EXPECT_EQ(playerState().getMoney(), money);

    tap(hudIcon(OnlineAward));
    // The award is 500, and the figure must be seen at half of it on the way, so a label that
    // jumped straight to the total would fail.
    waitFor(figureOf(money + 250));
    waitFor(figureOf(money + 500));
    waitFor(picture("main_function_online.png"));
}

TEST_F(HudJourney, ARiseInPowerCountsUpAndABoxIsOffered) {
    constexpr int kGiftBox = 898;
    logIn("newcomer");
    post(notify::kFightPowerRose, FightPowerRise(1000, 1100));
    auto& popup = waitFor<FighttingVim>();
    step();
    // After this frame the figure has covered 11 of the 100 points, so it is counting and has not
    // jumped to the end.
    EXPECT_EQ(popup.shownValue(), 1011);
    waitUntil([&] { return popup.shownValue() == 1100; });
    post(notify::kFinishMission);
    run(0.8f);
    screenshot("hud-power");
    // Together with the run before it this makes 1.1 seconds, after which the popup must be
    // hidden.
    run(0.3f);
    EXPECT_FALSE(popup.isVisible());

    post(notify::kShowOpenBox, OpenBoxOffer(kGiftBox, 3));
    run(1);
    screenshot("hud-open-box");
    tap(caption("openBox_open"_key));
    EXPECT_FALSE(sees(node<OpenBoxTip>()));
    waitUntil([&] { return server.received<protocol::ItemUseRequest>().size() == 1; });
}

TEST_F(HudJourney, AWindowThatIsAlreadyOpenIsNotPushedAgainByASecondTap) {
    logIn("newcomer");
    switchBaseBar(*this);
    const Vec2 icon = locate(hudIcon(Vitality));
    // Pressed and lifted directly at a point found once, with no frame run in between, so the
    // second tap comes before the first window can cover the icon.
    for (int taps = 0; taps < 2; ++taps) {
        press(icon);
        lift(icon);
    }
    run(1);
    // A single close has to be enough. A second copy of the window would still lie over the city.
    tap(picture("main_close_0_normal.png").in(node<game::Vitality>()));
    run(1);
    waitForCity();
    EXPECT_TRUE(sees(hudIcon(Workshop)));
}

} // namespace
} // namespace support
