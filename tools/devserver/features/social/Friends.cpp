/*
 * Serves friend lists, searches, additions, deletions and the details of other players and pets. A
 * friendship is stored as an id in both players' lists, and add and remove change the two
 * together, so code that asks who is a friend needs to read only one side. operate picks the
 * handler for a request; the handler answers with a refusal code or a success, and tell passes a
 * change on to the other player if they are logged on. sendDetails reads from the range of the
 * target number whether a player or a pet is meant, and answers in numbered parts.
 */
#include "devserver/features/social/Friends.h"

#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Troops.h"

#include <ranges>

namespace devserver {
namespace {

// The limit holds for both sides of a friendship, since adding puts an id in each list.
constexpr size_t kMaxFriends = 50;
// The refusals that the client knows.
constexpr int32_t kNobodyOfThatName = 3, kAlreadyFriends = 4, kOwnName = 5, kListFull = 6, kFailed = 7;

// Online means a session on the community service; a session on another service alone does not
// count.
bool isOnline(Realm& realm, int32_t playerId) {
    return realm.findSession(Service::Community, playerId) != nullptr;
}

FriendInfo infoOf(Realm& realm, const Player& player) {
    return {.dbId = player.dbId,
            .online = isOnline(realm, player.dbId),
            .level = player.level,
            .occupation = player.occupation,
            .sex = player.sex,
            .fightPower = fightPowerOf(realm.world, player),
            .name = player.nickname};
}

/// Two at a time, the sequence rising by those sent before. An empty list sends nothing.
void sendList(Session& session, const FriendListRequest&) {
    Realm& realm = session.realm;
    std::vector<FriendInfo> listed;
    // Ids without an account are left out, so the total below counts the friends found, not the
    // ids stored.
    for (const int32_t id : session.player().friends)
        if (const Account* other = realm.accounts.findByPlayerId(id))
            listed.push_back(infoOf(realm, other->player));
    const auto total = static_cast<uint32_t>(listed.size());
    // Three friends make two replies: the first holds friends 0 and 1 at the first sequence
    // number, the second holds friend 2 and a blank entry, two numbers higher.
    for (uint32_t sent = 0; sent < total; sent += 2)
        session.send(FriendListReply{.total = total,
                                     .sequence = FriendListReply::kFirstSequence + sent,
                                     .first = listed[sent],
                                     .second = sent + 1 < total ? listed[sent + 1] : FriendInfo{}});
}

// An id goes before a name; 0 means that the name decides.
Account* target(Realm& realm, const FriendOperationRequest& request) {
    return request.dbId != 0 ? realm.accounts.findByPlayerId(request.dbId)
                             : realm.accounts.findByNickname(request.name);
}

void refuse(Session& session, const FriendOperationRequest& request, int32_t result) {
    session.send(FriendOperationReply{.result = result, .op = request.op});
}

// Goes by the name alone, whatever id the request holds, and treats an account without a character
// as nobody.
void search(Session& session, const FriendOperationRequest& request) {
    const Account* found = session.realm.accounts.findByNickname(request.name);
    if (!found || !found->player.hasCharacter())
        return refuse(session, request, kNobodyOfThatName);
    if (found->player.dbId == session.player().dbId)
        return refuse(session, request, kOwnName);
    session.send(FriendOperationReply{kSuccess, FriendOp::Search, infoOf(session.realm, found->player)});
}

/// The other player hears of it too, with the id of whoever did it.
void tell(Session& session, FriendOp op, Player& other) {
    // The reply to the one who asked leaves byDbId unset; the notice to the other player carries
    // it.
    session.send(FriendOperationReply{.result = kSuccess, .op = op, .name = other.nickname});
    if (Session* theirs = session.realm.findSession(Service::Community, other.dbId))
        theirs->send(FriendOperationReply{
            .result = kSuccess, .op = op, .name = session.player().nickname, .byDbId = session.player().dbId});
}

void add(Session& session, const FriendOperationRequest& request) {
    Player& player = session.player();
    Account* other = target(session.realm, request);
    if (!other || !other->player.hasCharacter())
        return refuse(session, request, kNobodyOfThatName);
    if (other->player.dbId == player.dbId)
        return refuse(session, request, kOwnName);
    if (areFriends(player, other->player.dbId))
        return refuse(session, request, kAlreadyFriends);
    // Both lists gain an entry, so both need room. The check for an existing friendship comes
    // first, so a player with a full list still learns that the other is already a friend.
    if (player.friends.size() >= kMaxFriends || other->player.friends.size() >= kMaxFriends)
        return refuse(session, request, kListFull);
    // Both entries are written before either player is told.
    player.friends.push_back(other->player.dbId);
    other->player.friends.push_back(player.dbId);
    tell(session, FriendOp::Add, other->player);
}

void remove(Session& session, const FriendOperationRequest& request) {
    Player& player = session.player();
    Account* other = target(session.realm, request);
    // A missing account and a player who is no friend get the same general refusal.
    if (!other || !areFriends(player, other->player.dbId))
        return refuse(session, request, kFailed);
    std::erase(player.friends, other->player.dbId);
    std::erase(other->player.friends, player.dbId);
    tell(session, FriendOp::Delete, other->player);
}

void operate(Session& session, const FriendOperationRequest& request) {
    switch (request.op) {
    case FriendOp::Search: return search(session, request);
    case FriendOp::Add: return add(session, request);
    case FriendOp::Delete: return remove(session, request);
    // The number comes from the client, so values outside the three need an answer too.
    default: return refuse(session, request, kFailed);
    }
}

// Cuts the grids into replies of perPart each, numbered from 0. Each copy takes a full perPart, so
// the number of grids must be a multiple of it, and perPart must not be 0.
void sendGrids(Session& session, int32_t target, std::span<const Grid> grids, size_t perPart) {
    for (size_t part = 0; part * perPart < grids.size(); ++part) {
        FriendDetailsReply reply{.valid = true, .target = target, .part = static_cast<int32_t>(part)};
        std::copy_n(grids.begin() + part * perPart, perPart, reply.grids.begin());
        session.send(reply);
    }
}

void sendPlayerDetails(Session& session, const Player& player) {
    const World& world = session.realm.world;
    const int32_t target = player.dbId + kPlayerDetailsOffset;
    // A reply's grid count depends on its target, so one is made with only the target set, just to
    // ask for it. The equipment has to fill parts 0 to 3, since the pet ids follow as part 4 and
    // the attributes as part 5.
    sendGrids(session, target, player.equipment, FriendDetailsReply{.target = target}.gridCount());
    FriendDetailsReply pets{.valid = true, .target = target, .part = 4};
    for (const Pet& pet : player.pets | std::views::take(FriendDetailsReply::kMaxPets))
        pets.petIds.push_back(pet.dbId);
    session.send(pets);
    // The occupation serves as the hero's id; without such a hero the skill goes out as -1.
    const Hero* hero = findById(world.heroes, player.occupation);
    session.send(FriendDetailsReply{.valid = true,
                                    .target = target,
                                    .part = 5,
                                    .player = heroAttrib(world, player),
                                    .playerSkillId = hero ? hero->skill : -1});
}

void sendPetDetails(Session& session, const Pet& pet) {
    const int32_t target = pet.dbId + kPetDetailsOffset;
    // The equipment has to fill parts 0 and 1, as the attributes close the series as part 2.
    sendGrids(session, target, pet.equipment, FriendDetailsReply{.target = target}.gridCount());
    session.send(
        FriendDetailsReply{.valid = true, .target = target, .part = 2, .pet = petAttrib(session.realm.world, pet)});
}

/// Whoever is a friend comes online: each of their friends who is logged on hears of it.
void announce(Session& session) {
    const Player& player = session.player();
    for (const int32_t id : player.friends)
        if (Session* theirs = session.realm.findSession(Service::Community, id))
            theirs->send(FriendOnlineNotice{player.dbId, player.nickname});
}

// The details request is not registered here, because another request has the same id: the handler
// of that id must tell them apart with isDetailsTarget and call sendDetails.
const Feature kFeature("friends", [](Realm& realm) {
    realm.on(Service::Community, sendList);
    realm.on(Service::Community, operate, refuse);
    realm.onLogon.push_back(announce);
});

} // namespace

bool isDetailsTarget(int32_t target) {
    return target > kPlayerDetailsOffset;
}

bool areFriends(const Player& player, int32_t otherId) {
    return std::ranges::count(player.friends, otherId) > 0;
}

// Nothing is sent when the player, the character or the pet cannot be found, so the asker gets no
// refusal.
void sendDetails(Session& session, const FriendDetailsRequest& request) {
    Account* owner = session.realm.accounts.findByPlayerId(request.playerDbId);
    if (!owner || !owner->player.hasCharacter())
        return;
    // A target below the pet offset means a player and must match the id in the request; a
    // mismatch is dropped in silence. From the pet offset up, the rest after subtracting it is the
    // id of one of that player's pets.
    if (request.target < kPetDetailsOffset)
        return request.target - kPlayerDetailsOffset == request.playerDbId ? sendPlayerDetails(session, owner->player)
                                                                           : void();
    if (const Pet* pet = findPet(owner->player, request.target - kPetDetailsOffset))
        sendPetDetails(session, *pet);
}

} // namespace devserver
