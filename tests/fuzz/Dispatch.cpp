// A hostile server: its messages reach the real client, logged in and with the city on screen.
#include "app/settings/SafeAccountInfor.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Missing.h"
#include "fuzz/Steps.h"
#include "fuzz/Target.h"
#include "journeys/CampaignSteps.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "protocol/Frame.h"
#include "replies/Replies.h"
#include "replies/ReplyTable.h"
#include "screens/battle/replay/Battle.h"
#include "ui/GlobalUIController.h"

#include <fstream>

namespace fuzz {
namespace {

using namespace support;

/// A login costs as much as hundreds of inputs, so that many share one.
constexpr int kInputsPerLogin = 400;
constexpr int kFramesPerDrawing = 100;
/// A silence this long ends a burst of the stand-in server's messages.
constexpr float kPauseSeconds = 0.2f;

CNetWorkGloble& network() {
    return CNetWorkGloble::sharedNetWork();
}

struct Server {
    const char* name;
    ServerConnection& connection;
    const ReplyTable& table;
    /// Opens its diverted connection.
    void (*build)();
    /// It speaks only while the chapter map is open.
    bool ofCampaign = false;
};

std::vector<Server> servers() {
    const ReplyTables& tables = replyTables();
    return {
        {"community", network().community, tables.community, [] { network().community.Build(); }},
        {"chatcenter", network().chatCenter, tables.chatCenter, [] { network().chatCenter.Build(); }},
        {"chat", network().chat, tables.chat, [] { network().chat.Build({}); }},
        {"lobby", network().lobby, tables.lobby, [] { network().lobby.BuildAndConnect(1, 1); }, true},
        {"instance", network().instance, tables.instance, [] { network().instance.BuildAndConnect({}, {}); }, true},
        {"arena", network().arena, tables.arena, [] { network().arena.Build(); }},
    };
}

class Dispatch : public Target, Journey {
public:
    Dispatch(const Server& attacked, const std::filesystem::path& folder)
        : Journey([](devserver::Options& options) { options.strollersPerCity = 2; }), m_server(attacked),
          m_ids(attacked.table.ids()), m_historyPath(folder / "since-login") {
        // A hostile server names pictures that nobody has.
        setMissingListener(nullptr);
        launch(kAccount);
    }

private:
    static constexpr char kAccount[] = "veteran";

    void TestBody() override {}

    void step() override { m_diverted ? Stage::step() : Journey::step(); }

    /// What the stand-in server says on a tour of the game, and each message filled with zeros and with ones.
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds = recordTour();
        for (size_t index = 0; index < m_ids.size(); ++index) {
            protocol::Body ones;
            while (ones.size() < protocol::kMaxFramedBodySize / 2)
                protocol::append(ones, protocol::kSuccess);
            seeds.push_back(stepOf(kOneFrame, index, {}));
            seeds.push_back(stepOf(kOneFrame, index, ones));
        }
        seeds.push_back(stepOf(kTap) + "\xF0\x10" + stepOf(kOneSecond));
        return seeds;
    }

    bool mutate(std::string& input, unsigned seed) override {
        m_mutator.mutate(input, seed);
        return true;
    }

    /// Each kind of message by itself, each burst of messages, and the whole talk.
    std::vector<std::string> recordTour() {
        std::map<size_t, std::string> kinds;
        std::vector<std::string> bursts;
        auto lastHeard = Clock::now();
        m_server.connection.setReplyHandler([&](protocol::MessageId id, protocol::BodyView body) {
            if (toSeconds(Clock::now() - std::exchange(lastHeard, Clock::now())) > kPauseSeconds || bursts.empty())
                bursts.emplace_back();
            if (const size_t index = std::ranges::find(m_ids, id) - m_ids.begin(); index < m_ids.size())
                bursts.back() += kinds[index] = stepOf(kNoFrame, index, body.subspan(sizeof id));
            m_mutator.learn(body.subspan(sizeof id));
            m_server.table.dispatch(id, body);
        });
        tour();
        installReplies();

        std::vector<std::string> seeds;
        std::string talk;
        for (const auto& [index, message] : kinds)
            seeds.push_back(message + stepOf(kOneFrame));
        for (const std::string& burst : bursts) {
            seeds.push_back(burst + stepOf(kTenSeconds));
            talk += burst + stepOf(kOneSecond);
        }
        seeds.push_back(talk + stepOf(kTenSeconds));
        return seeds;
    }

