// The chat centre and the chat server.
#include "devserver/core/Realm.h"
#include "devserver/features/social/Friends.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/chat/ChatMessages.h"

namespace devserver {
namespace {

constexpr int32_t kNoSuchPlayer = 10002;

void handOut(Session& session, const ChatCenterConnectRequest& request) {
    if (!session.realm.findSession(Service::Community, request.playerId))
        return session.send(ChatCenterConnectReply{});
    session.send(ChatCenterConnectReply{kSuccess, {kHost, session.realm.options.ports.of(Service::Chat)}});
}

/// The request carries no secret. The most that can be asked is that its player is logged on and not yet in the chat.
void join(Session& session, const ChatConnectRequest& request) {
    const Session* logon = session.realm.findSession(Service::Community, request.playerId);
    if (!logon || session.realm.findSession(Service::Chat, request.playerId))
        return session.send(ChatConnectReply{kNoSuchPlayer});
    session.account = logon->account;
    session.send(ChatConnectReply{kSuccess});
}

/// The sender is the connection's player, whatever id the request names.
ChatLineNotice lineFrom(const Session& session, ChatChannel channel, const std::string& line) {
    return {0, session.player().dbId, channel, session.player().nickname, line};
}

void say(Session& session, const ChannelChatRequest& request) {
    if (request.channel != ChatChannel::World || request.line.empty())
        return;
    ++session.player().today.worldLines;
    for (Session* listener : session.realm.sessions(Service::Chat))
        listener->send(lineFrom(session, request.channel, request.line));
}

void refuseWhisper(Session& session, const PrivateChatRequest&, int32_t) {
    session.send(PrivateChatFailedNotice{});
}

void whisper(Session& session, const PrivateChatRequest& request) {
    const Account* account = session.realm.accounts.findByNickname(request.addressee);
    Session* addressee = account ? session.realm.findSession(Service::Chat, account->player.dbId) : nullptr;
    if (!addressee)
        return refuseWhisper(session, request, 0);
    ChatLineNotice line = lineFrom(session, ChatChannel::Private, request.line);
    if (addressee != &session)
        addressee->send(line);
    // The client shows its own whisper as "You to" and the name on the line.
    line.senderName = request.addressee;
    session.send(line);
}

/// Between friends only. Both hear the line, the sender as the echo that shows it.
void talkToFriend(Session& session, const FriendChatRequest& request) {
    if (request.line.empty() || !areFriends(session.player(), request.friendId))
        return;
    const ChatLineNotice line = lineFrom(session, ChatChannel::Friend, request.line);
    if (Session* addressee = session.realm.findSession(Service::Chat, request.friendId))
        addressee->send(line);
    session.send(line);
}

const Feature kFeature("chat", [](Realm& realm) {
    realm.on(Service::ChatCenter, handOut, refuseWith<ChatCenterConnectReply>, Sender::Anyone);
    realm.on(Service::Chat, join, refuseWith<ChatConnectReply>, Sender::Anyone);
    realm.on(Service::Chat, say);
    realm.on(Service::Chat, whisper, refuseWhisper);
    realm.on(Service::Chat, talkToFriend);
});

} // namespace
} // namespace devserver
