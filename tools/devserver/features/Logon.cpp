// The logon to the community server, and the making of a new character.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/AccountMessages.h"

namespace devserver {
namespace {

constexpr int32_t kWrongPassword = -1;
constexpr int32_t kNicknameTaken = -1, kNicknameInvalid = -2;
constexpr int32_t kNewCharacterScene = 2;

// Runs after a logon and again after a character is made. Without a character it stops at the
// creation scene, and chooseOccupation calls it a second time to finish the entry.
void enterGame(Session& session) {
    Realm& realm = session.realm;
    Player& player = session.player();
    // A refusal waiting in realm.faults takes the place of the entry: the client gets its code and
    // the session is signed out.
    if (const auto refusal = realm.faults.takeRefusal(PlayerEnterRoomNotice::kId)) {
        session.send(PlayerEnterRoomNotice{*refusal, toWire(realm.now())});
        return realm.signOut(session);
    }
    if (!player.hasCharacter())
        return session.send(PlayerEnterRoomNotice{kSuccess, toWire(realm.now()), kNewCharacterScene});

    // A player whose saved place is the boss city goes back to where he was before it.
    if (player.place.city == realm.world.boss.city)
        player.place = player.beforeBossCity;
    // The day is turned before the state is sent, so the client sees today's counters. The logon
    // hooks follow, and the notice that enters the city comes last.
    realm.turnDay(player);
    sendWholeState(session);
    for (const auto& hook : realm.onLogon)
        hook(session);
    session.send(PlayerEnterRoomNotice{kSuccess, toWire(realm.now()), player.place.city});
}

/// The newer logon wins. The older client is told so, and closes its connections itself.
void signOutElsewhere(Realm& realm, const Account& account) {
    for (Session& other : realm.allSessions()) {
        if (other.account != &account)
            continue;
        // Only the community connection gets the message, and it must be sent before signOut.
        if (other.service == Service::Community)
            other.send(UserLogOnReply{UserLogOnReply::kLoggedInElsewhere});
        realm.signOut(other);
    }
}

void logOn(Session& session, const UserLogOnRequest& request) {
    Realm& realm = session.realm;
    realm.signOut(session);
    Account* account = realm.accounts.find(request.openId);
    // An unknown account and a wrong password get the same answer.
    if (!account || !account->hasPassword(request.openKey))
        return session.send(UserLogOnReply{kWrongPassword});
    // Must run before this session takes the account, or the search would find this session too
    // and sign it out.
    signOutElsewhere(realm, *account);
    session.account = account;
    session.send(UserLogOnReply{kSuccess});
    enterGame(session);
}

/// A whisper is written "/name text", so a name holds neither a blank nor a slash.
bool isValidNickname(std::string_view name) {
    // The unsigned type matters: bytes of 0x80 and above, as in UTF-8 names, would be negative in
    // a signed char and count as below a blank. Control characters are refused with the blank.
    return !name.empty() && std::ranges::none_of(name, [](unsigned char c) { return c <= ' ' || c == '/'; });
}

void chooseNickname(Session& session, const CreateNickNameRequest& request) {
    if (session.hasCharacter() || !isValidNickname(request.nickname))
        return session.send(CreateNickNameReply{kNicknameInvalid});
    const Account* holder = session.realm.accounts.findByNickname(request.nickname);
    // The holder may be this same account, so a player can send his name again, or another one,
    // until he has a character.
    if (holder && holder != session.account)
        return session.send(CreateNickNameReply{kNicknameTaken});
    session.player().nickname = request.nickname;
    session.send(CreateNickNameReply{kSuccess, request.nickname});
}

void chooseOccupation(Session& session, const SetOccRequest& request) {
    const Hero* hero = findById(session.realm.world.heroes, request.occupation);
    // The nickname must come first. A request out of order, or for an unknown hero, gets no
    // answer.
    if (!hero || session.hasCharacter() || session.player().nickname.empty())
        return;
    createCharacter(session.realm.world, session.player(), *hero, request.sex != 0);
    enterGame(session);
}

const Feature kFeature("logon", [](Realm& realm) {
    realm.on(Service::Community, logOn, refuseWith<UserLogOnReply>, Sender::Anyone);
    // Both steps of creation ask only for an account, since the character does not exist yet.
    realm.on(Service::Community, chooseNickname, refuseWith<CreateNickNameReply>, Sender::Account);
    realm.on(Service::Community, chooseOccupation, nullptr, Sender::Account);
});

} // namespace
} // namespace devserver
