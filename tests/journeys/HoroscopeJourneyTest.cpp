// Horoscopes by touch: the veteran swallows, equips a pet, opens grids and worships; a newcomer meets the screen at
// its level.
#include "data/items/HoroscopeBag.h"
#include "features/city/guide/GuideFunctionController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "protocol/community/HoroscopeMessages.h"
#include "screens/battle/results/StagePanels.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/horoscope/HoroscopeWorshipLayer.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/widgets/DataNode.h"

namespace support {
namespace {

using enum FunctionId;
using protocol::HoroscopeOp;
using protocol::HoroscopeRequest;

// The veteran's bag holds two spears, a lion, an oak, stardust, a wall and a hawk; the first pet wears an oak.
constexpr int kSpearGrid = 0, kSecondSpearGrid = 1, kLionGrid = 2, kLockedGrid = 14;
// Item ids, as the server stores them in itemId, unlike the grid numbers above: the lion lies in
// grid 2 but is item 11.
constexpr int32_t kSpear = 1, kLion = 11;
// A bare point on the screen, tapped to move the guide on. Unlike a Finder, it is pressed without
// waiting for any node.
constexpr Vec2 kGround{400, 130};

// The tests look at both sides: the client's slots through holds(), and the server's record
// through horoscopes() and sent(). That way a change that is drawn but not stored, or stored but
// not drawn, is noticed.
class HoroscopeJourney : public Journey {
protected:
    // Expects the base bar folded, as it is after a login, because switchBaseBar() only toggles
    // it. The wait ends when grid 0 shows an item or is unlocked, so an empty bag passes too.
    HoroscopeLayer& openHoroscopes() {
        switchBaseBar(*this);
        tap(hudIcon(Horoscope));
        HoroscopeLayer& screen = waitFor<HoroscopeLayer>();
        waitUntil([&] { return holds(*screen.bagSlot(kSpearGrid)) || !screen.bagSlot(0)->IsLocked(); }, "the bag");
        return screen;
    }

    // An item counts only while its node is visible. A slot with nothing bound, or with a bound
    // node that is hidden, reads as empty.
    static bool holds(const SlotNode& slot) {
        const DataNode* item = slot.GetBindedDataNode();
        return item && item->isVisible();
    }

    // A running total. Taken before a step and compared afterwards, it proves that the client sent
    // nothing.
    size_t sent() const { return server.received<HoroscopeRequest>().size(); }
    // Returns a copy, so a kept result does not follow later changes; call it again after each
    // step. The account is fixed to the veteran.
    devserver::Horoscopes horoscopes() const { return server.player("veteran").horoscopes; }

    // The qualified name is needed: inside the class, plain levelUp would find this member, which
    // takes no argument.
    void levelUp() { support::levelUp(server); }
};

// The steps share one session and build on each other: the spear that swallows its twin is the one
// refused by the pet later, and that refusal needs the lion to be worn already.
TEST_F(HoroscopeJourney, TheVeteranSwallowsEquipsAPetOpensGridsAndWorships) {
    logIn("veteran");
    HoroscopeLayer& screen = openHoroscopes();
    waitFor(caption("The Lion"));
    screenshot("horoscope");

    // Cancel sends nothing, and OK lets the first spear swallow the second.
    const size_t before = sent();
    drag(node(*screen.bagSlot(kSecondSpearGrid)), node(*screen.bagSlot(kSpearGrid)));
    waitFor(caption("Cmn_WillSwallow"_key));
    screenshot("horoscope-swallow");
    tap(caption("Cmn_CANCEL"_key));
    waitGone(node<DialogLayer>());
    EXPECT_EQ(sent(), before);
    // Cancelling must also take the highlight off the slot that the spear was dropped on.
    EXPECT_FALSE(screen.bagSlot(kSpearGrid)->GetHighLightNode()->isVisible());
    run(1);
    drag(node(*screen.bagSlot(kSecondSpearGrid)), node(*screen.bagSlot(kSpearGrid)));
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return !holds(*screen.bagSlot(kSecondSpearGrid)); }, "the spear swallowed");
    // The spear that is dropped on survives: grid 1 empties, and grid 0 holds 30 points of
    // experience in the server's record.
    EXPECT_EQ(horoscopes().bag[kSpearGrid].experience, 30u);

