// The lobby, which hands out a room for one map of a chapter, and the instance server, where its stages are fought.
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Battles.h"
#include "devserver/features/battle/Campaign.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"

namespace devserver {
namespace {

constexpr int32_t kFailed = 0;
constexpr uint32_t kResetPriceStep = 30;

// What createRoom leaves behind for the instance server: the key that admit compares and the map
// that the handlers there work on. A player has at most one room, as Rooms goes by player id and a
// new room overwrites the old. The map is not owned, and createRoom refuses a null one before
// storing it, so isHeroMap can follow the pointer.
struct Room {
    InstanceHandOver key;
    int chapter = 0;
    const StageMap* map = nullptr;

    bool isHeroMap() const { return map->id == StageMap::kHeroMap; }
};

/// By player id.
struct Rooms : std::map<int32_t, Room> {};

// at() throws when the player has no room. admit accepts a session only after finding one, and
// nothing here removes rooms, so a handler on an admitted session finds its entry.
const Room& roomOf(const Session& instance) {
    return instance.realm.state<Rooms>().at(instance.player().dbId);
}

// Null when the player has no community session, so callers check it before they advance, pay out
// or send totals.
Session* communityOf(const Session& session) {
    return session.realm.findSession(Service::Community, session.player().dbId);
}

int highestOpenMap(const Player& player, int chapter) {
    int highest = 0;
    for (const StageProgress& entry : player.stages)
        if (entry.scene == chapter)
            highest = std::max<int>(highest, entry.map);
    return highest;
}

/// The request carries no secret, so all that can be asked is that its player is logged on.
void joinLobby(Session& lobby, const LobbyConnectRequest& request) {
    const Session* community = lobby.realm.findSession(Service::Community, request.playerId);
    // A player who is not logged on and one without progress in the chapter both come out as 0, so
    // past the check below community cannot be null.
    const int highest = community ? highestOpenMap(community->player(), request.sceneId) : 0;
    if (highest == 0)
        return lobby.send(LobbyConnectReply{LobbyConnectReply::kMapClosed});
    lobby.account = community->account;
    lobby.send(LobbyConnectReply{kSuccess, highest});
}

void refuseRoom(Session& lobby, const LobbyCreateRoomRequest&, int32_t result) {
    // Refusals travel in two messages: a level that is too low in the reply to the creation, every
    // other code in the reply to the entry.
    if (result == LobbyCreateRoomReply::kLevelTooLow)
        lobby.send(LobbyCreateRoomReply{result});
    else
        lobby.send(LobbyEnterRoomReply{result});
}

void createRoom(Session& lobby, const LobbyCreateRoomRequest& request) {
    Realm& realm = lobby.realm;
    Player& player = lobby.player();
    const bool wantsHeroes = request.mapId == LobbyCreateRoomRequest::kHeroMap;
    // The request and the map table each have their own constant for the hero map, so the id is
    // translated first. A hero map is opened by progress on map 1 of its chapter, another map by a
    // progress entry of its own.
    const StageMap* map = findMap(realm.world, request.sceneId, wantsHeroes ? StageMap::kHeroMap : request.mapId);
    if (!map || !findProgress(player, request.sceneId, wantsHeroes ? 1 : map->id))
        return refuseRoom(lobby, request, kFailed);

    // Joins the player id, a random number and the map id. The room is stored before the replies
    // go out, because admit compares the client's copy with it; creating another room replaces the
    // key.
    const InstanceHandOver key{static_cast<uint32_t>(player.dbId), static_cast<uint32_t>(realm.random(1, INT32_MAX)),
                               static_cast<uint32_t>(map->id)};
    realm.state<Rooms>()[player.dbId] = {key, request.sceneId, map};
    lobby.send(LobbyCreateRoomReply{kSuccess});
    lobby.send(LobbyEnterRoomReply{kSuccess, key, {kHost, realm.options.ports.of(Service::Instance)}});
}

void greet(Session& instance, const InstanceConnectRequest&) {
    instance.send(InstanceConnectReply{kSuccess});
}

void admit(Session& instance, const InstanceEnterRequest& request) {
    const Rooms& rooms = instance.realm.state<Rooms>();
    // The first part of the key is the player id from createRoom and only serves to find the room.
    // The whole key must then match, random number and map included, and the player must still
    // have a community session. Each failure ends in the same notice.
    const auto room = rooms.find(static_cast<int32_t>(request.handOver.first));
    const Session* community = room != rooms.end() && room->second.key == request.handOver
                                   ? instance.realm.findSession(Service::Community, room->first)
                                   : nullptr;
    if (!community)
        return instance.send(InstanceEnterRoomNotice{kFailed});
    instance.account = community->account;
    instance.send(InstanceEnterRoomNotice{kSuccess});
}

bool isSlainToday(const Player& player, const Stage& stage) {
    return std::ranges::count(player.today.heroesSlain, stage.enemyId);
}

void listHeroes(Session& instance, const StageMap& map) {
    HeroEnemiesNotice notice{.resetCount = static_cast<int32_t>(instance.player().today.heroResets)};
    for (const Stage& stage : map.stages)
        notice.enemies.push_back(
            {stage.enemyId, static_cast<uint16_t>(stage.leader), isSlainToday(instance.player(), stage)});
    instance.send(notice);
}

void refuseEnemies(Session& instance, const InstanceEnterRoomRequest&, int32_t) {
    instance.send(StageEnemiesNotice{StageEnemiesNotice::kMapClosed});
}

void listEnemies(Session& instance, const InstanceEnterRoomRequest& request) {
    const Room& room = roomOf(instance);
    if (room.isHeroMap())
        return listHeroes(instance, *room.map);
    const StageProgress* progress = findProgress(instance.player(), room.chapter, room.map->id);
    if (!progress)
        return refuseEnemies(instance, request, kFailed);
    StageEnemiesNotice notice{kSuccess, progress->stageReached};
    // Stops at kMaxMapEnemies, so a map with more stages shows only its first ones; with fewer,
    // the remaining entries keep their defaults.
    for (size_t i = 0; i < std::min(room.map->stages.size(), kMaxMapEnemies); ++i)
        notice.enemies[i] = {room.map->stages[i].enemyId, room.map->stages[i].leader};
    instance.send(notice);
}

void refuseBattle(Session& instance, const StageBattleRequest&, int32_t code) {
    if (code == static_cast<int32_t>(BattleOutcome::Refused))
        instance.send(StageBattleResultNotice{{.header = {BattleOutcome::Refused}}});
    else
        instance.send(StageBattleRefusal{code});
}

StageResult resultOf(const Battle& battle, const Spoils& spoils, bool advances) {
    StageResult result{battle.header(), spoils.experience, spoils.money};
    result.bagFull = spoils.bagFull;
    result.advances = advances;
    for (size_t i = 0; i < spoils.drops.size(); ++i) {
        result.dropIds[i] = spoils.drops[i].itemId;
        result.dropCounts[i] = spoils.drops[i].count;
    }
    return result;
}

void fightStage(Session& instance, Session& community, const Stage& stage, bool isNext) {
    const World& world = instance.realm.world;
    const Room& room = roomOf(instance);
    const Battle& battle = fight(instance, troopOf(world, instance.player()), troopOf(world, stage.foes));
    // Rolled before the result goes out, because the result lists the drops. A lost battle has
    // empty spoils, and after it only the day's battle count changes.
    Spoils spoils = battle.won ? rollSpoils(instance, stage) : Spoils{};
    instance.send(StageBattleResultNotice{resultOf(battle, spoils, battle.won && isNext)});
    sendStageScript(instance, battle);
    ++instance.player().today.stageBattles;
    if (!battle.won)
        return;
    if (isNext)
        advance(community, room.chapter, *room.map);
    if (room.isHeroMap())
        instance.player().today.heroesSlain.push_back(stage.enemyId);
    // Moves the spoils away, so this has to come after resultOf, which reads them.
    collect(community, stage, std::move(spoils), MissionUpdateNotice::Prompt::AfterBattle);
}

void challenge(Session& instance, const StageBattleRequest& request) {
    Player& player = instance.player();
    const Room& room = roomOf(instance);
    const std::vector<Stage>& stages = room.map->stages;
    const auto stage = std::ranges::find(stages, request.enemyId, &Stage::enemyId);
    Session* community = communityOf(instance);
    if (stage == stages.end() || !community)
        return refuseBattle(instance, request, kFailed);

    // stageReached counts the cleared stages, so it is also the index of the next one. At 3,
    // indexes 0 to 2 are repeats, 3 is the next and moves the progress on when won, and 4 is
    // refused as locked. Hero maps skip this check and need no progress entry.
    const StageProgress* progress = findProgress(player, room.chapter, room.map->id);
    const auto index = stage - stages.begin();
    if (!room.isHeroMap() && (!progress || index > progress->stageReached))
        return refuseBattle(instance, request, StageBattleRefusal::kMonsterLocked);
    if (isSlainToday(player, *stage))
        return refuseBattle(instance, request, StageBattleRefusal::kHeroKilled);
    if (player.vim < stage->vim)
        return refuseBattle(instance, request, StageBattleRefusal::kNotEnoughVim);
    fightStage(instance, *community, *stage, progress && index == progress->stageReached);
}

void resetHeroes(Session& instance, const ResetHeroRequest&) {
    Player& player = instance.player();
    const Room& room = roomOf(instance);
    // The price climbs with the day's resets: 30 for the first, 60 for the second, 90 for the
    // third. The count belongs to the player, not to a map, so resets on different maps share it.
    const uint32_t price = kResetPriceStep * (player.today.heroResets + 1);
    if (player.gold < price)
        return instance.send(ResetHeroReply{ResetHeroReply::kNotEnoughGold});
    Session* community = communityOf(instance);
    const auto isOfThisMap = [&](int32_t id) { return std::ranges::count(room.map->stages, id, &Stage::enemyId); };
    // The order in this condition matters: without a community session nothing is erased. Only
    // heroes of this room's map are removed, and if none of them was slain, the reset fails and
    // costs nothing.
    if (!community || std::erase_if(player.today.heroesSlain, isOfThisMap) == 0)
        return instance.send(ResetHeroReply{kFailed});
    player.gold -= price;
    sendTotals(*community);
    instance.send(ResetHeroReply{kSuccess, static_cast<int32_t>(++player.today.heroResets)});
}

void leave(Session& instance, const InstanceExitRequest&) {
    instance.send(InstanceExitReply{});
}

const Feature kFeature("dungeons", [](Realm& realm) {
    // joinLobby and admit take messages from anyone because they are what gives a session its
    // account. The handlers registered without Sender::Anyone work on the session's player.
    realm.on(Service::Lobby, joinLobby, refuseWith<LobbyConnectReply>, Sender::Anyone);
    realm.on(Service::Lobby, createRoom, refuseRoom);
    realm.on(Service::Instance, greet, nullptr, Sender::Anyone);
    realm.on(Service::Instance, admit, refuseWith<InstanceEnterRoomNotice>, Sender::Anyone);
    realm.on(Service::Instance, listEnemies, refuseEnemies);
    realm.on(Service::Instance, challenge, refuseBattle);
    realm.on(Service::Instance, resetHeroes, refuseWith<ResetHeroReply>);
    realm.on(Service::Instance, leave, nullptr, Sender::Anyone);
});

} // namespace
} // namespace devserver
