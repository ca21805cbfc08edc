/*
 * Plays a new character through the mission chain on the test server, from the first mission up to
 * the workshop mission, once for each test parameter. The test accepts a mission, tries to hand it
 * in and fights one stage after each refusal until the server takes it; the mission's successorId
 * then leads to the next. Missions and heroes are looked up in the fixture's own World, and losses
 * are counted over the whole chain, not for each mission.
 */
#include "Adventurer.h"
#include "devserver/features/Characters.h"
#include "devserver/features/battle/Campaign.h"
#include "protocol/community/CharacterMessages.h"

namespace devserver {
namespace {

using Mission = game::SMissionData_Usual;

constexpr int kFirstMission = 120621, kFormationMission = 120640;
/// The chain goes on from here in screens that the stand-in does not serve.
constexpr int kWorkshopMission = 120630;
constexpr int kLossesAllowed = 2;

/// Plays as the tutorial teaches: the first pet in front of the hero, and no fight that a mission does not need.
struct MissionChain : StandIn, WithParamInterface<int> {
    MissionChain() {
        server.addAccount("hero", support::kDefaultPassword);
        server.editPlayer("hero", [this](Player& player) {
            player.nickname = "Hero";
            // The parameter packs two choices: 5 gives heroes.at(2) with 1 as the last argument,
            // so Range(0, 6) covers three heroes with both values.
            createCharacter(world, player, world.heroes.at(GetParam() / 2), GetParam() % 2);
        });
        // The bot is made only now, as the account and its character have to exist first.
        hero.emplace(server, "hero");
    }

    void seatFirstPet() {
        hero->send(OperateLineupRequest{LineupOp::OpenSeat, 1});
        Lineup lineup = hero->player().lineup;
        lineup[1] = hero->player().pets.at(0).dbId + kLineupPetOffset;
        hero->send(BattleLineupRequest{lineup});
    }

    /// The mission's stage, or the next one on the way to it.
    void fightTowards(const Mission& mission) {
        const int chapter = std::max(mission.monsterCities[0], mission.itemCities[0]);
        Player player = hero->player();
        int map = mission.guideMaps[0];
        // Steps back from the mission's map to the nearest one that the player has progress on.
        // Map 1 is taken without a look, which ends the loop.
        while (map > 1 && !findProgress(player, chapter, map))
            --map;
        const auto enemies = hero->enterMap(chapter, map).last<StageEnemiesNotice>();
        // On the mission's own map no stage beyond the target is fought: with current at 5 and a
        // target of 3 the index is 2, so a stage already passed is fought again. On an earlier map
        // the current stage is fought, to open the way.
        const int index =
            map == mission.guideMaps[0] ? std::min(enemies.current, mission.guideTargets[0] - 1) : enemies.current;
        losses += !hero->fight(enemies.enemies.at(index).enemyId).header.isWon();
    }

    bool handIn(const Mission& mission) {
        return hero->send(MissionCompleteRequest{mission.id}).last<MissionCompleteReply>().result == kSuccess;
    }

    const World world{support::assetsDir()};
    std::optional<Adventurer> hero;
    int losses = 0;
};

TEST_P(MissionChain, CanBePlayedToItsEndOnOneDaysVim) {
    for (int id = kFirstMission; id != kWorkshopMission;) {
        const Mission& mission = *world.tables.missions.find(id);
        SCOPED_TRACE(mission.name + " at level " + std::to_string(hero->player().level));
        ASSERT_EQ(hero->send(MissionAcceptRequest{MissionOp::Accept, id}).last<MissionAcceptReply>().result, kSuccess);
        if (id == kFormationMission)
            seatFirstPet();
        // The server alone decides when a mission is done, so handing in comes first: a mission
        // that needs no fight passes without one.
        while (!handIn(mission)) {
            ASSERT_NO_THROW(fightTowards(mission));
            ASSERT_LE(losses, kLossesAllowed);
        }
        id = mission.successorId;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHero, MissionChain, Range(0, 6));

} // namespace
} // namespace devserver