    // A refused move shows the horoscope again and leaves the screen as usable as before.
    CharacterModeHoroscopeLayer& panel = screen.characterPanel();
    dragBy(node<SingleDisplayView>(), {-150, 0});
    waitUntil([&] { return panel.GetCharacterListIndex() == 1; }, "the first pet");
    const int32_t pet = panel.GetDBID();
    // Stops the test if the panel shows another character, since the drags below would then equip
    // the wrong one.
    ASSERT_EQ(pet, server.player("veteran").pets.front().dbId);
    // Must be set before the drag, as it is used up by the next request of this kind. The same
    // drag is then repeated and goes through.
    server.refuseNext(HoroscopeRequest::kId, 0);
    drag(node(*screen.bagSlot(kLionGrid)), node(*panel.GetHoroscopeSlotNode(1)));
    waitUntil([&] { return holds(*screen.bagSlot(kLionGrid)); }, "the lion back in the bag");
    run(1);
    drag(node(*screen.bagSlot(kLionGrid)), node(*panel.GetHoroscopeSlotNode(1)));
    waitUntil([&] { return !holds(*screen.bagSlot(kLionGrid)); }, "the lion worn");
    // The pet's id travels in the request's third field, and slot 1 of the panel is worn[1] in the
    // server's record.
    const HoroscopeRequest equip = server.received<HoroscopeRequest>().back();
    EXPECT_EQ(equip.op, HoroscopeOp::PetEquipOn);
    EXPECT_EQ(equip.third, pet);
    EXPECT_EQ(horoscopes().pets.front().worn[1].itemId, kLion);
    waitFor(caption("The Lion").in(node<CharacterModeHoroscopeLayer>()));
    screenshot("horoscope-pet");

    // The spear raises attack as the lion does.
    const size_t worn = sent();
    drag(node(*screen.bagSlot(kSpearGrid)), node(*panel.GetHoroscopeSlotNode(2)));
    // The client turns this move down by itself: the toast appears although the count of requests
    // stays the same, and the spear remains in grid 0 on both sides.
    waitForToast("XianJue_YiDongTunShiResult3"_key);
    EXPECT_EQ(sent(), worn);
    EXPECT_TRUE(holds(*screen.bagSlot(kSpearGrid)));
    EXPECT_EQ(horoscopes().bag[kSpearGrid].itemId, kSpear);

    // Grids 12 to 14 together.
    const uint32_t gold = server.player("veteran").gold;
    tap(node(*screen.bagSlot(kLockedGrid)));
    waitFor(caption(text("Cmn_WillCost"_key) + "6" + text("Cmn_OpenBagByGold"_key)));
    screenshot("horoscope-unlock");
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return !screen.bagSlot(kLockedGrid)->IsLocked(); }, "grid 14 open");
    // Tapping grid 14 opened the locked ones before it too, for 6 gold in total. Grid 15, just
    // past the tapped one, must stay locked.
    EXPECT_TRUE(screen.bagSlot(kLockedGrid - 2)->IsLocked() == false);
    EXPECT_TRUE(screen.bagSlot(kLockedGrid + 1)->IsLocked());
    EXPECT_EQ(server.player("veteran").gold, gold - 6);

    // Worship the current immortal, run on, and pick up all.
    tap(caption("Cmn_Worship"_key));
    HoroscopeWorshipLayer& worship = waitFor<HoroscopeWorshipLayer>();
    run(0.5f);
    screenshot("horoscope-worship");
    // Noted before the tap, because a changed balance on the server is the sign that the worship
    // was carried out.
    const uint32_t money = server.player("veteran").money;
    tap(node(worship.immortal(HoroscopeBag::sharedHoroscopeBag().getImmortalID())));
    waitUntil([&] { return server.player("veteran").money != money; }, "a worship");
    tap(picture("horoscope_yi_jian_lun_dao.png"));
    waitUntil([] { return HoroscopeBag::sharedHoroscopeBag().isObainFull(); }, "the obtained grids full");
    run(1);
    screenshot("horoscope-worshipped");
    tap(picture("horoscope_yi_jian_shi_qu.png"));
    waitUntil([] { return HoroscopeBag::sharedHoroscopeBag().isBagFull(); }, "the bag full");
    run(0.3f);
    screenshot("horoscope-picking-up");
    // The last request is the combined operation, so the items were not fetched by single pick-ups
    // at the end.
    EXPECT_EQ(server.received<HoroscopeRequest>().back().op, HoroscopeOp::PickAll);

    // The gold shortcut asks first; Cancel sends nothing.
    const size_t asked = sent();
    tap(picture("horoscope_yi_jian_mian_sheng.png"));
    waitFor(caption("Cmn_NotifyNoMore"_key));
    screenshot("horoscope-shortcut");
    tap(caption("Cmn_CANCEL"_key));
    EXPECT_EQ(sent(), asked);

    // Two screens lie on top of each other: back leaves the worship for the horoscopes, and the
    // close button there leads to the city.
    tap(picture("main_back_0.png"));
    waitGone(node<HoroscopeWorshipLayer>());
    run(1);
    screenshot("horoscope-filled");
    tap(picture("main_close_0_normal.png"));
    waitForCity();
}

