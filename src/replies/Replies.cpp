#include "replies/Replies.h"

#include "engine/base/Log.h"
#include "net/NetWorkGloble.h"
#include "replies/LogoutReset.h"
#include "replies/ReplyTable.h"

namespace game {

// Each file of decoders has one such function, at its end. They are called from here alone.

// login/
void addAccountReplies(ReplyTables& tables);
void addPlayerReplies(ReplyTables& tables);

// city/

// battle/

// character/

// social/ and shop/

namespace {

ReplyTables makeTables() {
    ReplyTables tables;
    // login/
    addAccountReplies(tables);
    addPlayerReplies(tables);

    // city/

    // battle/

    // character/

    // social/ and shop/

    return tables;
}

/// Without a text to log it under, an unknown message is dropped in silence.
void listen(ServerConnection& server, const ReplyTable& table, const char* unknownMessage = nullptr) {
    server.setReplyHandler([&table, unknownMessage](protocol::MessageId id, protocol::BodyView body) {
        if (!table.dispatch(id, body) && unknownMessage)
            logLine("%s Receive a Unknow message !!!!!  Code(%d)", unknownMessage, static_cast<int>(id));
    });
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
    network.setLogoutReset(resetAfterLogout);
}

} // namespace game
