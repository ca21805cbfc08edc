// Two different buttons in quick turn: a press beyond a fingertip of the last lift is a tap of its own, so the button
// that the first one brought back or enabled takes it however soon it comes; a button that is moving takes none.
#include "app/settings/GlobalSettings.h"
#include "app/util/MathUtil.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/rules/GrowthTables.h"
#include "engine/widgets/TableView.h"
#include "journeys/CharacterWindowSteps.h"
#include "journeys/WorkshopSteps.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/shop/vitality/Vitality.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using namespace std::chrono;

class QuickTapsJourney : public Journey {
protected:
    QuickTapsJourney() : Journey([](devserver::Options& options) { options.seed = kLoweringSeed; }) {}

    /// Taps a fifth of a second after the last lift, which tap() and drag() follow with a frame, where tap() would
    /// wait for the button to stand.
    void tapQuickly(Vec2 point) {
        run(0.2f - toSeconds(kFrame));
        press(point);
        run(kTapSeconds);
        lift(point);
        step();
    }
};

/// What brings Train back after a lowering roll, and whether it keeps the roll.
struct TrainBroughtBack {
    const char* name;
    void (*bring)(Journey&);
    bool keeps;
};

void PrintTo(const TrainBroughtBack& way, std::ostream* out) {
    *out << way.name;
}

void cancel(Journey& journey) {
    journey.tap(inTraining(caption("Cmn_CANCEL"_key)));
}

void saveAndConfirm(Journey& journey) {
    journey.tap(inTraining(caption("Cmn_Save"_key)));
    journey.waitFor(caption("TRAIN_Msg_SaveBadValue"_key).in(node<DialogLayer>()));
    journey.tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
}

void saveUnasked(Journey& journey) {
    // As the question's "do not ask again" leaves it.
    GlobalSettings::setIsShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad(false);
    journey.tap(inTraining(caption("Cmn_Save"_key)));
}

class TrainAgainJourney : public QuickTapsJourney, public testing::WithParamInterface<TrainBroughtBack> {};

