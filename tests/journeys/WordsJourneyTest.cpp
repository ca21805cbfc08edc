// Every screen behind every door with each of its tabs, and the states in which players found words run together. A
// screenshot fails on any label that runs into another of its screen or past what it is drawn on.
#include "data/rules/GrowthTables.h"
#include "data/rules/VipTables.h"
#include "engine/widgets/Menu.h"
#include "features/battle/ArenaRules.h"
#include "features/battle/BattleController.h"
#include "journeys/BossSteps.h"
#include "journeys/CharacterWindowSteps.h"
#include "journeys/Doors.h"
#include "journeys/HudSteps.h"
#include "journeys/QuestSteps.h"
#include "journeys/WorkshopSteps.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/boss/BossHud.h"
#include "screens/activities/boss/InspirePanel.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/growth/CharacterMedicNingLianNode.h"
#include "screens/character/growth/CharacterMedicNode.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/items/workshop/EquipGemStoneMosaicNode.h"
#include "screens/shop/market/BlackMarket.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vip/VIPDirections.h"
#include "screens/social/Chat.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/dialogs/DialogLayer.h"

#include <set>

namespace support {
namespace {

using namespace std::chrono;
using WordsJourney = Journey;

/// A screen's tabs, and the tabs that a tab of the character window holds in turn: the picture of a tab that is not
/// chosen, and of the one that is.
constexpr std::pair<std::string_view, std::string_view> kTabPictures[] = {
    {"main_button_5_normal.png", "main_button_5_selected.png"},
    {"ui_function_pills_tab_button_normal.png", "ui_function_pills_tab_button_select.png"},
};

using TabKinds = std::span<const std::pair<std::string_view, std::string_view>>;
/// The tab pictures that some screen has shown.
using TabsSeen = std::set<std::string_view>;

/// Where each tab of the kind stands, chosen or not, in reading order.
std::vector<Vec2> tabsOf(const Finder& screen, std::pair<std::string_view, std::string_view> pictures, TabsSeen& seen) {
    // An item counts only when its direct parent is a Menu; one hung on any other kind of node is
    // passed over.
    const Finder button =
        node<MenuItem>([](const MenuItem& item) { return dynamic_cast<const Menu*>(item.parent()) != nullptr; });
    std::vector<Vec2> places;
    // The chosen tab wears the second picture and its neighbours the first, so both are looked up
    // and their places merged. The merge leaves the chosen tab last, which is why the places are
    // sorted afterwards.
    for (const std::string_view each : {pictures.first, pictures.second})
        for (const Node* tab : button.holding(picture(std::string(each))).in(screen).all()) {
            seen.insert(each);
            // A tab found under both pictures stands at one point and is kept once, or it would be
            // tapped and pictured twice.
            if (std::ranges::find(places, *pointOnScreen(*tab)) == places.end())
                places.push_back(*pointOnScreen(*tab));
        }
    // The y axis points up, so the negated y puts the top row first. Rounding keeps tabs of one
    // row together despite fractions of a point: (300, 400.2) and (100, 399.8) both count as
    // height 400, and x then puts the one at 100 first.
    std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(-std::round(place.y), place.x); });
    return places;
}

/// Taps each tab of the first kind, and each tab of the next kind within it.
void pictureEachTab(Journey& journey, const Finder& screen, const std::string& name, TabKinds kinds, TabsSeen& seen) {
    // Ends the recursion, which drops one kind at each level; front() and subspan(1) both need a
    // span that is not empty.
    if (kinds.empty())
        return;
    // Points are kept, not nodes, and read once before the first tap: the loop relies neither on a
    // node outliving a tap nor on which tab wears the chosen picture by then.
    const std::vector<Vec2> tabs = tabsOf(screen, kinds.front(), seen);
    // On a screen without tabs of the first kind the loop never runs, so tabs of the later kinds
    // are not looked for there either.
    for (size_t index = 0; index < tabs.size(); ++index) {
        journey.tap(tabs[index]);
        journey.run(0.5f);
        // The names nest with the tabs, counted from 1: the first inner tab under the second outer
        // one ends in "-tab-2-tab-1", so no two pictures of a screen share a name.
        const std::string shot = name + "-tab-" + std::to_string(index + 1);
        journey.screenshot(shot);
        // The search covers the same whole screen again, now that the tab just tapped is open.
        pictureEachTab(journey, screen, shot, kinds.subspan(1), seen);
    }
}

