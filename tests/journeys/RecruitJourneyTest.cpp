/*
 * Plays recruiting companions through the client's own windows and checks each result against the
 * player on the test server. The fixture's helpers open and close the recruiter and the character
 * window, and leave the city on screen so that the next helper can start there. The first journey
 * is one long chain in which each stage relies on the one before: recruit a pet, dismiss it, take
 * it back, hand in the mission. The second has the server refuse an invitation once and then
 * repeats it. Server-side players are edited before the login, so the client starts from the
 * edited state.
 */
#include "data/player/GamePlayNetController.h"
#include "features/character/FighttingVimController.h"
#include "journeys/CharacterWindowSteps.h"
#include "journeys/QuestSteps.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/city/GameWorld.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/city/map/MainMap.h"

namespace support {
namespace {

constexpr int kReedmere = 4, kTamerIsla = 1005, kRecruitMission = 120639, kStormOwl = 6, kStormKirin = 160;
// kTeamFull is the code with which the server refuses an adoption; the client answers it with the
// "recruitPetFull" toast.
constexpr int kChai = 2, kTeamFull = 8;

class RecruitJourney : public Journey {
protected:
    // Unlike talkTo() of the quest steps, this neither walks nor folds the base bar, so the hero
    // must already stand near the tamer and the bar must not cover the town.
    void openRecruiter() {
        const NPC& tamer = *waitForCity().sceneMap()->landmarks().npc(kTamerIsla);
        tap(tamer.toWorld(tamer.touchArea().centre()));
        waitFor(caption("recruit"_key).in(node<MissionDialog>()));
        tap(caption("recruit"_key).in(node<MissionDialog>()));
        waitFor<Recruit>();
        run(0.5f);
    }
    void closeRecruiter() {
        tap(picture("main_close_0_normal.png").in(node<Recruit>()));
        waitGone(node<Recruit>());
        run(0.5f);
    }
    static Finder card(const std::string& pet) { return caption(pet).in(node<Recruit>()); }

