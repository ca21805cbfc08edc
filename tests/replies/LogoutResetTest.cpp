/*
 * Checks that a logout leaves nothing of one account for the next, with the client and a loopback
 * server in one process. The fixture points the client's server list at that peer, and logIn plays
 * both sides of a login. The first test marks a table of shared state, leaves a reply undelivered,
 * calls net.clearAll and logs in as someone else. The second checks the dialog for a lost
 * connection. The controllers are shared objects that outlive a login, which is why the state has
 * to be cleared explicitly.
 */
#include "features/battle/BattleController.h"
#include "features/character/RecruitController.h"
#include "features/city/WorldMapController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/missions/MissionController.h"
#include "features/login/GameNetCommController.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "features/shop/PeachController.h"
#include "features/shop/VIPController.h"
#include "features/social/AnnouncementController.h"
#include "features/social/FriendController.h"
#include "net/time/GameClock.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "replies/ReplyFixture.h"
#include "support/LoopbackPeer.h"

namespace game {
namespace {

using namespace protocol;

/// Something that an account leaves behind, and how to see it.
struct Trace {
    // Printed when a check fails, since the rows share the same two loops.
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and reach their state through
    // global accessors.
    void (*leave)();
    // Must be true right after leave, or finding it false after the logout would prove nothing. It
    // must not change the state, as it is asked twice.
    bool (*isThere)();
};

VIPController& vip() {
    return VIPController::sharedVIPController();
}

// New state that a logout has to clear belongs here as another row. The leave functions run one
// after another within the same login, so no row may undo an earlier one.
const Trace kTraces[] = {
    {"characters", [] { playerState().addCharacter(0, 12); }, [] { return playerState().hasCharacter(0); }},
    {"seat", [] { playerState().idle.seated = true; }, [] { return playerState().idle.seated; }},
    {"battle lock", [] { battleController().requestLock = true; }, [] { return battleController().requestLock; }},
    {"stage progress",
     [] {
         battleController().progress.entries[0] = {1, 1, 1};
     },
     [] { return !battleController().progress.used().empty(); }},
    {"boss result", [] { battleController().worldBoss.result.outcome = SBossBattleResult::Outcome{1}; },
     [] { return battleController().worldBoss.hasResult(); }},
    {"missions", [] { missionController().completed.push_back(kFirstMission); },
     [] { return missionController().isCompleted(kFirstMission); }},
    {"world map", [] { WorldMapController::getInstance().openedCity = 9; },
     [] { return WorldMapController::getInstance().openedCity == 9; }},
    {"guides", [] { GuideFunctionController::getInstance().addGuide({}); },
     [] { return GuideFunctionController::getInstance().getGuideCount() > 0; }},
    {"former pets", [] { RecruitController::getInstance().setInvited({.libId = 3}); },
     [] { return RecruitController::getInstance().findInvited(3) != nullptr; }},
    {"friends", [] { FriendController::sharedFriendController().addAFriend({.dbId = 5}); },
     [] { return !FriendController::sharedFriendController().friends().empty(); }},
    {"banner", [] { AnnouncementController::sharedAnnoucementController().addAnnouncement_System("Hello"); },
     [] {
         // Taking a text uses it up, so this looks at a copy and leaves the shared queue alone.
         return AnnouncementController(AnnouncementController::sharedAnnoucementController())
             .takeNextText()
             .has_value();
     }},
    {"activities", [] { ActivityController::sharedActivityController().finishProgress = 4; },
     [] { return ActivityController::sharedActivityController().finishProgress == 4; }},
    {"market", [] { BlackMarketController::sharedBlackMarketController().marketOpen = true; },
     [] { return BlackMarketController::sharedBlackMarketController().marketOpen; }},
    {"peaches", [] { PeachController::getInstance().peachCount = 4; },
     [] { return PeachController::getInstance().peachCount > 0; }},
    {"wheel",
     [] {
         vip().awards[1] = {WheelPrizeType::Gold, kNoItem, 50}, vip().rotationResult = 1;
     },
     [] { return vip().awards[1].count > 0 || vip().rotationResult >= 0; }},
    {"warning", [] { accountFlow().loggedInElsewhere = true; }, [] { return accountFlow().loggedInElsewhere; }},
    {"dialogs", [] { globalUi().showQuitDialog(); },
     [] { return !globalUi().getGlobalDialogNode().children().empty(); }},
};

/// On a real socket, since late replies wait in the connection's queue.
class TwoAccounts : public ReplyFixture {
protected:
    TwoAccounts() {
        net.community.divert(nullptr);
        std::string entry = "<server ID='3' State='0' resIp='unused'";
        // The empty role gives the plain IP and Port attributes, the others prefixed ones. All
        // five lead to the same peer.
        for (const std::string role : {"", "SocialServer", "ChatServer", "BRLServer", "ArenaServer"})
            entry += game::format(" %sIP='%s' %sPort='%d'", role, server.kHost, role, server.port());
        config.write("base/data/server_config.xml", "<servers>" + entry + "/></servers>");
        // The asset root points to the temporary directory only while the server list is loaded.
        // It must go back afterwards, or later asset lookups would search there too.
        Files::setAssetRoot(config.path());
        NetConfig::getInstance().loadDefaultServerConfig();
        Files::setAssetRoot(support::assetsDir());
        // Has to match the ID in the entry above.
        accountFlow().setNetWorkGlobleClientConfig(3);
    }

