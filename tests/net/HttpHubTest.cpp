/*
 * Sends each kind of web request to a local HTTP server and checks the exact path, the return code
 * and what is done with the reply. configure() writes the address files and loads them; a test
 * that skips it sees the refusals for a missing address. Requests finish only in
 * finishHttpRequests(), so expectations on replies come after it.
 */
#include "net/HttpHub.h"

#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/config/NetConfig.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/io/Files.h"
#include "support/Folders.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::finishHttpRequests;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HttpHubTest : public testing::Test {
protected:
    HttpHubTest() {
        Files::setAssetRoot(folder.path());
        Files::setWritableFolder(folder.path());
        // The account holds a slash and a question mark, which would break a path unless they are
        // escaped as %2F and %3F.
        SafeAccountInfor::setAccount("a/b?c");
        SafeAccountInfor::setServerId(3);
        HttpHub::setListener({[this] { ++logouts; }, [this](bool succeeded) { answers.push_back(succeeded); }});
    }
    // The listener captures the fixture, and the configuration and online data are shared by the
    // process, so all three are reset before the next test.
    ~HttpHubTest() override {
        HttpHub::setListener({});
        NetConfig::destroyInstance();
        online = {};
    }

    // The first file gives each request its own address prefix. The second names only host and
    // port, so the /config/ paths served in the tests do not come from here.
    void configure() {
        std::string urls = "<urls><url url_user_advice='" + server.url("/advice/") + "'/>";
        urls += "<url url_activation_code='" + server.url("/activation/") + "'/>";
        for (const std::string kind : {"register", "logon", "logout", "level_up", "vip_exp"})
            urls += "<url url_statistics_" + kind + "='" + server.url("/" + kind) + "'/>";
        folder.write("base/data/url_config.xml", urls + "</urls>");
        folder.write("base/data/version_check_config.xml",
                     "<hosts><host url='127.0.0.1:" + std::to_string(server.port()) + "'/></hosts>");
        NetConfig::getInstance().loadUrlConfig();
        NetConfig::getInstance().loadVersionCheckConfig();
    }

    support::TempDir folder;
    support::HttpServer server;
    GlobalOnlineData& online = GlobalOnlineData::GetInstance();
    int logouts = 0;
    std::vector<bool> answers;
};

TEST_F(HttpHubTest, EachReportHasItsOwnPathAndOnlyTheLogoutEndsTheApplicationEvenWhenItFails) {
    configure();
    // Register and Logon ignore the 42, LevelUp and VipPoints end with it, and Logout has no last
    // part. Logout stands last so that the count is seen to stay 0 for the others.
    const std::pair<Statistics, std::string> reports[] = {
        {Statistics::Register, "/register/operation_statistics/notify_player_created/ro5q/2020003/a%2Fb%3Fc/0.0.0.0"},
        {Statistics::Logon, "/logon/operation_statistics/notify_login/ro5q/2020003/a%2Fb%3Fc/0.0.0.0"},
        {Statistics::LevelUp, "/level_up/operation_statistics/notify_level_up/ro5q/2020003/a%2Fb%3Fc/42"},
        {Statistics::VipPoints, "/vip_exp/operation_statistics/notify_vipexpnum/ro5q/2020003/a%2Fb%3Fc/42"},
        {Statistics::Logout, "/logout/operation_statistics/notify_logout/ro5q/2020003/a%2Fb%3Fc"},
    };
    for (const auto& [kind, target] : reports) {
        ASSERT_EQ(HttpHub::Statistics_Request(kind, 42), 0);
        // No path is served here, so the replies are failures, and the logout is still announced.
        ASSERT_TRUE(finishHttpRequests());
        EXPECT_EQ(server.requests().back().target, target);
        EXPECT_EQ(logouts, kind == Statistics::Logout ? 1 : 0);
    }
    EXPECT_EQ(server.requests().back().method, "GET");
    EXPECT_EQ(server.requests().back().headers.at("Content-Type"), "application/json; charset=utf-8");
}

