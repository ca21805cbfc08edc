/*
 * Tests how a player gets into the game, from the account server and the update host over HTTP to
 * the logon on the community service, and how the server behaves when things go wrong. Most tests
 * drive a fresh server through bots and read back either their inbox or the server's own record of
 * accounts, hits and requests. Steps within a test build on each other, since accounts, ordered
 * faults and sessions persist between requests. The last test runs its own server on a folder, to
 * restart it on the state that it saved.
 */
#include "Fixture.h"
#include "engine/io/Files.h"
#include "protocol/Frame.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "support/LogCapture.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <unistd.h>
#include <zip.h>

namespace devserver {
namespace {

std::string fetch(const DevServer& server, const std::string& path) {
    // A request that got no reply is false and is not looked into; that and any status but 200
    // both end as "failed".
    const auto reply = httplib::Client(kHost, server.ports().http).Get(path);
    return reply && reply->status == 200 ? reply->body : "failed";
}

/// A client's end on `port`, which may be another socket's too, connected to a service. 0 picks any port.
int connectFrom(int port, int servicePort) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Has to be set before bind, or the second socket could not take a local port that the first
    // still uses.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, kHost, &address.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The local address is bound by now, so the same variable is reused for the service, which is
    // on the same host.
    address.sin_port = htons(servicePort);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The caller owns the socket and has to close it.
    return socket;
}

/// The result code of the account server.
std::string ask(const DevServer& server, const std::string& what) {
    const auto reply =
        httplib::Client(kHost, server.ports().http).Post("/account/" + what + "/ro5q/s1", "body", "text");
    // Skips the fixed beginning of the JSON, less the literal's closing zero, and takes one
    // character, so it suits codes of a single digit.
    return reply->body.substr(std::size(R"({"is_succ":")") - 1, 1);
}

TEST_F(StandIn, TheAccountServerRegistersOnceAndChecksPasswords) {
    // The order counts: the first logon fails because nobody has registered yet, and the last one
    // for this name succeeds because the second registration did not replace the password. The
    // escaped slash must stay part of the name instead of splitting the path.
    const std::pair<const char*, const char*> steps[] = {{"logon/a%2Fb/pw", "1"},       {"register/a%2Fb/pw", "0"},
                                                         {"register/a%2Fb/other", "1"}, {"logon/a%2Fb/other", "2"},
                                                         {"logon/a%2Fb/pw", "0"},       {"register/%01/pw", "2"},
                                                         {"register/c/", "3"},          {"logon/veteran/870293", "0"}};
    for (const auto& [request, result] : steps)
        EXPECT_EQ(ask(server, request), result) << request;
    EXPECT_TRUE(server.hasAccount("a/b"));
    // Refused registrations are counted too: two for the first name, one for the control character
    // and one without a password.
    EXPECT_THAT(server.httpHits("/account/register/"), SizeIs(4));
}

TEST_F(StandIn, TheUpdateHostOffersWhatItIsGivenAndFailsOnceWhenTold) {
    EXPECT_THAT(fetch(server, "/data/android/self/version.txt"), StartsWith("100010@"));
    // Each pack raises the version by one, so two of them lead from 100010 to 100012. The first
    // need not be a real archive, as just the second is opened.
    server.offerPacks({"first", zipOf({{"data/a.txt", "hello"}})});
    server.offerServers({{7, "Fish & Chips"}});
    // Bound to its path: the other fetches in between do not use it up, and the second fetch of
    // this path gets the real answer again.
    server.answerNextHttp("/config/version", HttpReply::html());

    EXPECT_THAT(fetch(server, "/data/android/self/version.txt"), StartsWith("100012@"));
    EXPECT_EQ(fetch(server, "/data/android/self/100013.zip"), "failed");
    const support::TempDir folder;
    // libzip opens a file by name, so the download is written out first, into a folder that
    // outlives the archive.
    zip_t* zip = zip_open(folder.write("pack", fetch(server, "/data/android/self/100012.zip")).c_str(), 0, nullptr);
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip_name_locate(zip, "data/a.txt", 0), 0);
    // Closes the archive without writing anything back.
    zip_discard(zip);
    EXPECT_THAT(fetch(server, "/config/server_config.xml"),
                AllOf(HasSubstr("Fish &#38; Chips"),
                      HasSubstr("ChatServerPort=\"" + std::to_string(server.ports().of(Service::ChatCenter)))));
    EXPECT_THAT(fetch(server, "/config/version.txt"), StartsWith("<html>"));
    EXPECT_EQ(fetch(server, "/config/version.txt"), "2");
}

TEST_F(StandIn, ALogonBringsTheWholeStateBeforeTheEntryAndNoPersons) {
    // Someone is there to be seen, so the missing person notice below means that the logon itself
    // holds it back.
    server.addStroller(4);
    Bot bot(server);
    std::vector<MessageId> ids;
    for (const Body& body : bot.logOn("veteran").inbox())
        ids.push_back(messageId(body));
    // The order among these is left open; just the entry is bound to come last.
    EXPECT_THAT(ids, IsSupersetOf<MessageId>({910026, 910027, 910028, 910036, 910037, 910105, 910260, 910259, 910234,
                                              910310, 910314, 910163, 910033, 910345, 910349, 910140, 910387, 910084,
                                              910170, 910353, 910226, 910029, 910243, 910078, 910399, 910370, 910363}));
    EXPECT_THAT(ids, Not(Contains(CreatePersonNotice::kId)));
    EXPECT_EQ(ids.back(), PlayerEnterRoomNotice::kId);
    // An exact match, so the server's time in tests must be a set one and not the system's.
    EXPECT_EQ(bot.last<PlayerEnterRoomNotice>().serverTime, (SCommunityTimeInfo{20240603, 91000}));
    EXPECT_EQ(bot.last<ActorAttribNotice>().attrib.level, 60u);
    EXPECT_THAT(bot.take<BagPageNotice>(), SizeIs(8));
    EXPECT_THAT(bot.take<PetAttribNotice>(), AllOf(SizeIs(4), Each(Truly([](auto& sent) { return sent.pet.hp > 0; }))));
}

TEST_F(StandIn, ANewAccountMakesItsCharacterOnce) {
    server.addAccount("ada", "secret");
    Bot bot(server);
    EXPECT_EQ(bot.logOn("ada", "guess").last<UserLogOnReply>().result, -1);
    // The password was wrong, so the connection belongs to no account and its request gets no
    // answer at all.
    EXPECT_THAT(bot.send(CreateNickNameRequest{"Ada"}).inbox(), IsEmpty());
    // An account without a character enters scene 2; choosing an occupation below leads on to
    // scene 4.
    EXPECT_EQ(bot.logOn("ada", "secret").last<PlayerEnterRoomNotice>().sceneId, 2);
    for (const auto& [name, result] : {std::pair<std::string, int>{"Wren", -1}, {"A da", -2}, {"Ada", 1}})
        EXPECT_EQ(bot.send(CreateNickNameRequest{name}).last<CreateNickNameReply>().result, result) << name;
    EXPECT_THAT(bot.send(SetOccRequest{9, 1}).take<PlayerEnterRoomNotice>(), IsEmpty());
    EXPECT_EQ(bot.send(SetOccRequest{1, 1}).last<PlayerEnterRoomNotice>().sceneId, 4);
    // The character is complete by now, so both requests must leave the occupation and the name as
    // they were.
    bot.send(SetOccRequest{2, 0}).send(CreateNickNameRequest{"Eve"});
    EXPECT_EQ(server.player("ada").occupation, 1);
    EXPECT_EQ(server.player("ada").nickname, "Ada");
}

TEST_F(StandIn, ASecondLogonTakesTheAccountFromTheFirst) {
    Bot first(server), second(server);
    first.enter("newcomer");
    EXPECT_EQ(second.logOn("newcomer").last<UserLogOnReply>().result, kSuccess);
    EXPECT_EQ(first.last<UserLogOnReply>().result, UserLogOnReply::kLoggedInElsewhere);
    // The first connection has lost the account, so its requests are no longer answered.
    EXPECT_THAT(first.send(ChangeCityRequest{4}).take<ChangeCityReply>(), IsEmpty());
}

TEST_F(StandIn, OrderedFaultsStrikeOnce) {
    // Both are ordered up front but strike in turn: the first logon is refused at its request and
    // never reaches the entry, so the second order waits for the second logon.
    server.refuseNext(UserLogOnRequest::kId, 77);
    server.refuseNext(PlayerEnterRoomNotice::kId, 0);
    Bot bot(server);
    EXPECT_EQ(bot.logOn("newcomer").last<UserLogOnReply>().result, 77);
    EXPECT_EQ(bot.logOn("newcomer").last<PlayerEnterRoomNotice>().result, 0);
    server.cutBefore(PlayerEnterRoomNotice::kId);
    EXPECT_EQ(bot.logOn("newcomer").last<UserLogOnReply>().result, kSuccess);
    // The cut falls between two messages: the logon's reply still arrives, the entry does not.
    EXPECT_THAT(bot.take<PlayerEnterRoomNotice>(), IsEmpty());
    EXPECT_FALSE(bot.isConnected());

    Bot again(server);
    EXPECT_EQ(again.logOn("newcomer").last<PlayerEnterRoomNotice>().result, kSuccess);
    server.stop();
    EXPECT_FALSE(again.isConnected());
    // The refused, the failed, the cut and the good logon are all counted, and the record can
    // still be read after the stop.
    EXPECT_THAT(server.received<UserLogOnRequest>(), SizeIs(4));
}

TEST_F(StandIn, BadBytesCloseOneConnectionAndAnUnknownRequestIsLogged) {
    Bot bot(server);
    bot.logOn("newcomer");
    const auto vandal = game::Socket::connect({kHost, server.ports().of(Service::Community)}, 5s);
    // A valid opening followed by bytes that make no message, so it is the message reading that
    // fails and not the greeting.
    const std::string bytes = openingText("vandal") + std::string(64, '\xff');
    ASSERT_TRUE(vandal.sendAll(Body(bytes.begin(), bytes.end())));
    // The bot's connection is the one left.
    EXPECT_EQ(server.connectionCount(Service::Community), 1);

    support::LogCapture log;
    // The ping is answered after the unknown request, which shows that the connection stays open
    // and in step.
    EXPECT_THAT(bot.send(ItemTradeExRequest{}).send(PingTestRequest{}).take<PingTestReply>(), SizeIs(1));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("910095")));
}

