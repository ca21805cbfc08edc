/*
 * Lists the ways into the game's screens and walks a journey through one of them and back to the
 * city. A Door holds the steps that lead in, the finder that tells that the screen is open, and
 * the steps out; a step is either something to tap or a function that changes the client's state.
 * Call prepareForDoors before the login, then open and close the doors one by one in everyDoor's
 * order, because their times only run forwards. Doors made from a HudScreen carry no steps and are
 * handed to the helpers of HudSteps.
 */
#include "journeys/Doors.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/shop/DailyActivityController.h"
#include "journeys/CampaignSteps.h"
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

// The place where prepareForDoors puts the hero, and the people whom the doors made by asking()
// talk to.
constexpr int kReedmere = 4, kTamerIsla = 1005, kCourierPia = 1006, kPeddlerVane = 1007;
/// The peaches fall from ten until eleven, the contest follows until half past twelve, and the boss opens at two.
constexpr sys_seconds kPeachTime = sys_days(2024y / June / 3) + 10h + 5min;
constexpr sys_seconds kContestTime = sys_days(2024y / June / 3) + 11h + 5min;
// Right on the opening; openDoor runs two seconds more before it looks for the way in.
constexpr sys_seconds kBossTime = sys_days(2024y / June / 3) + 14h;

// Gives a finder and taps nothing, unlike the close() that takes a journey. It is bound to one
// screen because stacked windows, such as the top-up over the VIP's, have the same button.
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
// The event is captured by value, since the finder is used long after this call has returned.
Finder goButton(DailyEvent event) {
    return node<MenuItem>([event](const MenuItem& item) { return item.tag() == static_cast<int>(event); })
        .in(node<DailyActivity>());
}

// Leaves the taps and closes empty: openDoor and closeDoor see the HudScreen and take their own
// path. The door keeps a pointer to that screen, so pass an element of kHudScreens and not a
// passing copy.
Door icon(const HudScreen& screen, std::optional<sys_seconds> at = std::nullopt) {
    const std::string name = nameOf(*screen.type) + (screen.function ? format(" by the icon of function %d",
                                                                              static_cast<int>(*screen.function))
                                                                     : " by the daily events' icon");
    return {name, {}, shown(screen), {}, at, screen.function, std::nullopt, &screen};
}
// The id must be in kHudScreens, as the result of the search is used without a look at the end.
const HudScreen& hudScreenOf(FunctionId id) {
    return *std::ranges::find(kHudScreens, std::optional(id), &HudScreen::function);
}
/// A shortcut of the panel that the arena shows after a lost challenge.
template <class Screen>
Door fromArenasLoss(const std::string& icon, const std::string& name) {
    // Shows a lost challenge without fighting one: the result is written into the client's state
    // and the arena is told to show it. This runs as the second step, after the tap that opens the
    // arena, and looks the arena up only then.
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
// The talk itself is not a step: openDoor starts it from the person's id, so the one tap left is
// the service in the dialog.
template <class Screen>
Door asking(int person, TextKey what, const std::string& name) {
    return {name, {service(what)}, node<Screen>(), {close(node<Screen>())}, std::nullopt, std::nullopt, person};
}

// Takes one step of a door. A function is run at once; a finder gets up to five seconds to appear
// before it is tapped, and half a second follows so that the next step meets a settled screen.
void tapInTurn(Journey& journey, const Step& step) {
    if (const auto* setUp = std::get_if<std::function<void()>>(&step))
        return (*setUp)();
    const Finder& what = std::get<Finder>(step);
    journey.waitFor(what, 5);
    journey.tap(what);
    journey.run(0.5f);
}

} // namespace

// Starts the clock at the earliest of the doors' times, so that no door has to turn it back.
void prepareForDoors(devserver::DevServer& server) {
    server.setServerTime(kPeachTime);
    server.editPlayer("veteran", [](devserver::Player& player) { player.place = {kReedmere, 1190, 480 - 112}; });
}

// The order is part of the result. Doors with a time stand in the order of the clock: peaches,
// then contest, then boss. Put a new one where its time belongs.
std::vector<Door> everyDoor() {
    std::vector<Door> doors;
    // The boss and the contest are left out here because they are closed at the starting time;
    // they join the end of the list with times of their own.
    for (const HudScreen& screen : kHudScreens)
        if (screen.function != F::WorldBoss && screen.function != F::CrossServer)
            doors.push_back(icon(screen));
    // The training door sets the client's gold to 0 on the way, so that training paid in gold
    // cannot be afforded and leads to the top-up. That change outlives the door, so a later door
    // should not count on the hero's gold.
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

// Sets the clock first, then finds the right way in. Only a door without a HudScreen goes on to
// have its first step looked at, so such a door needs at least one. The base bar is switched only
// if that step is a tap on something not in sight and no person was spoken to.
void openDoor(Journey& journey, const Door& door) {
    SCOPED_TRACE(door.name);
    if (door.at) {
        journey.server.setServerTime(*door.at);
        // For the server's word of what is open now.
        journey.run(2);
    }
    if (door.hudScreen)
        return open(journey, *door.hudScreen);
    if (door.person)
        talkTo(journey, *door.person);
    // Some of the city's icons show with the base bar folded, others with it unfolded.
    if (const auto* first = std::get_if<Finder>(&door.taps.front()); first && !door.person && !journey.sees(*first))
        switchBaseBar(journey);
    for (const Step& each : door.taps)
        tapInTurn(journey, each);
    // Arrival is proved by the door's own finder, not by the last tap having gone through.
    journey.waitFor(door.opens, 5);
    journey.run(0.5f);
}

// The counterpart of openDoor. The closes are listed from the innermost screen outwards, so each
// button is free to tap when its turn comes.
void closeDoor(Journey& journey, const Door& door) {
    SCOPED_TRACE(door.name);
    if (door.hudScreen)
        return close(journey, *door.hudScreen);
    for (const Finder& each : door.closes)
        tapInTurn(journey, each);
    journey.waitGone(door.opens);
    // The boss has a city of its own, so the screen's going is not yet the return; for a door that
    // never led there this holds at once.
    journey.waitUntil([] { return !battleController().isInBossCity(); }, "the way back");
    journey.waitForCity();
}

// Makes a door's name fit for a file: letters and digits in lower case, and each run of anything
// else a single dash, with none at the start. "the VIP's top-up" becomes "the-vip-s-top-up". The
// casts are needed because isalnum and tolower are undefined for negative characters.
std::string fileNameOf(const std::string& door) {
    std::string name;
    for (const char each : door)
        if (std::isalnum(static_cast<unsigned char>(each)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    return name;
}

} // namespace support
