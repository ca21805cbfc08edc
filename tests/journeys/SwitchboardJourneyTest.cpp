// Every door of the game, walked as the veteran: each HUD icon, each townsperson's service and each button that
// leads to another screen opens something, which is closed again before the next door.
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/shop/DailyActivityController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudScreens.h"
#include "journeys/HudSteps.h"
#include "journeys/QuestSteps.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/boss/BossHud.h"
#include "screens/activities/contest/Cross.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/market/BlackMarket.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/store/StoreTradeLayer.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/workshop/EquipLayer.h"
#include "ui/GlobalUIController.h"

namespace support {
namespace {

using namespace std::chrono;
using F = FunctionId;

constexpr int kReedmere = 4, kTamerIsla = 1005, kCourierPia = 1006, kPeddlerVane = 1007;
/// The peaches fall from ten until eleven, the contest follows until half past twelve, and the boss opens at two.
constexpr sys_seconds kPeachTime = sys_days(2024y / June / 3) + 10h + 5min;
constexpr sys_seconds kContestTime = sys_days(2024y / June / 3) + 11h + 5min;
constexpr sys_seconds kBossTime = sys_days(2024y / June / 3) + 14h;

Finder close(const Finder& screen) {
    return picture("main_close_0_normal.png").in(screen);
}
/// Of a screen that is a scene of its own.
Finder back(const Finder& screen) {
    return leaveButton().in(screen);
}
Finder service(TextKey key) {
    return caption(key).in(node<MissionDialog>());
}
Finder goButton(DailyEvent event) {
    return node<MenuItem>([event](const MenuItem& item) { return item.tag() == static_cast<int>(event); })
        .in(node<DailyActivity>());
}

/// A tap, or what the journey sets up on the way.
using Step = std::variant<Finder, std::function<void()>>;

/// What is tapped in turn, what must then show, and what is tapped in turn to be back in the city.
struct Door {
    std::string name;
    std::vector<Step> taps;
    Finder opens;
    std::vector<Finder> closes;
    std::optional<sys_seconds> at = std::nullopt;
    /// The HUD's function whose icon the door is.
    std::optional<FunctionId> function = std::nullopt;
    /// The townsperson who is tapped first.
    std::optional<int> person = std::nullopt;
    /// Opened by its icon and closed by whichever exit it has, instead of the taps.
    const HudScreen* hudScreen = nullptr;
};

Door icon(const HudScreen& screen, std::optional<sys_seconds> at = std::nullopt) {
    const std::string name = nameOf(*screen.type) + (screen.function ? format(" by the icon of function %d",
                                                                              static_cast<int>(*screen.function))
                                                                     : " by the daily events' icon");
    return {name, {}, shown(screen), {}, at, screen.function, std::nullopt, &screen};
}
const HudScreen& hudScreenOf(FunctionId id) {
    return *std::ranges::find(kHudScreens, std::optional(id), &HudScreen::function);
}
/// A shortcut of the panel that the arena shows after a lost challenge.
template <class Screen>
Door fromArenasLoss(const std::string& icon, const std::string& name) {
    const auto lose = [] {
        battleController().arena.result = {.money = 800, .experience = 300, .prestige = 5};
        if (auto* arena = dynamic_cast<Arena*>(node<Arena>().find()))
            arena->showResult();
    };
    return {name,
            {hudIcon(F::Arena), lose, picture(icon).in(node<Arena>())},
            node<Screen>(),
            {close(node<Screen>()), caption("Cmn_OK"_key).in(node<Arena>()), back(node<Arena>())}};
}
template <class Screen>
Door asking(int person, TextKey what, const std::string& name) {
    return {name, {service(what)}, node<Screen>(), {close(node<Screen>())}, std::nullopt, std::nullopt, person};
}

class SwitchboardJourney : public Journey {
protected:
    SwitchboardJourney() {
        server.setServerTime(kPeachTime);
        server.editPlayer("veteran", [](devserver::Player& player) { player.place = {kReedmere, 1190, 480 - 112}; });
    }

    void tapInTurn(const Step& step) {
        if (const auto* setUp = std::get_if<std::function<void()>>(&step))
            return (*setUp)();
        const Finder& what = std::get<Finder>(step);
        waitFor(what, 5);
        tap(what);
        run(0.5f);
    }

