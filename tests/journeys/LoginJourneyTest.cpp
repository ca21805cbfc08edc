#include "app/GlobalTick.h"
#include "app/config/PackagedSettings.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/io/Files.h"
#include "host/desktop/services/DesktopHost.h"
#include "journeys/Journey.h"
#include "journeys/harness/OtherPlayer.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/AccountMessages.h"
#include "screens/login/ServerSelectLayer.h"

namespace support {
namespace {

using protocol::PlayerEnterRoomNotice;
using protocol::UserLogOnRequest;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct LoginJourney : Journey {
    void openServerList() { tap(captionWith(text("BTxt_ServerSelect"_key))); }

    // Waits until the list has gone, since it would otherwise still lie over the start button.
    void chooseServer(const std::string& name) {
        openServerList();
        tap(caption(name));
        waitGone(node<ServerSelectLayer>());
    }

    // One whole failed attempt: the message shows, the loading text is gone, and after OK the
    // player is still not logged in. It ends on the menu, so calls can follow each other.
    void startAndFail(TextKey message) {
        tap(startButton());
        waitFor(caption(message));
        screenshot("home-refused");
        EXPECT_FALSE(sees(caption("registerLoading"_key)));
        tap(caption("Cmn_OK"_key));
        waitGone(caption(message));
        EXPECT_FALSE(loggedIn());
    }

    static bool loggedIn() { return GlobalTick::sharedGlobalTick().loggedIn; }
};

TEST_F(LoginJourney, TheServerListIsDraggedAndTheChoiceIsKept) {
    int id = 0;
    std::vector<devserver::ListedServer> servers;
    // Ids run from 1 to 9. The third field alternates 2, 1, 2, 1, 2, 1 for the first six and is 0
    // from the seventh on; the last is true for id 2 alone, Pine Ridge, the server that the test
    // ends up choosing.
    for (const char* name : {"Misty Lake", "Pine Ridge", "Amber Ford", "Crow Hollow", "Elder Moor", "Fern Gully",
                             "Gull Harbour", "Heron Marsh", "Ivy Keep"})
        ++id, servers.push_back({id, name, id > 6 ? 0 : 1 + id % 2, id == 2});
    server.offerServers(servers);
    reachStartMenu();
    EXPECT_TRUE(sees(captionWith("Ivy Keep")));

    openServerList();
    const Finder firstHeader = picture("base_text_server_recent.png");
    const Vec2 top = locate(firstHeader);
    screenshot("server-list");
    drag({400, 300}, {400, 150});
    // Read at once, while the list is still pulled down past its top. locate() then waits for it
    // to stand still, which shows that it springs back to where it was.
    EXPECT_LT(pointOnScreen(*firstHeader.find())->y, top.y - 100);
    EXPECT_EQ(locate(firstHeader), top);

    EXPECT_FALSE(sees(caption("Pine Ridge")));
    drag({400, 70}, {400, 410});
    // The list is 600 high in a window of 360, so its last row comes to rest half a row above the bottom edge.
    EXPECT_NEAR(locate(caption("Pine Ridge")).y, 90, 1);
    screenshot("server-list-end");
    // Seven units count as a drag, so the choice remains server 9. Five units, tried next, still
    // count as a tap and choose the row.
    dragBy(caption("Pine Ridge"), {0, 7});
    EXPECT_EQ(SafeAccountInfor::getServerId(), 9);
    dragBy(caption("Pine Ridge"), {0, 5});
    EXPECT_FALSE(sees(node<ServerSelectLayer>()));
    EXPECT_TRUE(sees(captionWith("Pine Ridge")));

    restart();
    waitFor(captionWith("Pine Ridge"));
    logIn("newcomer");
    // The choice has outlived the restart: the logon goes to s2, the id of Pine Ridge.
    EXPECT_THAT(server.httpHits("/account/logon/").at(0).path, EndsWith("/ro5q/s2"));
}

TEST_F(LoginJourney, AnUnknownAccountIsRegisteredOnceAndItsPasswordIsKeptSecret) {
    // The slash in the name must not be taken for part of the request's path; the server has to
    // end up with the account under exactly this name.
    reachStartMenu("a/stranger");
    const Vec2 start = locate(startButton());
    // Two taps with no frame between them, as a hasty player might manage. The counts below show
    // that only one login came of it.
    for (int taps = 0; taps < 2; ++taps) {
        press(start);
        lift(start);
    }
    waitUntil(loggedIn, "the logon");
    // Gives a surplus request time to arrive before the counting.
    run(1);
    EXPECT_EQ(server.httpHits("/account/logon/").size(), 1u);
    EXPECT_EQ(server.httpHits("/account/register/").size(), 1u);
    EXPECT_EQ(server.received<UserLogOnRequest>().size(), 1u);
    EXPECT_TRUE(server.hasAccount("a/stranger"));
    EXPECT_NE(SafeAccountInfor::getTimestamp(), "");

    const std::string password = PackagedSettings::defaultPassword();
    EXPECT_THAT(log(), Not(HasSubstr(password)));
    // Looks through the whole profile folder, whatever the files are called. An entry that yields
    // no content is treated as empty text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(profile.path()))
        EXPECT_THAT(Files::read(file.path()).value_or(""), Not(HasSubstr(password))) << file.path();
}

TEST_F(LoginJourney, EachFailedLoginShowsADialogAndStartStillWorks) {
    server.offerServers({{1, "Closed", 1, false}, {2, "Open", 1}});
    reachStartMenu("veteran");

    SafeAccountInfor::setPassword("not-the-one");
    startAndFail("passworderror"_key);
    // Put back at once, because the attempts below must get past the password to reach their own
    // failure.
    SafeAccountInfor::setPassword(PackagedSettings::defaultPassword());

    // Three replies that carry no usable answer: a web page, JSON that is not an object, and an
    // unknown result code. They must end in the same message.
    for (const auto& reply : {devserver::HttpReply::html(), {200, "[1]"}, {200, R"({"is_succ":"3"})"}}) {
        server.answerNextHttp("/account/logon/", reply);
        startAndFail("warningUnknow"_key);
    }
    server.answerNextHttp("/account/logon/", {502});
    startAndFail("ConnectServerFailed"_key);
    server.answerNextHttp("/account/logon/", {200, R"({"is_succ":"1"})"});
    startAndFail("accountexist"_key);

    chooseServer("Closed");
    startAndFail("ConnectServerFailed"_key);
    chooseServer("Open");

    // From here on the web logon succeeds and the game connection fails: by a refusal at two
    // stages, a cut connection and, last, silence until the time runs out.
    server.refuseNext(UserLogOnRequest::kId, 0);
    startAndFail("logoonerror"_key);
    server.refuseNext(PlayerEnterRoomNotice::kId, 0);
    startAndFail("warningUnknow"_key);
    server.cutBefore(PlayerEnterRoomNotice::kId);
    startAndFail("ConnectServerFailed"_key);
    server.ignoreNext(UserLogOnRequest::kId);
    startAndFail("ConnectServerFailed"_key);

    logIn("veteran");
}

/// A keep-alive that goes out while the logon waits is answered, and that answer is no reply to the logon.
TEST_F(LoginJourney, ALogonThatOnlyAKeepAliveAnswersEndsWithAWord) {
    reachStartMenu("veteran");
    server.ignoreNext(UserLogOnRequest::kId);
    tap(startButton());
    // Half of the time allowed for a reply passes before the keep-alive goes out, so the logon is
    // still waiting when the answer to it comes in.
    run(toSeconds(ServerConnection::kReplyTimeout) / 2);
    CNetWorkGloble::sharedNetWork().BackPing();
    waitFor(caption("ConnectServerFailed"_key), toSeconds(ServerConnection::kReplyTimeout));
    EXPECT_FALSE(loggedIn());
}

TEST_F(LoginJourney, ABrokenAddressFileIsReportedAndTheMenuStaysUsable) {
    // Cut off in the middle of an attribute, so it cannot be parsed. It has to be set before
    // reachStartMenu(), which launches the game with these files.
    clientFiles["base/data/url_config.xml"] = "<urls><url key=";
    reachStartMenu("veteran");
    startAndFail("warningUnknow"_key);
    startAndFail("warningUnknow"_key);
    openServerList();
    waitFor(node<ServerSelectLayer>());
}

TEST_F(LoginJourney, TheAccountLabelFollowsTheChannel) {
    reachStartMenu("thirteen-byteéé");
    // The name has 13 plain letters and signs, then two accented letters of two bytes each, 17
    // bytes in all. The label keeps the first 13 and adds two dots, without splitting a letter.
    EXPECT_TRUE(sees(caption("thirteen-byte..")));

    // The channel's login is replaced by one that does nothing, so no account comes back after the
    // logout and the visitor's label can be seen.
    host().offer(hostClass::kChannelSdk, "login", [] {});
    ChannelSdk::logout();
    waitGone(captionWith("thirteen"));
    waitFor(caption("BTxt_AccountVisitor"_key));

    // The scene that has just gone must have left its sheet and texts to this one.
    openServerList();
    tap(picture("main_close_0_normal.png"));
    waitGone(node<ServerSelectLayer>());

    ChannelSdk::getInstance().loginCallBack("veteran", "Old Hand");
    waitFor(caption("Old Hand"));
    run(1);
    // Logging in to the channel only changes the label; the account server is not asked before the
    // start button is tapped.
    EXPECT_TRUE(server.httpHits("/account/").empty());

    pressBack();
    screenshot("home-quit");
    tap(caption("Cmn_OK"_key));
    EXPECT_TRUE(host().isQuitRequested());
}

TEST_F(LoginJourney, ALoginOfTheSecondSdkWaitsForTheDataAndNeedsNoTap) {
    launch("veteran");
    // Arrives before the first frame has run, when nothing is loaded yet. The login must be kept
    // until then and go on without the start button.
    ThirdPartySdk::getInstance().loginResult("veteran");
    waitUntil(loggedIn, "the logon");
}

TEST_F(LoginJourney, ALogonElsewhereLeadsHomeAndBackIn) {
    logIn("veteran");
    logInOther("veteran");
    waitFor(caption("errornoBeLogin"_key));
    screenshot("logged-in-elsewhere");
    tap(caption("Cmn_OK"_key));
    waitFor(startButton());
    logIn("veteran");
    // The first login, the one made elsewhere and the return: three in total.
    EXPECT_EQ(server.received<UserLogOnRequest>().size(), 3u);
}

} // namespace
} // namespace support