    void closeCharacterWindow() {
        tap(picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>()));
        waitGone(node<CharacterGrowingLayer>());
        // The bar still stands unfolded after the window closes and would cover the tamer for
        // openRecruiter().
        switchBaseBar(*this);
    }
    /// The carousel's dots, one for each page.
    static size_t pagesOf(CharacterModeNormalLayer& panel) {
        // The picture of an unlit dot is found for the current page too: the count equals the pets
        // plus one page for the hero.
        return picture("main_page_off.png").in(node(panel)).all().size();
    }
};

TEST_F(RecruitJourney, ARecruitJoinsTheTeamAndADismissedPetRejoinsForNothing) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // The mission has to be open, not completed, for the recruit to advance it and for the
        // hand-in at the end.
        std::erase(player.completedMissions, kRecruitMission);
        player.missions.push_back({.missionId = kRecruitMission});
        player.place = {kReedmere, 1480, 480 - 112};
        player.prestige = 500;
        devserver::Pet kirin;
        // The player's id times 1000 plus the pet's kind: a player with id 7 would get 7160 here.
        kirin.dbId = player.dbId * 1000 + kStormKirin;
        kirin.level = 40;
        kirin.libId = kStormKirin;
        player.formerPets.push_back(kirin);
    });
    logIn("veteran");
    run(1);
    const int petsBefore = playerState().getCharacterPetCount();
    const uint32_t powerBefore = FighttingVimController::calculateCurrentFightVim();
    const size_t pagesBefore = pagesOf(openCharacterWindow(*this).characterPanel());
    ASSERT_EQ(pagesBefore, static_cast<size_t>(petsBefore) + 1);
    closeCharacterWindow();

    openRecruiter();
    screenshot("recruit");
    tap(caption("recruitSpecialPet"_key));
    waitFor(card("Storm Kirin"));
    EXPECT_FALSE(sees(card("Storm Owl")));
    screenshot("recruit-special");
    tap(card("Storm Kirin"));
    waitFor(caption("Wanderers"));
    tap(caption("Wanderers"));
    waitFor(captionWith("came back"));
    screenshot("recruit-combination");
    // The recruiter's window and the details over it close with the same picture, so the one
    // nearest the centre is taken, which is that of the details.
    tap(picture("main_close_0_normal.png").in(node<Recruit>()).nearest(kDesignSize.centre()));
    waitGone(caption("recruitPetInfo"_key));
    tap(caption("recruitGeneralPet"_key));

    tap(card("Storm Owl"));
    waitFor(caption("recruitPetInfo"_key));
    EXPECT_TRUE(sees(caption(text("recruitOcc"_key) + " Mystic"))) << "the class and its caption, a space apart";
    screenshot("recruit-details");
    // The skill's tips stay while the finger rests on its row.
    const Vec2 skill = locate(captionWith("Storm Call"));
    press(skill);
    waitFor(captionWith("Lightning"));
    screenshot("recruit-skill");
    lift(skill);
    waitGone(captionWith("Lightning"));
    tap(caption("recruitInvite"_key));
    waitGone(card("Storm Owl"));
    EXPECT_TRUE(sees(card("Moon Hare"))) << "only the recruited card goes, and the page stays";

    // A pet of the highest city waits for its last map, whatever the prestige.
    tap(card("Frost Wolf"));
    waitFor(caption("recruitPetInfo"_key));
    tap(caption("recruitInvite"_key));
    run(0.5f);
    // The one request is the Storm Owl's. The half second before gives a second one time to
    // arrive, so the count shows that the client held the Frost Wolf's back.
    EXPECT_EQ(server.received<protocol::PetAdoptRequest>().size(), 1u);
    tap(picture("main_close_0_normal.png").in(node<Recruit>()).nearest(kDesignSize.centre()));
    waitGone(caption("recruitPetInfo"_key));
    screenshot("recruit-after");

    EXPECT_EQ(playerState().getCharacterPetCount(), petsBefore + 1);
    const uint32_t powerAfter = FighttingVimController::calculateCurrentFightVim();
    EXPECT_GT(powerAfter, powerBefore);
    const devserver::Player recruited = server.player("veteran");
    // The Storm Owl cost 90 of the 500 prestige.
    EXPECT_EQ(recruited.prestige, 410u);
    // State 1 marks the mission as fulfilled; it stays in the list until it is handed in.
    EXPECT_EQ(std::ranges::find(recruited.missions, kRecruitMission, &protocol::SPlayerMissionData::missionId)->state,
              1u);
    closeRecruiter();
    waitFor(caption(std::to_string(powerAfter)).in(node<PlayerInfo>()));

    // The newcomer has the last page of the carousel, and is dismissed from it.
    CharacterModeNormalLayer& panel = openCharacterWindow(*this).characterPanel();
    EXPECT_EQ(pagesOf(panel), pagesBefore + 1);
    // The window opens on the hero, page 0. With 3 pets before, the newcomer has page 4, which
    // takes 4 swipes.
    for (int page = 1; page <= petsBefore + 1; ++page)
        swipeToNextCharacter(*this);
    ASSERT_EQ(panel.GetCharacterListIndex(), petsBefore + 1);
    EXPECT_TRUE(sees(caption("Storm Owl").in(node(panel))));
    screenshot("recruit-new-page");
    tap(picture("character_mode_normal_leave.png").in(node(panel)));
    const std::string question = formatText("recruitDequeueDesc"_key, "Storm Owl");
    waitFor(caption(question));
    screenshot("recruit-dismiss-dialog");
    tap(caption("Cmn_OK"_key));
    // The pet leaves the client's state only some time after the tap, so the pages are counted
    // after this wait.
    waitUntil([&] { return !playerState().getPetByLibId(kStormOwl); }, "the dismissal");
    run(0.5f);
    EXPECT_EQ(pagesOf(panel), pagesBefore);
    EXPECT_EQ(panel.GetCharacterListIndex(), 0);
    EXPECT_EQ(playerState().getCharacterPetCount(), petsBefore);
    closeCharacterWindow();

    openRecruiter();
    waitFor(caption("recruitCanRejoin"_key).in(node<Recruit>()));
    screenshot("recruit-rejoin");
    tap(card("Storm Owl"));
    waitFor(caption("recruitRejoin"_key));
    tap(caption("recruitRejoin"_key));
    waitGone(card("Storm Owl"));
    EXPECT_TRUE(playerState().getPetByLibId(kStormOwl));
    EXPECT_EQ(server.player("veteran").prestige, 410u) << "a rejoin is free";
    closeRecruiter();

    // The tamer's dialog is opened by hand here, as openRecruiter() would go on to the recruiting
    // service instead of the mission.
    const NPC& tamer = *waitForCity().sceneMap()->landmarks().npc(kTamerIsla);
    tap(tamer.toWorld(tamer.touchArea().centre()));
    waitFor<MissionDialog>();
    handInMission(*this, "One More Friend", "recruit-hand-in");
    waitUntil([&] { return server.player("veteran").hasCompleted(kRecruitMission); });
}

TEST_F(RecruitJourney, TheTutorialLeadsToTheFirstCompanionAndARefusalLeavesTheButtonUsable) {
    server.editPlayer("newcomer", [](devserver::Player& player) {
        player.missions.push_back({.missionId = kRecruitMission});
        player.place = {kReedmere, 1480, 480 - 112};
    });
    logIn("newcomer");
    run(1);
    openRecruiter();
    screenshot("recruit-tutorial");
    tap(card("Chai"));
    waitFor(caption("recruitInvite"_key));
    screenshot("recruit-tutorial-details");

    // Set before the tap, since it applies to the next adoption request alone: the first
    // invitation fails, and the second, from the same details still open, goes through.
    server.refuseNext(protocol::PetAdoptRequest::kId, kTeamFull);
    tap(caption("recruitInvite"_key));
    waitForToast("recruitPetFull"_key);
    tap(caption("recruitInvite"_key));
    waitGone(card("Chai"));
    EXPECT_TRUE(playerState().getPetByLibId(kChai));
    screenshot("recruit-tutorial-done");
}

} // namespace
} // namespace support