TEST_F(StandIn, TwoConnectionsFromOnePortNumberToTwoServicesAreCountedApart) {
    const int community = server.ports().of(Service::Community), lobby = server.ports().of(Service::Lobby);
    const int first = connectFrom(0, community);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // The system picked the port, so it is read back, in network byte order, for the second socket
    // to bind to.
    getsockname(first, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);
    const int second = connectFrom(port, lobby);

    // Counting by the client's port alone would merge the two, so each key pairs it with the
    // service's port. Both sockets stay open until this is checked.
    EXPECT_THAT(server.settle(), UnorderedElementsAre(Key(Pair(port, community)), Key(Pair(port, lobby))));
    close(first);
    close(second);
}

TEST_F(StandIn, APortInUseIsNamed) {
    const int http = server.ports().http, arena = server.ports().of(Service::Arena);
    // Each round asks for one port that the running server holds, first for HTTP and then for a
    // service, and the error has to name that very number.
    for (const auto& [ports, taken] : {std::pair{Ports{http}, http}, {Ports{0, {0, 0, 0, 0, 0, arena}}, arena}}) {
        const Options options{.assets = support::assetsDir(), .ports = ports, .cheapPasswordHashing = true};
        EXPECT_THAT([&] { DevServer second(options); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(taken))));
    }
}