/// Some screen has shown each tab picture, chosen and not: one that none shows has a name that the pack lacks, and
/// the tabs of its kind would go unpictured.
void expectEachTabPictured(TabKinds kinds, const TabsSeen& seen) {
    // EXPECT lets the loop go on, so one run names every picture that is missing.
    for (const auto& [normal, chosen] : kinds)
        for (const std::string_view each : {normal, chosen})
            EXPECT_TRUE(seen.contains(each)) << "no tab shows " << each;
}

/// Waits for the dialog that says it, pictures it and answers it.
void pictureTheQuestion(Journey& journey, const Finder& words, const std::string& name,
                        TextKey answer = "Cmn_CANCEL"_key) {
    journey.waitFor(words);
    journey.run(0.5f);
    journey.screenshot(name);
    // The answer is looked for in the dialog alone, since the screen beneath may carry the same
    // caption.
    journey.tap(caption(answer).in(node<DialogLayer>()));
    // The next step starts only once the question has gone, so that its tap does not land on this
    // dialog.
    journey.waitGone(words);
}
// For a question whose words are a single text of the tables. The form above takes any finder, for
// a dialog that is known by where it opens.
void pictureTheQuestion(Journey& journey, TextKey words, const std::string& name, TextKey answer = "Cmn_CANCEL"_key) {
    pictureTheQuestion(journey, caption(words).in(node<DialogLayer>()), name, answer);
}

TEST_F(WordsJourney, EveryDoorAndEachOfItsTabsKeepsItsWordsApart) {
    prepareForDoors(server);
    logIn("veteran");
    TabsSeen seen;
    for (const Door& door : everyDoor()) {
        SCOPED_TRACE(door.name);
        openDoor(*this, door);
        const std::string name = "words-" + fileNameOf(door.name);
        screenshot(name);
        pictureEachTab(*this, door.opens, name, kTabPictures, seen);
        closeDoor(*this, door);
    }
    // Asked after the last door, because the pictures are gathered over all the screens and no
    // single one has to show them all.
    expectEachTabPictured(kTabPictures, seen);
}

TEST_F(WordsJourney, EachOfTheChatsChannelsKeepsItsWordsApart) {
    logIn("veteran");
    tap(picture("main_function_chat.png"));
    waitFor<Chat>();
    run(0.5f);
    screenshot("words-chat");
    // Only the first kind is both looked for and expected here; expecting the second as well would
    // fail the test unless the chat wore those pictures too.
    const auto channels = std::span(kTabPictures).first(1);
    TabsSeen seen;
    pictureEachTab(*this, node<Chat>(), "words-chat", channels, seen);
    expectEachTabPictured(channels, seen);
}

TEST_F(WordsJourney, ALineUpWithoutACombinationSaysSoWithinItsPanel) {
    // Four zeros and the player's own id in the fifth place leave nobody to combine with. The edit
    // comes before the login, so the line-up is in place when the screen opens.
    server.editPlayer("veteran", [](devserver::Player& player) { player.lineup = {0, 0, 0, 0, player.dbId}; });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Formation));
    waitFor(caption("embattleNoCombination"_key).in(node<Embattle>()));
    run(0.5f);
    screenshot("words-line-up-without-a-combination");
}

