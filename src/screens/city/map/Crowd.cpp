/*
 * Keeps the players on the city map and the pets that follow them, up to the number set in the
 * player's settings. The main player's party is held in m_own and everybody else's in m_others.
 * Notices about people arriving, leaving, moving or changing pets, and about a new limit, drive
 * the additions and removals. Those who do not fit remain in playerState().persons, from which
 * free places are filled later.
 */
#include "screens/city/map/Crowd.h"

#include "app/Notify.h"
#include "app/settings/SafeAccountInfor.h"
#include "data/player/GamePlayNetController.h"
#include "features/hub/ReplyObjects.h"

namespace game {

namespace {

/// The server has three words for a pet that follows.
constexpr uint32_t kLastFollowOp = 3;

// A negative setting counts as 0, which shows no other players.
int shownLimit() {
    return std::max(0, SafeAccountInfor::getCurrenPalyersAmount());
}

} // namespace

// The observers capture this, and m_notices holds their subscriptions, which ties the listening to
// this object.
Crowd::Crowd(Node& layer, float mapWidth) : m_layer(layer), m_mapWidth(mapWidth) {
    const auto listen = [this](std::string_view name, Observer observer) {
        m_notices.push_back(observe(name, std::move(observer)));
    };
    listen(notify::kCreatePerson,
           [this](const MsgRspObject_CREATE_PERSON& notice) { AddPlayerWithCheck(notice.person, shownLimit()); });
    // The removal comes first so that the update sees the free place and can give it to somebody
    // the limit had kept out.
    listen(notify::kPersonDelete, [this](const MsgRspObject_PERSON_DELETE& notice) {
        RemovePerson(notice.dbId);
        UpdatePlayerWithSettings();
    });
    listen(notify::kPersonMove, [this](const MsgRspObject_PERSON_MOVE& notice) {
        if (notice.succeeded())
            PetFollowMove(notice.dbId, notice.end);
    });
    listen(notify::kShowFollowPet, [this](const MsgRspObject_SHOWFOLLOWPET& notice) { showFollowPet(notice); });
    listen(notify::kMaxShowCountOfPlayerChanged, [this] { UpdatePlayerWithSettings(); });
}

void Crowd::setMainPlayer(Ptr<Player> player) {
    m_own = join(std::move(player), playerState().baseInfo.followPetLibId);
}

Player* Crowd::GetPlayer(int dbId) const {
    const Party* party = find(dbId);
    return party ? party->player.get() : nullptr;
}

PetFollow* Crowd::GetPetFollow(int ownerDbId) const {
    const Party* party = find(ownerDbId);
    return party ? party->pet.get() : nullptr;
}

// Can be called at any time, since AddPlayerWithCheck skips those already shown and stops adding
// at the limit.
void Crowd::ReloadAllPlayer() {
    const int limit = shownLimit();
    for (const auto& [dbId, person] : playerState().persons)
        AddPlayerWithCheck(person, limit);
}

void Crowd::PetFollowMove(int ownerDbId, Vec2 ownersGoal) const {
    if (PetFollow* pet = GetPetFollow(ownerDbId))
        pet->follow(ownersGoal);
}

// The tests for null matter for m_own, which is empty until setMainPlayer, and for parties without
// a pet.
void Crowd::updatePlayerPosition() {
    const auto step = [](const Party& party) {
        if (party.pet)
            party.pet->updateMove();
        if (party.player)
            party.player->updateMove();
    };
    step(m_own);
    std::ranges::for_each(m_others, step);
}

// Expects a player, which holds for m_others because AddPlayerWithCheck stores no party without
// one.
void Crowd::Party::leave() const {
    player->removeFromParent();
    if (pet)
        pet->removeFromParent();
}

// The pointer may lead into m_others, so it must not be used after that vector has grown or
// shrunk.
const Crowd::Party* Crowd::find(int dbId) const {
    if (m_own.player && m_own.player->dbId == dbId)
        return &m_own;
    const auto found = std::ranges::find(m_others, dbId, [](const Party& party) { return party.player->dbId; });
    return found != m_others.end() ? &*found : nullptr;
}

void Crowd::AddPlayerWithCheck(const PersonInfo& person, int limit) {
    if (GetCurrentPlayerCount() >= limit || person.dbId == playerState().getMainPlayerDBID() || find(person.dbId))
        return;
    // The pet's id is taken from the stored record, not from the person passed in; without a
    // record the player comes without a pet.
    const PersonInfo* stored = playerState().GetPlayerInfo(person.dbId);
    if (auto player = ImageResource::createPlayer(person))
        m_others.push_back(join(std::move(player), stored ? stored->followPetLibId : kNoId));
}

// The main player is never removed here. That test also guards the index below, which is computed
// by pointer difference and makes sense only for an element of m_others.
void Crowd::RemovePerson(int dbId) {
    const Party* party = find(dbId);
    if (!party || party == &m_own)
        return;
    party->leave();
    m_others.erase(m_others.begin() + (party - m_others.data()));
}

// New parties are appended, so the ones at the front have been shown longest. The count must not
// exceed the size of m_others.
void Crowd::removeFirst(int count) {
    const auto end = m_others.begin() + count;
    std::for_each(m_others.begin(), end, std::mem_fn(&Party::leave));
    m_others.erase(m_others.begin(), end);
}

// With 12 shown and a limit of 8, the first four leave. With 5 shown, up to three are added.
void Crowd::UpdatePlayerWithSettings() {
    const int surplus = GetCurrentPlayerCount() - shownLimit();
    if (surplus > 0)
        removeFirst(surplus);
    else
        ReloadAllPlayer();
}

Crowd::Party Crowd::join(Ptr<Player> player, int petActorId) {
    Party party{std::move(player), nullptr};
    setPet(party, petActorId);
    m_layer.addChild(party.player);
    return party;
}

// Replaces the pet, so the old one leaves the layer first. Both 0 and kNoId mean no pet.
void Crowd::setPet(Party& party, int petActorId) {
    if (party.pet)
        party.pet->removeFromParent();
    Player& owner = *party.player;
    party.pet = petActorId != 0 && petActorId != kNoId ? PetFollow::create(owner, petActorId) : nullptr;
    // Behind its owner, yet on the map.
    const auto width = static_cast<float>(owner.figureWidth());
    // The pet stands one figure width to the left. For an owner at 50 with a width of 80 that
    // would be -30, off the map, so it goes to 80 instead.
    const float behind = owner.position().x - width;
    const float x = behind < 0 ? width : behind > m_mapWidth ? m_mapWidth - width : behind;
    m_layer.place(party.pet, {x, owner.position().y});
}

// The cast is needed because find is const for the sake of the getters. A notice about somebody
// not shown, a failed one or an unknown op changes nothing, and kStop takes the pet away by
// passing kNoId.
void Crowd::showFollowPet(const MsgRspObject_SHOWFOLLOWPET& notice) {
    auto* party = const_cast<Party*>(find(notice.playerDbId));
    if (party && notice.succeeded() && notice.op <= kLastFollowOp)
        setPet(*party, notice.op == notice.kStop ? kNoId : notice.petLibId);
}

} // namespace game