    // Sends the request, reads it on the server side, answers it and ticks until the clock has the
    // server's time. The time is written as hour, minute and second, so 90000 is 09:00:00. A
    // failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void logIn(const std::string& account, uint32_t time) {
        ASSERT_EQ(accountFlow().gameLogonRequest(account, "secret"), GameNetCommController::kPending);
        ASSERT_EQ(decode<UserLogOnRequest>(server.receive().value()).userName, account);
        server.send(encode(UserLogOnReply{kSuccess}));
        server.send(encode(PlayerEnterRoomNotice{kSuccess, {20240531, time}, 5}));
        ASSERT_TRUE(support::eventually([this] {
            net.tick(0);
            return gameClock.isSynchronised();
        }));
    }

    support::TempDir config;
    support::LoopbackPeer server;
    CGameClock& gameClock = CGameClock::sharedGameClock();
};

TEST_F(TwoAccounts, TheSecondInheritsNeitherTheFirstOnesStateNorItsLateReplies) {
    ASSERT_NO_FATAL_FAILURE(logIn("ann", 90000));
    for (const Trace& trace : kTraces) {
        trace.leave();
        EXPECT_TRUE(trace.isThere()) << trace.name;
    }
    // Kept out of the table because this count is meant to survive the logout.
    vip().rotationUsed = 2;
    // Nothing may call net.tick between here and clearAll: that would deliver the 777 to the first
    // account, and no late reply would be left to test.
    server.send(encode(UpdateMoneyNotice{.money = 777}));
    server.hangUp();
    // The close comes after the reply, so the reply has arrived and waits for its dispatch.
    ASSERT_TRUE(support::eventually([this] { return !net.community.IsConnecting(); }));

    net.clearAll();
    // This login ticks the same connection, so a reply still queued from before would be
    // dispatched now.
    ASSERT_NO_FATAL_FAILURE(logIn("bob", 170000));

    for (const Trace& trace : kTraces)
        EXPECT_FALSE(trace.isThere()) << trace.name;
    // The second login brings no money of its own, so 777 here would be the first account's late
    // reply.
    EXPECT_EQ(state.getMoney(), 0u);
    // The first login's time would give 9.
    EXPECT_EQ(gameClock.now().hour, 17);
    // Until the wheel's notice of this login counts them again.
    EXPECT_EQ(vip().rotationUsed, 2u);
}

TEST_F(TwoAccounts, ALostConnectionBringsOneDialogThatTheLogoutRemoves) {
    ASSERT_NO_FATAL_FAILURE(logIn("ann", 90000));
    server.hangUp();
    ASSERT_TRUE(support::eventually([this] { return net.isConnectionLost(); }));
    // The second tick finds the connection still lost and must not stack another dialog.
    gameClock.tick(0);
    gameClock.tick(0);
    EXPECT_EQ(globalUi().getGlobalDialogNode().children().size(), 1u);

    net.clearAll();
    // Ticks once more, because a loss still remembered after the logout would bring the dialog
    // back.
    gameClock.tick(0);
    EXPECT_TRUE(globalUi().getGlobalDialogNode().children().empty());
}

} // namespace
} // namespace game