TEST_F(WordsJourney, TheClosedSocketsOfAWornGlaiveEachSayWhatOpensThem) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::GemMosaic));
    auto& panel = waitFor<EquipGemStoneMosaicNode>();
    drag(wornSlot(kWeapon), node(panel));
    // The drop may take a while to be answered; a picture taken before the panel holds the glaive
    // would show no sockets of it.
    waitUntil([&] { return panel.GetCurrentMosaicEquipAdapter() != nullptr; }, "the glaive in the panel");
    run(0.5f);
    screenshot("words-set-gem-glaive");
}

TEST_F(WordsJourney, TheVipPagesOfTheHighestLevelsKeepTheirNumberOnTheRibbon) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Level and points are set to agree: the points are just what the table asks for level 12.
        player.vip = {.level = 12,
                      .points = VipTables::experienceToReach(12),
                      .expiry = devserver::toWire(std::chrono::sys_days(2025y / January / 1))};
    });
    logIn("veteran");
    tap(hudIcon(FunctionId::Vip));
    VIP& screen = waitFor<VIP>();
    run(0.5f);
    // Pages count from 0 and levels from 1, so page 11 is level 12 and the pictures are numbered
    // 12, 11 and 10. The screen opens at the player's own level, and each drag to the right turns
    // one page back. The assertion stops the test before a page is pictured under another's
    // number.
    for (int page = 11; page >= 9; --page) {
        ASSERT_EQ(screen.directions().page(), page);
        screenshot("words-vip-" + std::to_string(page + 1));
        const Vec2 middle = locate(node(screen.directions()));
        drag(middle, middle + Vec2(60, 0));
        run(0.5f);
    }
}

TEST_F(WordsJourney, TheStatueInTheBossCityOffersItsInspirationWithItsWordsApart) {
    server.setServerTime(std::chrono::sys_days(2024y / June / 3) + 14h + 6min);
    logIn("veteran");
    tap(hudIcon(FunctionId::WorldBoss));
    waitFor<BossHud>();
    talkTo(*this, NPC::kStatueId);
    // The panel has to stand inside the statue's dialog; one shown anywhere else does not end the
    // wait.
    waitFor(node<InspirePanel>().in(node<MissionDialog>()));
    run(0.5f);
    screenshot("words-boss-statue");
}

// One login walks through the arena's states in turn: a paid challenge, a running cool-down, its
// last seconds, and a day with no challenges left. Each part builds on the cool-down that the one
// fight at kFight started, so the order matters.
TEST_F(WordsJourney, EachQuestionOfTheArenaKeepsItsWordsApart) {
    constexpr uint32_t kPaidOnly = 5;
    constexpr sys_seconds kFight = sys_days(2024y / June / 3) + 9h + 30min;
    server.editPlayer("veteran", [](devserver::Player& player) { player.today.arenaFights = kPaidOnly; });
    logIn("veteran");
    const auto enter = [this] {
        tap(hudIcon(FunctionId::Arena));
        waitFor<game::Arena>();
        run(0.5f);
    };
    const auto leave = [this] {
        tap(picture("main_back_0.png").in(node<game::Arena>()));
        waitGone(node<game::Arena>());
        waitForCity();
    };
    // Both finders are made before the arena first opens and serve again after each return, since
    // they search anew at each use.
    const Finder card = node<MenuItem>([](const MenuItem& item) { return item.tag() == 0; }).in(node<game::Arena>());
    const Finder clear = picture("main_accelerate.png").in(node<game::Arena>());
    enter();

    // The fifteen challenges after the free ones cost gold.
    server.setServerTime(kFight);
    tap(card);
    pictureTheQuestion(*this, "battleArenaPrompt"_key, "words-arena-prompt", "Cmn_OK"_key);
    waitFor<Battle>();
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    tap(caption("Cmn_OK"_key).in(node<game::Arena>()));
    waitFor(clear);
    // The result's toast passes over everything: it is no part of the arena's pictures.
    run(3);

    tap(card);
    pictureTheQuestion(*this, "battleArenaBattleCD"_key, "words-arena-cool-down", "Cmn_OK"_key);
    tap(clear);
    // Answered with the default, Cmn_CANCEL, so the cool-down runs on; the next part needs its
    // last seconds.
    pictureTheQuestion(*this, "battleArenaClearTime"_key, "words-arena-clear-time");

    // Seconds before the cool-down ends, clearing it is refused.
    leave();
    server.setServerTime(kFight + 10min - 5s);
    enter();
    // Checked first because the question depends on it: with more time left the offer to clear
    // would come instead, and at zero there would be nothing to clear.
    ASSERT_LT(battleController().arena.cooldown, ArenaRules::kShortestClearedCooldown);
    ASSERT_GT(battleController().arena.cooldown, 0);
    tap(clear);
    pictureTheQuestion(*this, "battleArenaCDtimeTen"_key, "words-arena-ten-minutes", "Cmn_OK"_key);

    leave();
    // Twenty is the five free challenges and the fifteen paid ones, all used up.
    server.editPlayer("veteran", [](devserver::Player& player) { player.today.arenaFights = 20; });
    // Twenty minutes after the fight its cool-down is over, so the tap on the card meets the day's
    // limit and not the cool-down's question.
    server.setServerTime(kFight + 20min);
    enter();
    tap(card);
    pictureTheQuestion(*this, "battleArenaWarning"_key, "words-arena-warning", "Cmn_OK"_key);
}