    void tour() {
        logIn(kAccount);
        m_mutator.learn(playerState().getMainPlayerDBID());
        m_account = SafeAccountInfor::getAccount();
        m_password = SafeAccountInfor::getPassword();
        if (!m_server.ofCampaign)
            return Journey::run(1);
        showChapterMap();
        enterDungeon(*this, 1);
        tap(enemy(1));
        Journey::run(1);
        if (const Finder fight = caption("onhookBattle"_key); sees(fight))
            tap(fight);
        waitFor<Battle>();
    }

    /// Without the walk to the portal, which takes long.
    void showChapterMap() {
        post(notify::kOpenSandTable);
        waitFor(dungeon(1));
    }

    void run(std::string_view input) override {
        if (!m_diverted || !hasPlayer() || ++m_inputs % kInputsPerLogin == 0)
            logInAfresh();
        m_history << kMark << input << std::flush;
        while (!input.empty() && hasPlayer()) {
            const size_t end = std::min(input.find(kMark), input.size());
            play(input.substr(0, end));
            input.remove_prefix(std::min(end + kMark.size(), input.size()));
        }
    }

    /// Some replies end the login.
    static bool hasPlayer() { return CGameClock::sharedGameClock().isSynchronised(); }

    /// Logs in at the stand-in server, which from then on hears nothing.
    void logInAfresh() {
        // A registration's reply names the account that is stored from then on.
        SafeAccountInfor::setAccount(m_account);
        SafeAccountInfor::setPassword(m_password);
        globalUi().logOut();
        divert(nullptr);
        Journey::run(1);
        logIn(kAccount);
        if (m_server.ofCampaign)
            showChapterMap();
        divert([](protocol::BodyView) {});
        network().community.Build();
        m_history = std::ofstream(m_historyPath, std::ios::binary);
    }

    void divert(const ServerConnection::RequestSink& sink) {
        m_diverted = sink != nullptr;
        for (ServerConnection* connection : network().connections())
            connection->divert(sink);
    }

    void play(std::string_view bytes) {
        if (bytes.empty())
            return;
        const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
        if (bytes[0] == kTap && bytes.size() > 2)
            return tap(kDesignSize.at({byte(1) / 256.f, byte(2) / 256.f}));
        if (bytes.size() > 1)
            receive(m_ids[byte(1) % m_ids.size()], bytes.substr(2));

        const int frames = bytes[0] == kTenSeconds ? 600 : bytes[0] == kOneSecond ? 60 : byte(0) % 4;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            if (++m_frames % kFramesPerDrawing == 0)
                director.draw();
        }
    }

    void receive(protocol::MessageId id, std::string_view fields) {
        protocol::Body body;
        protocol::append(body, id);
        fields = fields.substr(0, protocol::kMaxFramedBodySize - body.size());
        body.insert(body.end(), fields.begin(), fields.end());
        if (!m_server.connection.isBuilt())
            m_server.build();
        m_server.connection.OnReceiveMsg(body);
    }

    Server m_server;
    std::vector<protocol::MessageId> m_ids;
    /// Every input since the login. The file is itself an input, for a fault that the last one alone does not show.
    std::filesystem::path m_historyPath;
    std::ofstream m_history;
    StepMutator m_mutator;
    std::string m_account, m_password;
    bool m_diverted = false;
    int m_inputs = 0, m_frames = 0;
};

} // namespace

Makers dispatchTargets() {
    Makers makers;
    for (const Server& server : servers())
        makers[server.name] = [server](const auto& folder) { return std::make_unique<Dispatch>(server, folder); };
    return makers;
}

} // namespace fuzz