TEST_P(TrainAgainJourney, TrainTakesATapAFifthOfASecondAfterTheButtonThatBroughtItBack) {
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Train"_key);
    swipeToNextCharacter(*this);
    const devserver::Player before = server.player("veteran");
    const Vec2 train = locate(inTraining(caption("Cmn_Train"_key)));
    const protocol::TrainValues first = trainToALoweringRoll(*this);
    EXPECT_FALSE(sees(inTraining(caption("Cmn_Train"_key))));

    GetParam().bring(*this);
    tapQuickly(train);
    run(1);
    ASSERT_EQ(server.received<protocol::TrainAttributeRequest>().size(), 2u) << "the second Train did nothing";
    const devserver::Player after = server.player("veteran");
    const uint32_t money = before.money - 2 * GrowthTables::kTrainMoney;
    EXPECT_EQ(after.money, money);
    EXPECT_EQ(server.received<protocol::SaveNewAttributeRequest>().size(), GetParam().keeps ? 1u : 0u);
    protocol::TrainValues kept = before.pets.front().trained;
    if (GetParam().keeps)
        std::ranges::transform(kept, first, kept.begin(), std::plus());
    EXPECT_EQ(after.pets.front().trained, kept);
    EXPECT_TRUE(sees(inTraining(caption("Cmn_Save"_key))));
    expectRollShown(after.pets.front().rolled);
    EXPECT_TRUE(sees(inTraining(caption(MathUtil::getNumWithSymbolWanLimit(money)))));
    screenshot(std::string("quick-train-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(QuickTaps, TrainAgainJourney,
                         testing::Values(TrainBroughtBack{"AfterCancel", cancel, false},
                                         TrainBroughtBack{"AfterTheSaveQuestionsOk", saveAndConfirm, true},
                                         TrainBroughtBack{"AfterSaveUnasked", saveUnasked, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(QuickTapsJourney, BuyTakesATapAFifthOfASecondAfterBuyBackEnabledIt) {
    logIn("veteran");
    StoreTradeLayer& store = openStore(*this);
    const int good = goodIn(store, 0);
    ASSERT_NE(good, kNoId);
    const Vec2 buy = locate(caption("Cmn_Buy"_key).in(node(store)));
    tap(caption("Cmn_Buyback"_key).in(node(store)));
    ASSERT_EQ(store.mode(), StoreTradeLayer::Mode::Buyback);
    ASSERT_NE(goodIn(store, 0), good);

    tapQuickly(buy);
    run(0.5f);
    EXPECT_EQ(store.mode(), StoreTradeLayer::Mode::Buy) << "still in Buy back";
    EXPECT_EQ(goodIn(store, 0), good);
    screenshot("quick-buy-after-buy-back");
}

TEST_F(QuickTapsJourney, StrengthenTakesATapAFifthOfASecondAfterThePieceIsDropped) {
    logIn("veteran");
    openWorkshop(*this);
    auto& panel = waitFor<EquipStrengthenNode>();
    const Vec2 strengthen = locate(caption("Cmn_Strengthen"_key).in(node(panel)));
    ASSERT_FALSE(buttonOn(panel, EquipStrengthenNode::kMenu));
    const devserver::Player before = server.player("veteran");
    const auto level = [this] {
        return server.player("veteran").equipment[static_cast<size_t>(EquipType::Weapon)].equip.strengthenLevel;
    };
    const int was = level();

    drag(wornSlot(kWeapon), node(*panel.childByTag(EquipStrengthenNode::kEquipSlot)));
    ASSERT_NE(panel.GetStrengthenEquip(), nullptr);
    EXPECT_TRUE(buttonOn(panel, EquipStrengthenNode::kMenu));
    tapQuickly(strengthen);
    run(0.5f);
    ASSERT_EQ(server.received<protocol::EquipStrengthenRequest>().size(), 1u) << "Strengthen did nothing";
    EXPECT_EQ(level(), was + 1);
    EXPECT_LT(server.player("veteran").money, before.money);
    EXPECT_EQ(panel.GetStrengthenEquip()->getStrengthenLevel(), was + 1);
    EXPECT_TRUE(sees(caption(panel.GetStrengthenEquip()->getStrengthenLevelTxt(0, true)).in(node(panel))));
    screenshot("quick-strengthen-after-drop");
}

// The list of awards takes touches before its claims' menu, without swallowing them, and stops at the press.
TEST_F(QuickTapsJourney, ATapThatStopsTheCoastingAwardsClaimsNone) {
    constexpr sys_seconds kMorning = sys_days(2024y / June / 3) + 9h;
    server.setServerTime(kMorning);
    // 610 points: the claims of the first twelve tiers stand down the list.
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.today = {.date = devserver::toWire(kMorning).date,
                        .worships = 3,
                        .stageBattles = 15,
                        .arenaFights = 3,
                        .strengthenings = 5,
                        .trainings = 5};
    });
    logIn("veteran");
    tap(hudIcon(FunctionId::Vitality));
    Vitality& window = waitFor<Vitality>();
    run(0.5f);
    const Finder claims = node<MenuItem>().holding(caption("battleSandtableAward"_key)).in(node(window));
    ASSERT_TRUE(sees(claims));
    // The window builds its table anew when the numbers change, as after a claim.
    const auto offset = [&] { return window.rightTable().contentOffset(); };

    drag(Vec2(450, 80), Vec2(450, 240), 0.1f);
    const Vec2 flung = offset();
    run(0.1f);
    ASSERT_NE(offset(), flung) << "the list does not coast";
    const Vec2 claim = *pointOnScreen(*claims.nearest(Vec2(700, 170)).find());
    press(claim);
    const Vec2 stopped = offset();
    // A resting fingertip rolls a little, too little for a drag, and the menu looks again at each move.
    const Vec2 rolled = claim + Vec2(0, 2);
    run(kTapSeconds / 2);
    slide(rolled);
    run(kTapSeconds / 2);
    lift(rolled);
    run(1);
    EXPECT_EQ(offset(), stopped);
    EXPECT_TRUE(server.received<protocol::VitalityAwardRequest>().empty());
    EXPECT_FALSE(sees(caption("battleSandtableGetAwarded"_key).in(node(window))));
    screenshot("quick-tap-on-coasting-awards");
}

} // namespace
} // namespace support
