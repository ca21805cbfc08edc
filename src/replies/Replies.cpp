#include "replies/Replies.h"

#include "app/Notify.h"
#include "app/sdk/ChannelSdk.h"
#include "engine/base/Log.h"
#include "net/HttpHub.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "replies/LogoutReset.h"
#include "replies/ReplyTable.h"
#include "replies/hub/NetHubMsgToast.h"
#include "replies/hub/TimedEvents.h"

namespace game {

// Each file of decoders has one such function, at its end. They are called from here alone.

// login/
void addAccountReplies(ReplyTables& tables);
void addPlayerReplies(ReplyTables& tables);

// city/
void addMapReplies(ReplyTables& tables);
void addMissionReplies(ReplyTables& tables);

// battle/
void addLobbyReplies(ReplyTables& tables);
void addInstanceReplies(ReplyTables& tables);
void addStageReplies(ReplyTables& tables);
void addActivityBattleReplies(ReplyTables& tables);
void addStarChallengeReplies(ReplyTables& tables);
void addArenaReplies(ReplyTables& tables);
void addWorldBossReplies(ReplyTables& tables);
void addContestReplies(ReplyTables& tables);

// character/
void addBagReplies(ReplyTables& tables);
void addCharacterReplies(ReplyTables& tables);
void addEquipReplies(ReplyTables& tables);
void addGrowthReplies(ReplyTables& tables);
void addHoroscopeReplies(ReplyTables& tables);
void addTalismanReplies(ReplyTables& tables);

// social/ and shop/
void addChatReplies(ReplyTables& tables);
void addFriendReplies(ReplyTables& tables);
void addEventReplies(ReplyTables& tables);
void addRewardReplies(ReplyTables& tables);
void addShopReplies(ReplyTables& tables);

namespace {

ReplyTables makeTables() {
    ReplyTables tables;
    // login/
    addAccountReplies(tables);
    addPlayerReplies(tables);

    // city/
    addMapReplies(tables);
    addMissionReplies(tables);

    // battle/
    addLobbyReplies(tables);
    addInstanceReplies(tables);
    addStageReplies(tables);
    addActivityBattleReplies(tables);
    addStarChallengeReplies(tables);
    addArenaReplies(tables);
    addWorldBossReplies(tables);
    addContestReplies(tables);

    // character/
    addBagReplies(tables);
    addCharacterReplies(tables);
    addEquipReplies(tables);
    addGrowthReplies(tables);
    addHoroscopeReplies(tables);
    addTalismanReplies(tables);

    // social/ and shop/
    addChatReplies(tables);
    addFriendReplies(tables);
    addEventReplies(tables);
    addRewardReplies(tables);
    addShopReplies(tables);

    return tables;
}

/// Without a text to log it under, an unknown message is dropped in silence.
void listen(ServerConnection& server, const ReplyTable& table, const char* unknownMessage = nullptr) {
    server.setReplyHandler([&table, unknownMessage](protocol::MessageId id, protocol::BodyView body) {
        if (!table.dispatch(id, body) && unknownMessage)
            logLine("%s Receive a Unknow message !!!!!  Code(%d)", unknownMessage, static_cast<int>(id));
    });
}

/// A server that keeps a connection open and never answers is given up as one that refused: the chat is simply
/// missing, and the chapter map opens again for another try. The logon's own wait notices the lost connection.
void giveUpWhenSilent(ServerConnection& server) {
    server.setSilenceHandler([&server] {
        server.Release();
        NetHubMsgToast::showFailure("ConnectServerFailed"_key);
        post(notify::kChangeSandTableLock, IntPayload(1));
    });
}

void listenToClock() {
    static TimedEvents events;
    CGameClock::sharedGameClock().setListener({
        .synchronised = [] { events.start(); },
        .ticked = [](std::chrono::milliseconds elapsed, float dt) { events.tick(elapsed, dt); },
    });
}

void showAdviceOutcome(bool succeeded) {
    if (!succeeded)
        return NetHubMsgToast::showFailure("SystemSetting_AdviceSubmit_Fialure"_key, "Advice Submit Fail");
    NetHubMsgToast::showSuccess("SystemSetting_AdviceSubmit_Succecc"_key, "Advice Submit Success");
    post(notify::kCloseSystemSettingsAdvicePage);
}

} // namespace

const ReplyTables& replyTables() {
    static const ReplyTables tables = makeTables();
    return tables;
}

void installReplies() {
    auto& network = CNetWorkGloble::sharedNetWork();
    const ReplyTables& tables = replyTables();
    listen(network.community, tables.community);
    listen(network.chatCenter, tables.chatCenter);
    listen(network.chat, tables.chat, "\n Client NetTransForChatServer");
    listen(network.lobby, tables.lobby, "CRobot::CNetTransForBRLServer");
    listen(network.instance, tables.instance);
    listen(network.arena, tables.arena);
    for (ServerConnection* server :
         std::initializer_list<ServerConnection*>{&network.chatCenter, &network.lobby, &network.instance})
        giveUpWhenSilent(*server);
    network.setLogoutReset(resetAfterLogout);
    listenToClock();
    HttpHub::setListener({.logoutReported = ChannelSdk::exit, .adviceAnswered = showAdviceOutcome});
}

} // namespace game