TEST_F(WordsJourney, TheLineUpsQuestionsKeepTheirWordsApart) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.lineup = {0, 0, 0, 0, player.dbId};
        player.vip = {};
    });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Formation));
    waitFor<Embattle>();
    run(0.5f);
    tap(Embattle::positionOf(0));
    // Cancelled, so the seat stays closed and the line-up is unchanged when the reset is asked
    // for.
    pictureTheQuestion(*this, "embattlePromptOpenSelect"_key, "words-line-up-open-seat");
    tap(caption("embattleReset"_key));
    pictureTheQuestion(*this, "embattleResetPrompt"_key, "words-line-up-reset");
}

TEST_F(WordsJourney, TrainingsQuestionsKeepTheirWordsApart) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Both causes are set up at once: the first attribute stands at the most its level allows,
        // and there is no gold. The first tap on training meets the limit; after the switch to the
        // other type the same button meets the lack of gold.
        player.gold = 0;
        player.trained[0] = static_cast<int32_t>(GrowthTables::maxTrainValue(player.level));
    });
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Train"_key);
    tap(inTraining(caption("Cmn_Train"_key)));
    pictureTheQuestion(*this, "TRAIN_Msg_ForceTainAlert"_key, "words-training-at-its-limit");
    tap(inTraining(caption("Cmn_TrainTypeZuanShi"_key)));
    tap(inTraining(caption("Cmn_Train"_key)));
    pictureTheQuestion(*this, "TRAIN_Msg_TrainNotEnoughGold"_key, "words-training-not-enough-gold");
}

TEST_F(WordsJourney, TheQuestionsToSwallowAllKeepTheirWordsApart) {
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Horoscope));
    waitFor<HoroscopeLayer>();
    run(0.5f);
    tap(caption("Cmn_Compose_Auto"_key).in(node<HoroscopeLayer>()));
    pictureTheQuestion(*this, "Cmn_ComposeAllConfirm"_key, "words-horoscope-swallow-all");
    // The talisman icon belongs to the city's HUD, so the first layer has to close before the
    // second half can begin.
    tap(picture("main_close_0_normal.png").in(node<HoroscopeLayer>()));
    waitForCity();

    tap(hudIcon(FunctionId::Talisman));
    waitFor<TalismanLayer>();
    run(0.5f);
    tap(caption("Cmn_Compose_Auto"_key).in(node<TalismanLayer>()));
    pictureTheQuestion(*this, "Cmn_ComposeAllConfirm"_key, "words-talisman-swallow-all");
}