    void walkThrough(const Door& door) {
        SCOPED_TRACE(door.name);
        if (door.at) {
            server.setServerTime(*door.at);
            // For the server's word of what is open now.
            run(2);
        }
        if (door.hudScreen)
            return openAndClose(*this, *door.hudScreen);
        if (door.person)
            talkTo(*this, *door.person);
        // Some of the city's icons show with the base bar folded, others with it unfolded.
        if (const auto* first = std::get_if<Finder>(&door.taps.front()); first && !door.person && !sees(*first))
            switchBaseBar(*this);
        for (const Step& each : door.taps)
            tapInTurn(each);
        waitFor(door.opens, 5);
        run(0.5f);
        for (const Finder& each : door.closes)
            tapInTurn(each);
        waitGone(door.opens);
        waitUntil([] { return !battleController().isInBossCity(); }, "the way back");
        waitForCity();
    }
};

std::vector<Door> everyDoor() {
    std::vector<Door> doors;
    for (const HudScreen& screen : kHudScreens)
        if (screen.function != F::WorldBoss && screen.function != F::CrossServer)
            doors.push_back(icon(screen));
    doors.insert(
        doors.end(),
        {
            {"the vim",
             {hudIcon(F::BuyVim)},
             node<DialogLayer>(),
             {caption("Cmn_CANCEL"_key)},
             std::nullopt,
             F::BuyVim},
            asking<BlackMarket>(kPeddlerVane, "BlackMall_Mistery_tip"_key, "Peddler Vane's black market"),
            asking<Recruit>(kTamerIsla, "recruit"_key, "Tamer Isla's recruiting"),
            asking<ActivationCode>(kCourierPia, "missionActivationCode"_key, "Courier Pia's gift codes"),

            {"the hero's Store",
             {hudIcon(F::Character), caption("Cmn_Store"_key)},
             node<StoreTradeLayer>(),
             {close(node<StoreTradeLayer>()), close(node<CharacterGrowingLayer>())}},
            {"the VIP's top-up",
             {hudIcon(F::Vip), caption("Top Up").in(node<VIP>())},
             node<GoldCharge>(),
             {close(node<GoldCharge>()), close(node<VIP>())}},
            {"the arena's line-up",
             {hudIcon(F::Arena), caption("battleArenaEmbattle"_key).in(node<Arena>())},
             node<Embattle>(),
             {close(node<Embattle>()), back(node<Arena>())}},
            fromArenasLoss<CharacterGrowingLayer>("main_function_character.png", "the arena's loss to the hero"),
            fromArenasLoss<EquipLayer>("main_function_equip.png", "the arena's loss to the workshop"),
            fromArenasLoss<Embattle>("main_function_battle_formation.png", "the arena's loss to the formation"),
            fromArenasLoss<HoroscopeLayer>("main_function_horoscope.png", "the arena's loss to the horoscope"),
            {"the daily events' peaches",
             {picture("main_function_daily_activity.png"), goButton(DailyEvent::Peach)},
             node<Peach>(),
             {back(node<Peach>())},
             kPeachTime},
            {"training's top-up",
             {hudIcon(F::Character), [] { playerState().baseInfo.gold = 0; },
              caption("Cmn_Train"_key).in(node<CharacterGrowingLayer>()).nth(0),
              caption("Cmn_TrainTypeZuanShi"_key).in(node<CharacterTrainNode>()),
              caption("Cmn_Train"_key).in(node<CharacterTrainNode>()), caption("Cmn_OK"_key).in(node<DialogLayer>())},
             node<GoldCharge>(),
             {close(node<GoldCharge>()), close(node<CharacterGrowingLayer>())}},
            // The contest and then the boss come last: the stand-in's day only runs forwards.
            icon(hudScreenOf(F::CrossServer), kContestTime),
            {"the daily events' contest",
             {picture("main_function_daily_activity.png"), goButton(DailyEvent::CrossServer)},
             node<Cross>(),
             {back(node<Cross>())},
             kContestTime},
            icon(hudScreenOf(F::WorldBoss), kBossTime),
            {"the daily events' boss",
             {picture("main_function_daily_activity.png"), goButton(DailyEvent::WorldBoss)},
             node<BossHud>(),
             {leaveButton()},
             kBossTime},
        });
    return doors;
}

TEST_F(SwitchboardJourney, EveryIconServiceAndShortcutOpensItsScreen) {
    logIn("veteran");
    const std::vector<Door> doors = everyDoor();
    // The online award is claimed where it stands, and two functions have no icon of their own.
    const FunctionId opensNothing[] = {F::OnlineAward, F::Reserved, F::EliteMission};
    for (int each = 0; each <= static_cast<int>(F::Vitality); ++each) {
        const auto id = static_cast<FunctionId>(each);
        EXPECT_TRUE(std::ranges::find(opensNothing, id) != std::end(opensNothing) ||
                    std::ranges::find(doors, id, &Door::function) != doors.end())
            << "no door for function " << each;
    }

    for (const FunctionId id : {F::Reserved, F::EliteMission})
        EXPECT_FALSE(sees(hudIcon(id)));
    for (const Door& door : doors)
        walkThrough(door);
}

} // namespace
} // namespace support