TEST(StandInState, SurvivesARestartWithoutThePasswordAndIsNotOverwrittenWhenDamaged) {
    const support::TempDir folder;
    Options options = Options::forTests(support::assetsDir());
    options.stateFolder = folder.path();
    // Held in an optional so that it can be stopped and started again on the same folder, which is
    // declared earlier and so outlives it.
    std::optional<DevServer> server(options);
    server->addAccount("ada", "open sesame");
    server->editPlayer("veteran", [](Player& player) { player.missions.push_back({120701, {1, 2}}); });
    const Player veteran = server->player("veteran");
    const std::string file = "accounts/" + std::to_string(server->player("ada").dbId) + ".json";

    // emplace destroys the old server before it builds the new one, so the two never share the
    // folder.
    server.emplace(options);
    EXPECT_EQ(server->player("veteran"), veteran);
    EXPECT_EQ(Bot(*server).logOn("ada", "open sesame").last<UserLogOnReply>().result, kSuccess);
    server->addAccount("bo", "pw");
    // Ids go on rising after a restart; one given twice would make two accounts share a file, as
    // the id is the file's name.
    EXPECT_GT(server->player("bo").dbId, server->player("ada").dbId);
    EXPECT_THAT(engine::Files::read(folder.path() / file), Optional(Not(HasSubstr("sesame"))));

    // Stops the server before the file is damaged, so that a running one has no chance to write it
    // again.
    server.reset();
    folder.write(file, "{\"name\":");
    EXPECT_THAT([&] { server.emplace(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
}

} // namespace
} // namespace devserver