TEST_F(HoroscopeJourney, TheStarsComeWithLevelTwentyFive) {
    // Edited before the login, so that the client starts with level 24, one short of the level
    // under test.
    server.editPlayer("newcomer", [](devserver::Player& player) { player.level = 24; });
    logIn("newcomer");
    switchBaseBar(*this);
    // Looked for with the bar unfolded, where the icon would stand. The next switch folds the bar
    // again.
    EXPECT_FALSE(sees(hudIcon(Horoscope)));
    switchBaseBar(*this);

    levelUp();
    waitFor(caption("Guide_Horoscope_Content_1"_key), 6);
    // The guide takes two taps, with time between them for its next part. Its count must reach 0
    // before the test goes on to use the HUD.
    tap(kGround);
    run(3);
    tap(kGround);
    waitUntil([] { return GuideFunctionController::getInstance().getGuideCount() == 0; }, "the guide's end");
    screenshot("horoscope-guide-ended");
    switchBaseBar(*this);
    waitFor(hudIcon(Horoscope));
    tap(hudIcon(Horoscope));
    HoroscopeLayer& screen = waitFor<HoroscopeLayer>();
    run(0.5f);
    screenshot("horoscope-newcomer");
    // Level 25 opens the first slot but not the second.
    EXPECT_FALSE(screen.characterPanel().GetHoroscopeSlotNode(0)->IsLocked());
    EXPECT_TRUE(screen.characterPanel().GetHoroscopeSlotNode(1)->IsLocked());

    // Nothing to compose, nothing to pick up: each refusal is a toast, and the screen stays.
    tap(caption("Cmn_Compose_Auto"_key));
    waitForToast("XianJue_ComposeAutoFail_None"_key);
    tap(caption("Cmn_Worship"_key));
    waitFor<HoroscopeWorshipLayer>();
    tap(picture("horoscope_yi_jian_shi_qu.png"));
    waitForToast("XianJueObainEmpty"_key);
    tap(picture("horoscope_yi_jian_mian_sheng.png"));
    waitForToast(formatText("VIP_NoPowerTip"_key, 5));
    // The list covers the whole session, so neither opening the two screens nor the three refused
    // taps sent a horoscope request.
    EXPECT_TRUE(server.received<HoroscopeRequest>().empty());
}

TEST_F(HoroscopeJourney, ALostBattleSuggestsTheStarsFromLevelTwentyFive) {
    server.editPlayer("newcomer", [](devserver::Player& player) { player.level = 25; });
    logIn("newcomer");
    openChapterMap(*this);
    enterDungeon(*this, kHeroMapId);
    tap(enemy(3));
    // The battle has to be fought to its end first, so this wait has its own limit in place of the
    // default.
    waitFor<LosePanel>(kBattlePatience);
    screenshot("horoscope-lose-panel");
    // Searched for inside the panel only, so that a node with the same picture elsewhere cannot be
    // tapped instead.
    tap(picture("main_function_horoscope.png").in(node<LosePanel>()));
    waitFor<HoroscopeLayer>();
}

} // namespace
} // namespace support
