// Recruiting, dismissing and rejoining, as the veteran can.
#include "Fixture.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/PlayerMessages.h"

namespace devserver {
namespace {

constexpr int32_t kStormOwl = 6, kAshenLynx = 21, kStormKirin = 160, kRecruitMission = 120639;

struct Recruiting : StandIn {
    Recruiting() {
        server.editPlayer("veteran", [](Player& player) {
            // Recruiting kStormOwl costs 90, so 100 prestige is enough and leaves 10. The mission
            // is added as already accepted, for the recruit to finish.
            player.prestige = 100;
            player.missions.push_back({.missionId = kRecruitMission});
        });
        veteran.enter("veteran").forget();
    }

    Player player() const { return server.player("veteran"); }
    PetAdoptReply adopt(int32_t libId, PetAdoptMode mode) {
        return veteran.send(PetAdoptRequest{libId, mode}).last<PetAdoptReply>();
    }

    Bot veteran{server};
};

TEST_F(Recruiting, ARecruitTellsThePetAndThePrestigeBeforeTheReplyAndFinishesTheMission) {
    veteran.send(PetAdoptRequest{kStormOwl, PetAdoptMode::Recruit});
    const std::vector<MessageId> ids = veteran.ids();
    const std::vector<MessageId> order{PetAttribNotice::kId, PetHoroscopeNotice::kId, UpdateMoneyNotice::kId,
                                       PetAdoptReply::kId};
    std::vector<MessageId> seen;
    // Keeps only the four kinds in question, in the order of arrival. Other messages between them
    // do no harm, but a missing, repeated or misplaced one fails the comparison.
    std::ranges::copy_if(ids, std::back_inserter(seen), [&](MessageId id) { return std::ranges::count(order, id); });
    EXPECT_EQ(seen, order);
    const PetAdoptReply reply = veteran.last<PetAdoptReply>();
    EXPECT_EQ(reply.result, kSuccess);
    EXPECT_EQ(reply.libId, kStormOwl);
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().prestige, 10u);
    const Player after = player();
    EXPECT_EQ(after.prestige, 10u);
    EXPECT_TRUE(std::ranges::count(after.pets, kStormOwl, &Pet::libId));
    // The fixture added the recruit mission last, so back() finds it.
    EXPECT_EQ(after.missions.back().state, 1u);
}

TEST_F(Recruiting, ARefusalNamesItsReasonAndChangesNothing) {
    // Pairs of a libId and the result code expected for it. The cases run one after another on the
    // same player, so a refusal that took prestige or added a pet would show in the checks at the
    // end.
    const std::pair<int32_t, int32_t> cases[] = {{999, 2}, {kStormKirin, 3}, {kAshenLynx, 3}, {2, 4}, {7, 6}, {11, 5}};
    for (const auto& [libId, result] : cases)
        EXPECT_EQ(adopt(libId, PetAdoptMode::Recruit).result, result) << libId;
    EXPECT_EQ(adopt(kStormOwl, PetAdoptMode::Rejoin).result, 2) << "it never left";
    EXPECT_EQ(player().prestige, 100u);
    EXPECT_EQ(player().pets.size(), 4u);
}

TEST_F(Recruiting, ADismissedPetIsOfferedAtEveryLogonAndRejoinsAsItLeftForNothing) {
    Player before = player();
    // Copied before the dismissal, so that the pet which rejoins can be compared with the one that
    // left.
    const Pet leaving = before.pets[1];
    veteran.send(PetAdoptRequest{leaving.libId, PetAdoptMode::Dismiss});
    // The dismissal itself brings the offer to come back, as a single notice in the invited form;
    // the player need not log on again for it.
    const auto invited = veteran.take<PetAttribNotice>();
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0].form, PetAttribNotice::kInvitedForm);
    EXPECT_EQ(invited[0].invited.libId, leaving.libId);
    EXPECT_EQ(invited[0].invited.level, leaving.level);
    EXPECT_EQ(veteran.last<PetAdoptReply>().result, kSuccess);
    // The line-up stores a pet as its dbId plus kLineupPetOffset. A search for the bare dbId could
    // miss a pet that is still seated.
    EXPECT_FALSE(std::ranges::count(player().lineup, leaving.dbId + kLineupPetOffset));
    EXPECT_EQ(player().followingPet, before.followingPet) << "another pet follows";

    // The client asks the dismissed pet to stop following; the one that follows stays.
    veteran.send(ShowFollowPetRequest{leaving.dbId, false});
    EXPECT_EQ(veteran.last<ShowFollowPetReply>().petLibId, before.followingPet);

    // A second bot logs on as the same player. Its messages are not forgotten after enter, because
    // the offer is among them.
    Bot again{server};
    again.enter("veteran");
    const auto offered = again.take<PetAttribNotice>();
    EXPECT_TRUE(std::ranges::count_if(offered, [&](const PetAttribNotice& notice) {
        return notice.form == PetAttribNotice::kInvitedForm && notice.invited.libId == leaving.libId;
    }));

    EXPECT_EQ(again.send(PetAdoptRequest{leaving.libId, PetAdoptMode::Rejoin}).last<PetAdoptReply>().result, kSuccess);
    const Player after = player();
    EXPECT_EQ(after.prestige, before.prestige);
    // The pet comes back at the end of the list and not at its old index 1, and is otherwise the
    // same as the copy taken before it left.
    EXPECT_EQ(after.pets.back(), leaving);
    EXPECT_TRUE(after.formerPets.empty());
}

} // namespace
} // namespace devserver
