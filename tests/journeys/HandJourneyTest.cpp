// Taps as a hand makes them: the second click of a double click, about 80 ms after the first, reaches nothing that the
// first one uncovered or brought, and a tap a third of a second after a window shows is meant for it and acts.
#include "journeys/BossSteps.h"
#include "journeys/Doors.h"
#include "journeys/HudSteps.h"
#include "journeys/QuestSteps.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/WorldBossMessages.h"
#include "screens/battle/campaign/CampaignMap.h"
#include "screens/character/panel/CharactorPropertyTips.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/social/DailyAnnouncementLayer.h"

namespace support {
namespace {

class HandJourney : public Journey {
protected:
    GameWorld& city() { return waitForCity(); }
    Player& hero() { return *city().sceneMap()->crowd().mainPlayer(); }
    size_t walksAsked() const { return server.received<protocol::PersonMoveRequest>().size(); }

    /// The way into the screen that the icon of the HUD opens.
    const Door& doorOf(FunctionId function) {
        const auto door = std::ranges::find(m_doors, std::optional(function), &Door::function);
        if (door == m_doors.end())
            throw std::invalid_argument("no door by that icon");
        return *door;
    }

    /// The townsperson whose figure lies under the point, if any.
    const NPC* townspersonAt(Vec2 point) {
        for (const Node* each : node<NPC>().all())
            if (const auto& person = static_cast<const NPC&>(*each); person.touchArea().contains(person.toLocal(point)))
                return &person;
        return nullptr;
    }

    /// Clicks twice about 80 ms apart, and checks that the city beneath neither walked nor talked.
    void doubleClickLeavingTheCityAlone(Vec2 point) {
        const size_t walks = walksAsked();
        tapRepeatedly(point, 2);
        run(2);
        EXPECT_FALSE(hero().isWalking());
        EXPECT_EQ(walksAsked(), walks) << "the hero was sent walking";
        EXPECT_FALSE(sees(node<MissionDialog>())) << "a townsperson was spoken to";
    }

private:
    const std::vector<Door> m_doors = everyDoor();
};

TEST_F(HandJourney, ADoubleClickOnTheCloseOfTheNoticesOrOfTheDailyEventsLeavesTheTrackerBeneathAlone) {
    showsDailyNotice = true;
    logIn("newcomer");
    const Vec2 close = locate(picture("main_close_0_normal.png").in(node<DailyAnnouncementLayer>()));
    EXPECT_TRUE(waitFor(tracker()).worldBox().contains(close)) << "the tracker lies under the notices' close";
    doubleClickLeavingTheCityAlone(close);
    EXPECT_FALSE(sees(node<DailyAnnouncementLayer>()));
    screenshot("double-click-notices-close");

    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    run(0.5f);
    doubleClickLeavingTheCityAlone(locate(picture("main_close_0_normal.png").in(node<DailyActivity>())));
    EXPECT_FALSE(sees(node<DailyActivity>()));

    tap(tracker());
    waitFor<MissionDialog>();
    EXPECT_TRUE(hero().isWalking() || walksAsked() > 0) << "the tracker answers a tap once the notices have gone";
}

TEST_F(HandJourney, ADoubleClickOnAcceptLeadsThroughThePortalWithoutTalkingToTheTownspersonBehindIt) {
    constexpr int kReedmere = 4, kBoarTrouble = 120626, kSmithGarrick = 1004, kPeddlerVane = 1007;
    server.editPlayer("newcomer", [](devserver::Player& player) {
        player.completedMissions = {120621, 120622, 120623, 120624, 120625, 120640};
        player.place = {kReedmere, 1296, 480 - 144};
    });
    logIn("newcomer");
    const NPC& smith = *city().sceneMap()->landmarks().npc(kSmithGarrick);
    tap(smith.toWorld(smith.touchArea().centre()));
    waitFor<MissionDialog>();
    tap(caption("Boar Trouble").in(node<MissionDialog>()));
    const Vec2 accept = locate(caption("missionNowAccept"_key));
    EXPECT_EQ(townspersonAt(accept), city().sceneMap()->landmarks().npc(kPeddlerVane)) << "the peddler stands behind";
    screenshot("double-click-accept");
    tapRepeatedly(accept, 2);
    waitFor<CampaignMap>();
    run(2);
    EXPECT_FALSE(sees(node<MissionDialog>())) << "the peddler was spoken to";
    EXPECT_TRUE(server.player("newcomer").hasMission(kBoarTrouble));
    EXPECT_EQ(server.received<protocol::MissionAcceptRequest>().size(), 1u);
}

/// Each of these is a scene over the city, so the second click would fall on the city that the first brought back.
TEST_F(HandJourney, ADoubleClickOnTheBackOrTheCloseOfAScreenOverTheCityLeavesTheCityThatComesBackStill) {
    using enum FunctionId;
    // The contest comes last: the stand-in's day only runs forwards.
    constexpr std::pair<FunctionId, std::string_view> kScreens[] = {{Arena, "arena"},
                                                                    {StarChallenge, "star-challenge"},
                                                                    {WorldMap, "world-map"},
                                                                    {Formation, "line-up"},
                                                                    {CrossServer, "contest"}};
    prepareForDoors(server);
    logIn("veteran");
    for (const auto& [function, name] : kScreens) {
        const Door& door = doorOf(function);
        SCOPED_TRACE(door.name);
        openDoor(*this, door);
        doubleClickLeavingTheCityAlone(locate(*exitOf(*door.hudScreen)));
        EXPECT_FALSE(sees(door.opens));
        screenshot(format("double-click-%s-exit", std::string(name).c_str()));
    }
}

TEST_F(HandJourney, ADoubleClickOnCollectAfterTheBossesFightLeavesTheHeroStandingInItsCity) {
    logIn("veteran");
    openDoor(*this, doorOf(FunctionId::WorldBoss));
    attackBoss(*this);
    skipToTheBossResult(*this);
    doubleClickLeavingTheCityAlone(locate(collectButton()));
    EXPECT_FALSE(sees(node<Battle>()));
    EXPECT_EQ(server.received<protocol::WorldBossBattleRequest>().size(), 1u);
    screenshot("double-click-boss-collect");
}

/// The details close on any touch and claim every one, so the second click would shut what the first opened.
TEST_F(HandJourney, ADoubleClickOnAttributeDetailsLeavesThemShown) {
    logIn("veteran");
    openDoor(*this, doorOf(FunctionId::Character));
    const Finder details = node<CharactorPropertyTips>();
    tapRepeatedly(locate(caption("Cmn_Detials"_key)), 2);
    run(1);
    EXPECT_TRUE(sees(details));
    screenshot("double-click-attribute-details");
    tap(Vec2(100, 100));
    waitGone(details);
}

} // namespace
} // namespace support
