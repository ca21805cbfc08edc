// A logged-in client without a network: feed it replies, then look at its state, posts, toasts and requests.
#pragma once

#include "app/Notify.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "engine/io/Files.h"
#include "net/NetWorkGloble.h"
#include "replies/NewProcess.h"
#include "replies/Replies.h"
#include "support/Folders.h"
#include "support/SentRequests.h"
#include "support/Stage.h"
#include "support/Toasts.h"

#include <gmock/gmock.h>

namespace game {

using support::green;
using support::red;
using support::takeToasts;
using support::wordsOn;

/// It has the sample pack's texts but no design tables: install those that a test needs. Only the community
/// connection is built; building another succeeds. It starts and ends as a new process would, so that the tests of
/// one program can share it.
class ReplyFixture : public support::Stage, public testing::Test {
protected:
    static constexpr int kPlayerId = 900;

    ReplyFixture() {
        startLikeANewProcess();
        Files::setAssetRoot(support::assetsDir());
        Files::setWritableFolder(m_profile.path());
        TextResource::getInstance().loadBaseText();
        TextResource::getInstance().loadCommonText();
        installReplies();
        net.community.Build();
        addPlayer(kPlayerId);
    }
    ~ReplyFixture() override { startLikeANewProcess(); }

    void addPlayer(int dbId) {
        state.addCharacter(kPlayerSlot, dbId);
        state.getCharacterPlayer()->setAttribInfo({.nickname = "Ann", .dbId = dbId, .level = 20});
        state.baseInfo.dbId = dbId;
    }

    void receive(auto reply) { receive(net.community, std::move(reply)); }
    static void receive(ServerConnection& server, auto reply) {
        server.OnReceiveMsg(protocol::encode(std::move(reply)));
    }

    /// From now on these notifications are noted for takePosts().
    void watch(std::initializer_list<notify::Name> names) {
        for (notify::Name name : names)
            m_subscriptions.push_back(observe(name, [this, name] { m_posts.push_back(name); }));
    }
    std::vector<notify::Name> takePosts() { return std::exchange(m_posts, {}); }

    /// From now on the result holds a copy of the latest payload of that type.
    template <class P>
    const std::optional<P>& payloadOf(notify::Name name) {
        auto latest = std::make_shared<std::optional<P>>();
        m_subscriptions.push_back(observe(name, [latest](const P& payload) { latest->emplace(payload); }));
        return *latest;
    }

    CNetWorkGloble& net = CNetWorkGloble::sharedNetWork();
    GamePlayNetController& state = playerState();
    support::SentRequests sent{net.community}, sentToChatCenter{net.chatCenter}, sentToChat{net.chat};
    support::SentRequests sentToLobby{net.lobby}, sentToInstance{net.instance}, sentToArena{net.arena};

private:
    support::TempDir m_profile;
    std::vector<Subscription> m_subscriptions;
    std::vector<notify::Name> m_posts;
};

} // namespace game
