/*
 * Walks the hero through the cities and checks positions, camera, pets and what the server and
 * another player receive. An account is placed on the server before its logon; after that a tap or
 * a posted notification starts a change, and the test steps until the hero stops or a city stands
 * again. Positions are map points with y upwards, turned into screen points by taking off the
 * camera. The last test also stops and restarts the server, which then has to know the account
 * from disk.
 */
#include "app/Notify.h"
#include "app/settings/SafeAccountInfor.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "journeys/Journey.h"
#include "journeys/harness/OtherPlayer.h"
#include "protocol/community/CityMessages.h"
#include "screens/city/GameWorld.h"
#include "screens/city/LoadingScreen.h"
#include "screens/city/map/MainMap.h"
#include "ui/GlobalUIController.h"
#include "ui/toasts/Toast.h"

namespace support {
namespace {

using namespace protocol;

constexpr int kReedmere = 4, kHighfell = 10005, kElder = 1001, kEmberFox = 3;
// In map points this covers x from 832 to 992 and y from 96 to 160.
constexpr Rect kWall{832, 96, 160, 64};

// The inherited constructors let RestartJourney hand in its own server options.
class CityMapJourney : public Journey {
public:
    using Journey::Journey;

protected:
    // Dereferences the scene map, which is null after a change to a city that has none; that case
    // is checked on the city itself.
    MainMap& map() { return *waitForCity().sceneMap(); }
    Player& hero() { return *map().crowd().mainPlayer(); }
    // The map node moves against the camera, so its negated position is the map point in the
    // screen's lower left corner.
    Vec2 camera() { return -map().tileMap().parallaxNode().position(); }

    /// In map points, with y upwards.
    void logInAt(const std::string& account, Vec2 point) {
        // The server counts y from the top, so a y of 144 is stored as 336.
        server.editPlayer(account, [&](devserver::Player& player) {
            player.place = {kReedmere, point.x, 480 - point.y};
        });
        logIn(account);
        run(1);
    }

    // The point must be in view, as the tap goes to its place on the screen. A failed assertion
    // here leaves this helper but not the calling test. The wall is checked at each poll of the
    // wait, not just at the end.
    void walkTo(Vec2 point) {
        tap(point - camera());
        ASSERT_TRUE(hero().isWalking());
        waitUntil([&] {
            EXPECT_FALSE(kWall.contains(hero().position()));
            return !hero().isWalking();
        });
    }

    void changeCity(int city) {
        post(notify::kChangeCity, IntPayload(city));
        waitForCity();
    }