TEST_F(HttpHubTest, FeedbackTravelsEscapedAndItsOutcomeIsReported) {
    configure();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(HttpHub::Advice_Request("a b", "\xC3\xA9"), 0);
        ASSERT_TRUE(finishHttpRequests());
        // Serves the path just asked for, so the first attempt fails and the second succeeds.
        server.serve(server.requests().back().path, {"thanks"});
    }
    // In the two texts even plain letters are escaped, byte by byte: "a b" becomes %61%20%62, and
    // the two UTF-8 bytes become %C3%A9. The account keeps its letters.
    EXPECT_EQ(server.requests().back().target, "/advice/a%2Fb%3Fc/%61%20%62/%C3%A9/ro5q/2020003");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(HttpHubTest, TheChatGroupReplyIsAlwaysPostedButStoredOnlyOnSuccess) {
    configure();
    std::vector<std::tuple<bool, int, std::string>> posted;
    // The observer is tied to this object, which therefore has to live until both replies are in.
    const Subscription subscription = observe(notify::kQqGroupInfor, [&](const HttpResponseObject& reply) {
        posted.emplace_back(reply.succeeded, reply.status, reply.body);
    });
    // The good reply comes first, so that the failing one has a stored value it could wrongly
    // overwrite.
    for (const support::HttpServer::Reply& reply : {support::HttpServer::Reply{"12345"}, {"broken", 500}}) {
        server.serve("/config/qq.txt", reply);
        ASSERT_EQ(HttpHub::QQGroup_Request(), 0);
        ASSERT_TRUE(finishHttpRequests());
        EXPECT_EQ(online.qqGroupInfor, "12345");
    }
    // A failed reply is posted with an empty body, not with the "broken" that the server sent.
    EXPECT_THAT(posted, ElementsAre(std::tuple(true, 200, "12345"), std::tuple(false, 500, "")));
}

TEST_F(HttpHubTest, TheDailyNoticeIsParsedAndOutlastsAFailedFetch) {
    configure();
    const std::string notice = R"(<plist><dict><key>VersionCode</key><string>0</string>
        <key>ChangeLog</key><dict><key>ChangeLog_Title</key><string>Changes</string>
            <key>ChangeLog_Contents</key><array><string>Pets</string></array></dict>
        <key>Announcement</key><dict><key>Announcement_Title</key><string>Welcome</string>
            <key>Announcement_Contents</key><string>Hello</string></dict></dict></plist>)";
    // The second reply is well-formed but has status 500. Were it parsed, its empty dictionary
    // would wipe the title.
    for (const support::HttpServer::Reply& reply :
         {support::HttpServer::Reply{notice}, {"<plist><dict/></plist>", 500}}) {
        server.serve("/config/daily_announcement.plist", reply);
        ASSERT_EQ(HttpHub::DailyAnnouncement_Request(), 0);
        ASSERT_TRUE(finishHttpRequests());
        EXPECT_EQ(online.dailyAnnouncement.title, "Welcome");
    }
}

// Nothing is configured here. Statistics and advice check their input first, giving -1 for an
// unknown kind or an empty text and -2 for a missing address; the last two take no text and use -1
// for the address.
TEST_F(HttpHubTest, ARequestWithoutItsTextsOrItsUrlIsRefused) {
    EXPECT_EQ(HttpHub::Statistics_Request(static_cast<Statistics>(5)), -1);
    EXPECT_EQ(HttpHub::Statistics_Request(Statistics::Logon), -2);
    EXPECT_EQ(HttpHub::Advice_Request("", "x"), -1);
    EXPECT_EQ(HttpHub::Advice_Request("x", ""), -1);
    EXPECT_EQ(HttpHub::Advice_Request("x", "y"), -2);
    EXPECT_EQ(HttpHub::QQGroup_Request(), -1);
    EXPECT_EQ(HttpHub::DailyAnnouncement_Request(), -1);
}

TEST_F(HttpHubTest, AGiftCodeIsPostedWithOnlyItsLettersAndDigitsLeftAsTheyAreAndStaysOutOfTheLog) {
    // Before configure() there is no address, hence -2.
    EXPECT_EQ(HttpHub::ActivationCode_Request("Ab/c?d%e 1", 12345, 3), -2);
    configure();
    // The first settings lack a channel and get the default in the path; the second one's space is
    // escaped. The file is rewritten between passes without an explicit reload.
    for (const auto& [settings, channel] :
         {std::pair("<settings><setting default_password='870293'/></settings>", "ro5q"),
          std::pair("<settings><setting default_password='870293'/>"
                    "<setting channel_code='shop a'/></settings>",
                    "shop%20a")}) {
        folder.write("base/data/client_settings.xml", settings);
        // Made anew in each pass, so that only this request's lines are examined.
        const support::LogCapture log;
        ASSERT_EQ(HttpHub::ActivationCode_Request("Ab/c?d%e 1", 12345, 3), 0);
        ASSERT_TRUE(finishHttpRequests());
        const auto request = server.requests().back();
        EXPECT_EQ(request.target, "/activation/Ab%2Fc%3Fd%25e%201/12345/" + std::string(channel) + "/201003");
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.body, "870293");
        EXPECT_EQ(request.headers.at("Content-Type"), "application/text; charset=utf-8");
        // Proves that the address line was logged at all; without it the next check would also
        // pass on an empty log.
        EXPECT_THAT(log.lines(), Contains(HasSubstr("sUrl:")));
        EXPECT_THAT(log.lines(), Each(AllOf(Not(HasSubstr("Ab")), Not(HasSubstr("870293")))));
    }
}

} // namespace
} // namespace game
