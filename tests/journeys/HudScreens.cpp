/*
 * Opens and closes the HUD's screens by touch, driven by a table that pairs each icon with the
 * class of the screen it leads to. From one row come the icon to tap, a finder for the screen and
 * whichever exit is visible on it. open() ends once the screen shows and close() once the city is
 * back, so rows can be played one after another. The finders are evaluated against the nodes of
 * the moment, so an exit can be looked up only while its screen is open.
 */
#include "journeys/HudScreens.h"

#include "features/battle/BattleController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/boss/BossHud.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/settings/SystemSetting.h"
#include "screens/workshop/EquipLayer.h"

namespace support {

using enum FunctionId;

// The size is part of the type: a row too many does not compile, while a row too few would leave a
// null type that the functions below dereference. Two rows may share a class, as Portrait and
// Character do. The last has no function, which makes iconOf() fall back to a picture.
const std::array<HudScreen, 26> kHudScreens = {{{Portrait, &typeid(CharacterGrowingLayer)},
                                                {TopUp, &typeid(GoldCharge)},
                                                {Vip, &typeid(VIP)},
                                                {Arena, &typeid(game::Arena)},
                                                {StarChallenge, &typeid(Fulong)},
                                                {WorldBoss, &typeid(BossHud)},
                                                {Peach, &typeid(game::Peach)},
                                                {CrossServer, &typeid(Cross)},
                                                {Wealth, &typeid(WealthLayer)},
                                                {MoneyTree, &typeid(MoneyTreeLayer)},
                                                {LogonGift, &typeid(GiftLayer)},
                                                {Settings, &typeid(SystemSetting)},
                                                {WorldMap, &typeid(WorldMapLayer)},
                                                {Workshop, &typeid(EquipLayer)},
                                                {Character, &typeid(CharacterGrowingLayer)},
                                                {Formation, &typeid(Embattle)},
                                                {Horoscope, &typeid(HoroscopeLayer)},
                                                {Talisman, &typeid(TalismanLayer)},
                                                {Friends, &typeid(Friend)},
                                                {QuestLog, &typeid(MissionList)},
                                                {TreasureHunt, &typeid(game::TreasureHunt)},
                                                {Activities, &typeid(ActivityMain)},
                                                {VipWheel, &typeid(VIPRotate)},
                                                {SmashEggs, &typeid(SmashEggsLayer)},
                                                {Vitality, &typeid(game::Vitality)},
                                                {std::nullopt, &typeid(DailyActivity)}}};

// An absent function selects the picture, as there is no id by which hudIcon() could find that
// icon.
Finder iconOf(const HudScreen& screen) {
    return screen.function ? hudIcon(*screen.function) : picture("main_function_daily_activity.png");
}

// Compares the dynamic type, so a class derived from the screen's does not match, as it would with
// a cast. The finder keeps a reference to the row, which must therefore outlive it; rows of
// kHudScreens do.
Finder shown(const HudScreen& screen) {
    return {"a " + nameOf(*screen.type), [&screen](const Node& node) { return typeid(node) == *screen.type; }};
}

void open(Journey& journey, const HudScreen& screen) {
    SCOPED_TRACE(nameOf(*screen.type));
    // Works from either state of the bar: it is switched only when the icon is not there, and it
    // is left as it then stands.
    const Finder icon = iconOf(screen);
    // Some of the icons show with the base bar folded, others with it unfolded.
    if (!journey.sees(icon))
        switchBaseBar(journey);
    journey.tap(icon);
    journey.waitFor(shown(screen));
}

std::optional<Finder> exitOf(const HudScreen& screen) {
    const Finder opened = shown(screen);
    // The order is the preference when several are visible. Each is sought inside the opened
    // screen, so a close button of some other window is not taken.
    const Finder exits[] = {picture("main_close_0_normal.png").in(opened), leaveButton().in(opened),
                            picture("vip_rotation_close_button_normal.png").in(opened)};
    const auto exit = std::ranges::find_if(exits, &Journey::sees);
    // Copies the finder out of the local array, which ends with this call. With no exit in sight
    // the result is empty, and the caller has to check it.
    return exit == std::end(exits) ? std::nullopt : std::optional(*exit);
}

void close(Journey& journey, const HudScreen& screen) {
    SCOPED_TRACE(nameOf(*screen.type));
    const std::optional<Finder> exit = exitOf(screen);
    // A failed assertion leaves only this function, not the whole test. Without it an empty
    // optional would be dereferenced below.
    ASSERT_TRUE(exit) << "no way to close " << nameOf(*screen.type);
    journey.tap(*exit);
    journey.waitGone(shown(screen));
    // Leaving the boss screen also means leaving the boss city, which has to happen before the
    // ordinary city can be awaited. Where no boss city was entered, the condition holds at once.
    journey.waitUntil([] { return !battleController().isInBossCity(); }, "the way back");
    journey.waitForCity();
}

void openAndClose(Journey& journey, const HudScreen& screen) {
    open(journey, screen);
    close(journey, screen);
}

} // namespace support