    // Counts the figures on the map rather than asking the crowd, so a pet that outlived its owner
    // would be noticed.
    auto pets() {
        return std::ranges::count_if(map().tileMap().getChildByOrder(TMXAloneMap::kPersons).children(),
                                     [](const Ptr<Node>& figure) { return dynamic_cast<PetFollow*>(figure.get()); });
    }
};

TEST_F(CityMapJourney, TheHeroWalksRoundAWallWithThePetAndOthersAreTold) {
    logInAt("veteran", {784, 144});
    OtherPlayer& other = logInOther("newcomer");
    other.send(PlayerEnterRoomRequest{});
    // Draws first, so that the layer is read where the present camera puts it.
    const auto farLayerX = [&] {
        director.draw();
        return map().tileMap().parallaxNode().children().front()->toWorld({}).x;
    };
    const float cameraBefore = camera().x, farBefore = farLayerX();

    walkTo({1040, 140});
    // The hero ends in the middle of a 32-point cell: y 140 lies between 128 and 160, which gives
    // 144.
    EXPECT_EQ(hero().position(), Vec2(1040, 144));
    EXPECT_EQ(camera().x, 1040 - 400);
    // The far layer goes half as fast. The camera moves from 384 to 640, so the layer shifts by
    // 128.
    EXPECT_FLOAT_EQ(farBefore - farLayerX(), (camera().x - cameraBefore) / 2);
    const auto sent = server.received<PersonMoveRequest>();
    ASSERT_EQ(sent.size(), 1u);
    // A second point in the path shows that the way round the wall has a bend and went out as one
    // request.
    EXPECT_FALSE(sent[0].path[1].isEnd());
    ASSERT_EQ(other.received<PersonMoveReply>().size(), 1u);
    EXPECT_EQ(other.received<PersonMoveReply>()[0].path, sent[0].path);

    // Its place behind the hero is on the wall, so the pet waits below that.
    const PetFollow& pet = *map().crowd().GetPetFollow(hero().dbId);
    waitUntil([&] { return !pet.isWalking(); });
    EXPECT_EQ(pet.position(), Vec2(944, 80));
    screenshot("city-wall");

    // This point is inside the wall, so the hero stops in the cell below it.
    walkTo({880, 140});
    EXPECT_EQ(hero().position(), Vec2(880, 80));
    // A touch on the very spot is a walk of no length, and must end.
    tap(hero().position() - camera());
    run(0.2f);
    EXPECT_FALSE(hero().isWalking());
    EXPECT_EQ(hero().position(), Vec2(880, 80));
}

TEST_F(CityMapJourney, TheCameraStopsAtTheEdgesAndThePortalOpensTheChapterMap) {
    logInAt("veteran", {1640, 112});
    // Centring on x 1640 would put the camera at 1240, beyond the last full view at 1120.
    EXPECT_EQ(camera(), Vec2(1920 - 800, 0));
    screenshot("city-portal");
    int opened = 0;
    const Subscription watch = observe(notify::kOpenSandTable, [&] { ++opened; });
    walkTo({1776, 144});
    run(0.5f);
    // Still 1 after half a second of standing there, so the portal doesn't fire repeatedly.
    EXPECT_EQ(opened, 1);

    quit();
    logInAt("newcomer", {100, 112});
    EXPECT_EQ(camera(), Vec2(0, 0));
}

TEST_F(CityMapJourney, ATouchOnAnNpcWalksThereAndAsksForItsDialog) {
    logIn("newcomer");
    waitFor(picture("main_mission_symbol_accept.png"));
    screenshot("city");
    int talkedTo = 0;
    const Subscription watch =
        observe(notify::kShowMissionDialog, [&](const IntPayload& npc) { talkedTo = npc.value; });
    const NPC& elder = *map().landmarks().npc(kElder);
    tap(elder.toWorld(elder.touchArea().centre()));
    waitUntil([&] { return talkedTo == kElder; });
    // The goal is one cell below the elder; 23 is just over half a cell's diagonal, 22.6.
    EXPECT_LE(distance(hero().position(), elder.position() - Vec2(0, 32)), 23);
}

TEST_F(CityMapJourney, ALeavingPlayerTakesThePetAndAnotherTakesThePlace) {
    std::vector<int> others;
    for (int i = 0; i < 25; ++i)
        others.push_back(server.addStroller(kReedmere, kEmberFox));
    logIn("newcomer");
    const Crowd& crowd = map().crowd();
    // The newcomer has no pet, so 20 pets for a count of 20 means that the hero isn't counted.
    // Five of the 25 strollers stay hidden.
    EXPECT_EQ(crowd.GetCurrentPlayerCount(), 20);
    EXPECT_EQ(pets(), 20);
    screenshot("city-crowd");

    // Picks a stroller on show, since the departure of a hidden one would free no place.
    const int leaver = *std::ranges::find_if(others, [&](int id) { return crowd.GetPlayer(id); });
    const Weak<PetFollow> leaversPet = crowd.GetPetFollow(leaver);
    server.removeStroller(leaver);
    waitUntil([&] { return !crowd.GetPlayer(leaver); });
    EXPECT_FALSE(leaversPet);
    EXPECT_EQ(crowd.GetCurrentPlayerCount(), 20);
    EXPECT_EQ(pets(), 20);

    SafeAccountInfor::setCurrentPlayersAmount(5);
    post(notify::kMaxShowCountOfPlayerChanged);
    // Read straight after the post, so the surplus must go at once.
    EXPECT_EQ(crowd.GetCurrentPlayerCount(), 5);
    EXPECT_EQ(pets(), 5);
}

TEST_F(CityMapJourney, OtherCitiesLoadAndABadIdLeavesNoMap) {
    logIn("veteran");
    post(notify::kChangeCity, IntPayload(kHighfell));
    waitFor<LoadingScreen>();
    run(0.9f);
    screenshot("city-loading");
    waitForCity();
    waitFor(caption("Captain Hale"));
    screenshot("city-highfell");

    battleController().worldBoss.boss.name = "Aldric";
    battleController().worldBoss.reviveCooldown = 60;
    changeCity(kWorldBossCity);
    EXPECT_FALSE(map().landmarks().portal()->isVisible());
    EXPECT_TRUE(map().landmarks().npc(NPC::kWorldBossId));
    EXPECT_GT(hero().zOrder(), map().landmarks().npc(NPC::kStatueId)->zOrder());
    walkTo({580, 170});
    // While the cooldown runs, the walk to 580 is cut short at x 400.
    EXPECT_EQ(hero().position().x, 400);
    battleController().worldBoss.reviveCooldown = 0;
    walkTo({580, 170});
    screenshot("city-boss");

    changeCity(-1);
    EXPECT_FALSE(waitForCity().sceneMap());
    run(0.2f);
    // Set by hand to show that the change of city releases it. The unknown id then falls back to
    // kReedmere.
    battleController().requestLock = true;
    changeCity(kLastCity + 1);
    EXPECT_FALSE(battleController().requestLock);
    EXPECT_EQ(battleController().currentSceneId, kReedmere);
    EXPECT_TRUE(map().landmarks().npc(kElder));
}

TEST_F(CityMapJourney, ALogonQuietlyBringsOnlyThatAccountsPetAndARefusalChangesNone) {
    logIn("veteran");
    EXPECT_EQ(pets(), 1);
    // A refusal for the hero's own pet must leave the one on the map alone.
    server.send("veteran", encode(ShowFollowPetReply{.result = 2, .playerDbId = hero().dbId}));
    step();
    EXPECT_EQ(pets(), 1);

    logIn("newcomer");
    EXPECT_EQ(pets(), 0);
    EXPECT_THAT(toasts, testing::IsEmpty());
    EXPECT_THAT(log(), testing::Not(testing::HasSubstr("no experience")));
}

/// Its servers keep their accounts on disk.
class RestartJourney : TempDir, public CityMapJourney {
protected:
    // TempDir is the first base, so the folder exists before the server options are built and is
    // removed after the journey has ended.
    RestartJourney() : CityMapJourney([folder = path()](auto& options) { options.stateFolder = folder; }) {}
};

TEST_F(RestartJourney, AKilledServerBringsOneDialogAndThenANewLogin) {
    logInAt("veteran", {400, 144});
    walkTo({496, 176});
    // Weak, so that the check after the return to the login can tell whether the old city was
    // really released.
    const Weak<GameWorld> city = &waitForCity();
    // Half of these toasts hang on the city and half on the global node, so some are still queued
    // for a city that is about to go.
    for (int i = 0; i < 30; ++i)
        MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(
            "Queued", ToastKind::Success, i % 2 ? *city.get() : globalUi().getGlobalToastNode());
    server.stop();
    waitFor(caption("commonMessageReconnectCommonServer"_key));
    server.restart();
    run(1);
    // The server has been back for a second by now, and still there must be one dialog, neither
    // doubled nor gone.
    EXPECT_EQ(globalUi().getGlobalDialogNode().children().size(), 1u);
    screenshot("city-reconnect");

    tap(caption("Cmn_OK"_key));
    waitFor(startButton());
    EXPECT_FALSE(city);
    logIn("veteran");
    EXPECT_EQ(server.received<PersonMoveRequest>().size(), 0u) << "it is a new server";
    EXPECT_LT(distance(hero().position(), {496, 176}), 32) << "which knows where the walk ended";
    walkTo(hero().position() + Vec2(96, 0));
}

} // namespace
} // namespace support
