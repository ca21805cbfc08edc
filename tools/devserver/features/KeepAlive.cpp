// The keep-alives of the five servers that have one.
#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/AccountMessages.h"

namespace devserver {
namespace {

// The fold sends one message for each Reply type. With an empty pack it sends nothing, so the
// pings of lobby, instance and arena are accepted without an answer.
template <class Request, class... Reply>
void onPing(Realm& realm, Service service) {
    // Sender::Anyone lets a connection ping before it has logged on.
    realm.on<Request>(
        service, []([[maybe_unused]] Session& session, const Request&) { (session.send(Reply{}), ...); }, nullptr,
        Sender::Anyone);
}

const Feature kFeature("keep-alive", [](Realm& realm) {
    onPing<PingTestRequest, PingTestReply>(realm, Service::Community);
    onPing<ChatPingRequest, ChatPingReply>(realm, Service::Chat);
    onPing<LobbyPingRequest>(realm, Service::Lobby);
    onPing<InstancePingRequest>(realm, Service::Instance);
    onPing<ArenaPingRequest>(realm, Service::Arena);
});

} // namespace
} // namespace devserver