TEST_F(WordsJourney, TheTalismansBagAsksBeforeItOpensAGridForGold) {
    constexpr int kLastGrid = 15;
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Talisman));
    auto& screen = waitFor<TalismanLayer>();
    run(0.5f);
    // Only a locked grid asks to be opened, so an unlocked one stops the test here and not in a
    // wait for a dialog.
    ASSERT_TRUE(screen.GetSlot(true, kLastGrid)->IsLocked());
    tap(node(*screen.GetSlot(true, kLastGrid)));
    pictureTheQuestion(*this, node<DialogLayer>().in(node<TalismanLayer>()), "words-talisman-unlock");
}

TEST_F(WordsJourney, RefiningAsksToPayGoldForTheMaterialsThatItLacks) {
    constexpr int kBloodroot = 13, kDewgrass = 12;
    server.editPlayer("veteran", [](devserver::Player& player) {
        // The loop goes over pointers so that the edit reaches the player's own grids and not
        // copies. Both stores are emptied of the two materials, as one left in either might spare
        // the player the question.
        for (auto* grids : {&player.bag, &player.warehouse})
            for (devserver::Grid& grid : *grids)
                if (grid.itemId == kBloodroot || grid.itemId == kDewgrass)
                    grid = {};
    });
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Medic"_key);
    tap(picture("ui_function_pills_level_1.png").in(node<CharacterMedicNode>()));
    waitFor<CharacterMedicNingLianNode>();
    tap(caption("VIP_MedicMake_GoldReplace"_key).in(node<CharacterMedicNingLianNode>()));
    // This question is a CustomDialog, where pictureTheQuestion looks for its answer in a
    // DialogLayer; hence the same steps are written out here, with the close button as the answer.
    const Finder question = caption("Cmn_GoldReplace"_key).in(node<CustomDialog>());
    waitFor(question);
    run(0.5f);
    screenshot("words-refining-for-gold");
    tap(picture("main_close_0_normal.png").in(node<CustomDialog>()));
    waitGone(question);
}

TEST_F(WordsJourney, TheBlackMarketsQuestionsKeepTheirWordsApart) {
    constexpr int kPeddlerVane = 1007, kSecond = 1;
    prepareForDoors(server);
    logIn("veteran");
    talkTo(*this, kPeddlerVane);
    tap(caption("BlackMall_Mistery_tip"_key).in(node<MissionDialog>()));
    auto& market = waitFor<BlackMarket>();
    run(1);
    // Rows count from 0, so 1 is the second. The button and the node that holds it carry the same
    // tag, kBuyTag plus the row, which is why the lookup is made twice.
    tap(node(
        *market.rowOf(kSecond).childByTag(BlackMarket::kBuyTag + kSecond)->childByTag(BlackMarket::kBuyTag + kSecond)));
    // Found by the dialog itself and cancelled, so nothing is bought before the restocking is
    // asked for.
    pictureTheQuestion(*this, node<DialogLayer>().in(node<BlackMarket>()), "words-market-buy");
    tap(caption("BlackMall_GoldRefurbish"_key));
    pictureTheQuestion(*this, "BlackMall_GoldRefurbish_Tip"_key, "words-market-restock");
}

TEST_F(WordsJourney, TheOrchardAsksBeforeAGameIsLeft) {
    prepareForDoors(server);
    logIn("veteran");
    tap(hudIcon(FunctionId::Peach));
    game::Peach& garden = waitFor<game::Peach>();
    run(0.5f);
    tap(node(garden.startButton()));
    // Leaving asks only while a game runs, so the back button waits until the start has taken
    // effect.
    waitUntil([&] { return garden.isGameRunning(); }, "the game");
    tap(picture("main_back_0.png").in(node<game::Peach>()));
    pictureTheQuestion(*this, "peachLeaveDesc"_key, "words-orchard-leave");
}

} // namespace
} // namespace support
