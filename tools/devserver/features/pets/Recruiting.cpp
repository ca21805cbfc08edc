// The recruiter: new pets for prestige, and dismissed pets that rejoin for nothing.
#include "data/rules/NewPlayerMissions.h"
#include "data/rules/PlayerRules.h"
#include "data/rules/RecruitRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/StageMessages.h"

namespace devserver {
namespace {

using game::RecruitRules::kFirstCityPet;
using game::RecruitRules::kLastCityPet;

// None of these may be zero, which recruitRefusal keeps for a pet that may be recruited.
constexpr int32_t kNoSuchPet = 2, kNotRecruitable = 3, kAlreadyHas = 4, kNotYet = 5, kNoPrestige = 6, kTeamFull = 8;
/// The client has a slot for each of 30 pets.
constexpr size_t kMostPets = 30;
constexpr int32_t kNoPet = -1;

// Gives the vector's end when no pet has the id. The iterator is as const as the vector, so
// recruitRefusal can search a const player while rejoin and dismiss get one they can erase by.
auto findLib(auto& pets, int32_t libId) {
    return std::ranges::find(pets, libId, &Pet::libId);
}

/// What the recruiter shows of a pet that left: the level and hp it had, and the design's other values.
SRecruitInvited invitedOf(const World& world, const Pet& pet) {
    const game::SActorData& actor = world.tables.actors.GetActorAttrib(pet.libId);
    return {pet.libId,
            pet.level,
            static_cast<uint32_t>(petStats(world, pet).hp),
            static_cast<uint32_t>(actor.force),
            static_cast<uint32_t>(actor.skillFigure),
            static_cast<uint32_t>(actor.mp)};
}

// Runs at logon and sends one notice for each former pet. A later dismissal sends the same form
// for its own pet.
void tellFormerPets(Session& session) {
    for (const Pet& pet : session.player().formerPets)
        session.send(
            PetAttribNotice{.form = PetAttribNotice::kInvitedForm, .invited = invitedOf(session.realm.world, pet)});
}

void answer(Session& session, const PetAdoptRequest& request, int32_t result) {
    session.send(PetAdoptReply{result, request.libId, request.mode});
}

/// Zero when the player may recruit the pet.
int32_t recruitRefusal(const World& world, const Player& player, int32_t libId) {
    // The id comes straight from the request, so it is looked up with a find that may give null
    // before anything reads the design.
    const game::SActorData* actor = world.tables.actors.find(libId);
    if (!actor)
        return kNoSuchPet;
    if (actor->kind != game::ActorKind::RecruitablePet || libId < kFirstCityPet || libId > kLastCityPet ||
        game::PlayerRules::is_pet_from_activity(libId))
        return kNotRecruitable;
    // A dismissed pet counts as one the player has: it comes back through rejoin, not by paying
    // again.
    if (findLib(player.pets, libId) != player.pets.end() ||
        findLib(player.formerPets, libId) != player.formerPets.end())
        return kAlreadyHas;
    const int scene = static_cast<int>(actor->unlockProgress);
    if (!game::RecruitRules::isOffered(player.stages, scene) || game::RecruitRules::isLocked(player.stages, scene))
        return kNotYet;
    // Prestige equal to the cost is enough. recruit subtracts the same cost from an unsigned
    // total, so this check keeps it from wrapping: 300 against 300 leaves 0, while 299 is refused.
    if (player.prestige < static_cast<uint32_t>(actor->prestigeCost))
        return kNoPrestige;
    if (player.pets.size() >= kMostPets)
        return kTeamFull;
    return 0;
}

/// A companion takes an open seat of the line-up while fewer than the most fighters stand in it.
void seat(Player& player, const Pet& pet) {
    // Only values above kOpenSeat count as fighters; a lower value is neither a fighter nor a seat
    // to take. Without room the line-up stays as it is, and the pet still joins the team.
    const auto fighters = std::ranges::count_if(player.lineup, [](int32_t value) { return value > kOpenSeat; });
    const auto open = std::ranges::find(player.lineup, kOpenSeat);
    if (fighters < game::PlayerRules::kMaxFighters && open != player.lineup.end())
        *open = pet.dbId + kLineupPetOffset;
}

/// The pet first, then what it cost, then the reply, on which the recruit screen drops its card.
void welcome(Session& session, const PetAdoptRequest& request, const Pet& pet) {
    // Seated before anything is sent, so that the line-up notice below already holds the pet. Both
    // recruit and rejoin end here.
    seat(session.player(), pet);
    sendPet(session, pet);
    session.send(BattleLineupInfoNotice{.lineup = session.player().lineup});
    sendAttackValue(session);
    sendTotals(session);
    finishGuidedMission(session, game::kRecruitMission);
    answer(session, request, kSuccess);
}

void recruit(Session& session, const PetAdoptRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    if (const int32_t refusal = recruitRefusal(world, player, request.libId))
        return answer(session, request, refusal);
    // The cost is taken before welcome, which sends the totals.
    player.prestige -= static_cast<uint32_t>(world.tables.actors.GetActorAttrib(request.libId).prestigeCost);
    welcome(session, request, *addPet(player, request.libId));
}

void rejoin(Session& session, const PetAdoptRequest& request) {
    Player& player = session.player();
    const auto former = findLib(player.formerPets, request.libId);
    if (former == player.formerPets.end())
        return answer(session, request, kNoSuchPet);
    // rejoin does not pass through recruitRefusal, so it checks the team's size itself; stages and
    // prestige play no part.
    if (player.pets.size() >= kMostPets)
        return answer(session, request, kTeamFull);
    // The copy comes before the erase, which invalidates the iterator; welcome then gets the pet
    // at its new place.
    player.pets.push_back(*former);
    player.formerPets.erase(former);
    welcome(session, request, player.pets.back());
}

void dismiss(Session& session, const PetAdoptRequest& request) {
    Player& player = session.player();
    const auto pet = findLib(player.pets, request.libId);
    if (pet == player.pets.end())
        return answer(session, request, kNoSuchPet);
    // The line-up holds the database id plus the offset, as seat writes it, while followingPet
    // below holds the design's id. Both are cleared while the iterator still points at the pet.
    for (int32_t& seat : player.lineup)
        if (seat == pet->dbId + kLineupPetOffset)
            seat = kOpenSeat;
    if (player.followingPet == pet->libId)
        player.followingPet = kNoPet;
    player.formerPets.push_back(*pet);
    player.pets.erase(pet);
    // After the erase the iterator is no longer valid, so the notice is built from the copy in
    // formerPets.
    const Pet& former = player.formerPets.back();
    session.send(
        PetAttribNotice{.form = PetAttribNotice::kInvitedForm, .invited = invitedOf(session.realm.world, former)});
    session.send(BattleLineupInfoNotice{.lineup = player.lineup});
    // Follows the clearing of the pet's seat, so the value is sent for the line-up without it.
    sendAttackValue(session);
    answer(session, request, kSuccess);
}

void adopt(Session& session, const PetAdoptRequest& request) {
    switch (request.mode) {
    case PetAdoptMode::Recruit: return recruit(session, request);
    case PetAdoptMode::Rejoin: return rejoin(session, request);
    case PetAdoptMode::Dismiss: return dismiss(session, request);
    }
    // Each mode above returns, so only a mode outside the three gets here.
    answer(session, request, kNotRecruitable);
}

void refuseAdoption(Session& session, const PetAdoptRequest& request, int32_t result) {
    answer(session, request, result);
}

// Recruiting needs two hooks: the request's handlers, and the logon list that tells the client of
// pets dismissed earlier.
const Feature kFeature("recruiting", [](Realm& realm) {
    realm.on(Service::Community, adopt, refuseAdoption);
    realm.onLogon.push_back(tellFormerPets);
});

} // namespace
} // namespace devserver
