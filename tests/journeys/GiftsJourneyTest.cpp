#include "data/items/ItemBags.h"
#include "features/shop/VitalityController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/RewardMessages.h"
#include "screens/city/GameWorld.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/persons/NPC.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/vitality/Vitality.h"
#include "ui/text/EditTextFT.h"

namespace support {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr int kReedmere = 4, kCourierPia = 1006, kMeltstone = 530;

class GiftsJourney : public Journey {
protected:
    uint32_t today() {
        uint32_t date = 0;
        server.withRealm([&](devserver::Realm& realm) { date = devserver::toWire(realm.now()).date; });
        return date;
    }

    // Needs the city with the courier on show, since the pointer from npc() is dereferenced
    // unchecked. The tap goes to the centre of the figure's touch area, turned into world
    // coordinates, and the dialog then leads to the code window.
    ActivationCode& openGiftCodes() {
        const NPC& courier = *waitForCity().sceneMap()->landmarks().npc(kCourierPia);
        tap(courier.toWorld(courier.touchArea().centre()));
        tap(caption("missionActivationCode"_key).in(node<MissionDialog>()));
        return waitFor<ActivationCode>();
    }
    // The field is tapped first so that the typing goes to it. Text is added to what the field
    // holds, so a full code needs a freshly opened window.
    void enter(std::string_view code) {
        tap(node<EditTextFT>().in(node<ActivationCode>()));
        type(code);
        tap(caption("Cmn_OK"_key).in(node<ActivationCode>()));
    }
};

TEST_F(GiftsJourney, TheDaysLogonGiftTakesItsIconAwayAndCountsTowardsAVitalityTierThatIsClaimedOnce) {
    // Three vim purchases today are 30 points; the logon gift makes them 50, the first tier.
    server.editPlayer("veteran", [date = today()](devserver::Player& player) {
        // The whole record is replaced, so counters not named here fall back to their defaults and
        // cannot add points of their own.
        player.today = {.date = date, .vimPurchases = 3};
        player.logonGifts = {};
    });
    logIn("veteran");
    const uint32_t money = server.player("veteran").money;

    tap(hudIcon(FunctionId::LogonGift));
    GiftLayer& gifts = waitFor<GiftLayer>();
    run(0.5f);
    screenshot("gifts-logon");
    // The gifts count from 0: the first is ready to be taken, the second not yet.
    EXPECT_TRUE(gifts.receiveButton(0).isEnabled());
    EXPECT_FALSE(gifts.receiveButton(1).isEnabled());
    // Other buttons may bear the same words, so the caption nearest to the first button is the one
    // tapped.
    tap(caption("Cmn_Receive"_key).nearest(node(gifts.receiveButton(0))));
    waitGone(node<GiftLayer>());
    waitGone(hudIcon(FunctionId::LogonGift));
    EXPECT_EQ(server.player("veteran").money, money + 20000);

    tap(hudIcon(FunctionId::Vitality));
    waitFor<Vitality>();
    run(0.5f);
    waitFor(caption("50").in(node<Vitality>()));
    screenshot("gifts-vitality");
    // A count that changes while the window is open shows when it opens again.
    server.editPlayer("veteran", [](devserver::Player& player) { player.today.onlineAwards = 1; });
    // One online award is worth 10 points, 50 + 10 = 60. Waiting for the controller shows that the
    // news has reached the client, so the 50 still on the screen is the window keeping its old
    // number and not a late message.
    waitUntil([] { return VitalityController::getInstance().vitality == 60; }, "the new points");
    run(0.5f);
    EXPECT_TRUE(sees(caption("50").in(node<Vitality>())));
    EXPECT_FALSE(sees(caption("60").in(node<Vitality>())));
    tap(picture("main_close_0_normal.png").in(node<Vitality>()));
    waitGone(node<Vitality>());
    tap(hudIcon(FunctionId::Vitality));
    waitFor(caption("60").in(node<Vitality>()));
    waitFor(caption("+10").in(node<Vitality>()));

    // Counted in the client's own bag and compared by difference, so the five of the reward show
    // whatever the veteran began with.
    const uint32_t meltstones = PropsBag::sharedPropsBag().getPropsCountById(kMeltstone);
    tap(caption("battleSandtableAward"_key).in(node<Vitality>()));
    waitFor(caption("battleSandtableGetAwarded"_key).in(node<Vitality>()));
    EXPECT_FALSE(sees(caption("battleSandtableAward"_key).in(node<Vitality>())));
    screenshot("gifts-vitality-claimed");
    // 20000 came from the logon gift and 50000 from this tier.
    EXPECT_EQ(server.player("veteran").money, money + 20000 + 50000);
    waitUntil([&] { return PropsBag::sharedPropsBag().getPropsCountById(kMeltstone) == meltstones + 5; },
              "five meltstones");
    // Tiers count from 0, so the first one, reached at 50 points, travels as 0.
    EXPECT_EQ(server.received<protocol::VitalityAwardRequest>().back().tier, 0u);

    tap(picture("main_close_0_normal.png").in(node<Vitality>()));
    waitGone(node<Vitality>());
    waitForCity();
}

TEST_F(GiftsJourney, AGiftCodeOfTenCharactersTravelsEscapedAndOutOfTheLogAndItsReuseIsRefused) {
    // Puts the hero in the courier's city before the login, as openGiftCodes looks for the courier
    // on the map that is showing.
    server.editPlayer("veteran", [](devserver::Player& player) { player.place = {kReedmere, 150, 480 - 112}; });
    logIn("veteran");
    const uint32_t gold = server.player("veteran").gold;

    openGiftCodes();
    run(0.5f);
    screenshot("gifts-code");
    // Nine characters are one short of a code. The client answers by itself with a toast, keeps
    // the window open and sends no request.
    enter("VALE/2026");
    waitForToast("missionInputCode"_key);
    EXPECT_TRUE(sees(node<ActivationCode>()));
    EXPECT_TRUE(server.httpHits("/activation/").empty());

    // A blank, and an eleventh character, are refused as they are typed.
    for (const std::string_view key : {"A", " ", "Z"})
        type(key);
    EXPECT_EQ(waitFor<ActivationCode>().field().GetInputText(), "VALE/2026A");
    screenshot("gifts-code-typed");
    tap(caption("Cmn_OK"_key).in(node<ActivationCode>()));
    waitGone(node<ActivationCode>());
    waitUntil([&] { return server.player("veteran").gold == gold + 20; }, "the gift's gold");
    const auto hits = server.httpHits("/activation/");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].method, "POST");
    // The slash has to travel as %2F, or it would end the path segment in the middle of the code.
    EXPECT_THAT(hits[0].path, StartsWith("/activation/VALE%2F2026A/" + std::to_string(server.player("veteran").dbId) +
                                         "/ro5q/20100"));
    // This shows that the request's address was logged at all; without it the two absences below
    // would prove nothing.
    EXPECT_THAT(log(), HasSubstr("sUrl:"));
    EXPECT_THAT(log(), Not(HasSubstr("2026A")));
    EXPECT_THAT(log(), Not(HasSubstr("870293")));

    openGiftCodes();
    // The same code again brings the toast for a used one, and the gold stays at the 20 gained the
    // first time.
    enter("VALE/2026A");
    waitForToast("missionActivationUsed"_key);
    EXPECT_EQ(server.player("veteran").gold, gold + 20);
}

} // namespace
} // namespace support
