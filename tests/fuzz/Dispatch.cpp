// A hostile server: its messages reach the real client, logged in and with the city on screen, or with one of the
// screens open that hold the most state. Behind a screen, every server attacks at once.
#include "app/settings/SafeAccountInfor.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Missing.h"
#include "fuzz/Steps.h"
#include "fuzz/Target.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "protocol/Frame.h"
#include "replies/Replies.h"
#include "replies/ReplyTable.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/contest/Cross.h"
#include "screens/battle/replay/Battle.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/MainLayer.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/store/StoreTradeLayer.h"
#include "screens/shop/vip/VIP.h"
#include "screens/social/friends/Friend.h"
#include "screens/workshop/EquipLayer.h"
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
/// How long a screen that is opened again may take to show.
constexpr int kFramesToReopen = 180;
/// While the peach garden is open, for an hour; every other screen but the contest is open then too.
constexpr std::chrono::sys_seconds kGardenOpen =
    std::chrono::sys_days(std::chrono::year(2024) / 6 / 3) + std::chrono::hours(10);
/// While the contest takes bets.
constexpr std::chrono::sys_seconds kContestOpen = kGardenOpen + std::chrono::minutes(65);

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

/// A screen that stays open behind the attack, and the way to it from the city.
struct Screen {
    const char* name;
    FunctionId icon;
    Finder shown;
    /// On what the icon opens, the button that leads on to this screen.
    std::optional<Finder> then = std::nullopt;
    /// The server's time, held, at which the screen opens.
    std::chrono::sys_seconds openAt = kGardenOpen;
};

std::vector<Screen> screens() {
    return {
        {"bag", FunctionId::Character, node<CharacterGrowingLayer>()},
        {"workshop", FunctionId::Workshop, node<EquipLayer>()},
        {"arena", FunctionId::Arena, node<game::Arena>()},
        {"contest", FunctionId::CrossServer, node<Cross>(), std::nullopt, kContestOpen},
        {"friends", FunctionId::Friends, node<FriendLists>()},
        {"vip", FunctionId::Vip, node<VIP>()},
        {"store", FunctionId::Character, node<StoreTradeLayer>(), caption("Cmn_Store"_key)},
        {"activities", FunctionId::Activities, node<ActivityMain>()},
        {"peach", FunctionId::Peach, node<game::Peach>()},
    };
}

class Dispatch : public Target, Journey {
public:
    Dispatch(std::vector<Server> attacked, std::optional<Screen> screen, const std::filesystem::path& folder)
        : Journey([openAt = screen ? std::optional(screen->openAt) : std::nullopt](devserver::Options& options) {
              options.strollersPerCity = 2;
              if (openAt)
                  options.serverTime = *openAt;
          }),
          m_servers(std::move(attacked)), m_screen(std::move(screen)), m_historyPath(folder / "since-login") {
        for (size_t server = 0; server < m_servers.size(); ++server)
            for (const protocol::MessageId id : m_servers[server].table.ids())
                m_messages.push_back({server, id});
        // A hostile server names pictures that nobody has.
        setMissingListener(nullptr);
        launch(kAccount);
    }

private:
    static constexpr char kAccount[] = "veteran";

    /// One of the messages that the attacked servers send.
    struct Message {
        size_t server;
        protocol::MessageId id;
    };

    void TestBody() override {}

    void step() override { m_diverted ? Stage::step() : Journey::step(); }

    /// What the stand-in server says on a tour of the game, and each message filled with zeros and with ones.
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds = recordTour();
        for (size_t index = 0; index < m_messages.size(); ++index) {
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
        for (size_t server = 0; server < m_servers.size(); ++server)
            m_servers[server].connection.setReplyHandler([&, server](protocol::MessageId id, protocol::BodyView body) {
                if (toSeconds(Clock::now() - std::exchange(lastHeard, Clock::now())) > kPauseSeconds || bursts.empty())
                    bursts.emplace_back();
                const auto sent = [&](const Message& message) { return message.server == server && message.id == id; };
                if (const size_t index = std::ranges::find_if(m_messages, sent) - m_messages.begin();
                    index < m_messages.size()) {
                    bursts.back() += kinds[index] = stepOf(kNoFrame, index, body.subspan(sizeof id));
                    if (m_opening)
                        *m_opening += kinds[index];
                }
                m_mutator.learn(body.subspan(sizeof id));
                m_servers[server].table.dispatch(id, body);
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
        if (m_screen) {
            m_openings.assign(m_screen->then ? 2 : 1, {});
            return openScreen();
        }
        if (!ofCampaign())
            return Journey::run(1);
        showChapterMap();
        enterDungeon(*this, 1);
        tap(enemy(1));
        Journey::run(1);
        if (const Finder fight = caption("onhookBattle"_key); sees(fight))
            tap(fight);
        waitFor<Battle>();
    }

    bool ofCampaign() const { return !m_screen && m_servers.front().ofCampaign; }

    /// Through the stand-in server. On the tour, what it says on the way is kept, to open the screen again without it.
    void openScreen() {
        m_opening = &m_openings.front();
        if (!sees(hudIcon(m_screen->icon)))
            switchBaseBar(*this);
        tap(hudIcon(m_screen->icon));
        if (m_screen->then) {
            waitFor(*m_screen->then);
            m_opening = &m_openings.back();
            tap(*m_screen->then);
        }
        waitFor(m_screen->shown);
        Journey::run(1);
        m_opening = nullptr;
    }

    /// Once a hostile message has closed the screen: by touch, with the stand-in server's words from the tour. False
    /// when the way is shut, as when the city is gone.
    bool reopenScreen() {
        if (sees(m_screen->shown))
            return true;
        if (!(m_screen->then && sees(*m_screen->then))) {
            // A city that loads anew, as after a change of city, soon shows its icons again.
            runUntilSeen(node<MainLayer>());
            static const Finder kSwitcher = picture("main_base_function_switcher.png");
            if (!sees(hudIcon(m_screen->icon)) && tapOn(kSwitcher))
                Stage::run(0.3f);
            if (!tapOn(hudIcon(m_screen->icon)))
                return false;
            playAll(m_openings.front());
        }
        if (m_screen->then) {
            runUntilSeen(*m_screen->then);
            if (!tapOn(*m_screen->then))
                return false;
            playAll(m_openings.back());
        }
        runUntilSeen(m_screen->shown);
        return sees(m_screen->shown);
    }

    bool tapOn(const Finder& finder) {
        const Node* found = finder.find();
        const std::optional<Vec2> point = found ? pointOnScreen(*found) : std::nullopt;
        if (point)
            tap(*point);
        return point.has_value();
    }

    void runUntilSeen(const Finder& finder) {
        for (int frame = 0; frame < kFramesToReopen && !sees(finder); ++frame)
            step();
    }

    /// Without the walk to the portal, which takes long.
    void showChapterMap() {
        post(notify::kOpenSandTable);
        waitFor(dungeon(1));
    }

    void run(std::string_view input) override {
        if (!m_diverted || !hasPlayer() || m_screenShut || ++m_inputs % kInputsPerLogin == 0)
            logInAfresh();
        m_history << kMark << input << std::flush;
        while (!input.empty() && hasPlayer() && !(m_screenShut = m_screen && !reopenScreen()))
            play(nextStep(input));
    }

    void playAll(std::string_view input) {
        while (!input.empty() && hasPlayer())
            play(nextStep(input));
    }

    /// Takes it off the front of the input.
    static std::string_view nextStep(std::string_view& input) {
        const size_t end = std::min(input.find(kMark), input.size());
        const std::string_view step = input.substr(0, end);
        input.remove_prefix(std::min(end + kMark.size(), input.size()));
        return step;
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
        if (ofCampaign())
            showChapterMap();
        if (m_screen)
            openScreen();
        m_screenShut = false;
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
            receive(m_messages[byte(1) % m_messages.size()], bytes.substr(2));

        const int frames = bytes[0] == kTenSeconds ? 600 : bytes[0] == kOneSecond ? 60 : byte(0) % 4;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            if (++m_frames % kFramesPerDrawing == 0)
                director.draw();
        }
    }

    void receive(const Message& message, std::string_view fields) {
        protocol::Body body;
        protocol::append(body, message.id);
        fields = fields.substr(0, protocol::kMaxFramedBodySize - body.size());
        body.insert(body.end(), fields.begin(), fields.end());
        const Server& server = m_servers[message.server];
        if (!server.connection.isBuilt())
            server.build();
        server.connection.OnReceiveMsg(body);
    }

    std::vector<Server> m_servers;
    std::optional<Screen> m_screen;
    std::vector<Message> m_messages;
    /// What the stand-in server said after each tap on the way to the screen, and where the tour is writing it down.
    std::vector<std::string> m_openings;
    std::string* m_opening = nullptr;
    /// Every input since the login. The file is itself an input, for a fault that the last one alone does not show.
    std::filesystem::path m_historyPath;
    std::ofstream m_history;
    StepMutator m_mutator;
    std::string m_account, m_password;
    bool m_diverted = false, m_screenShut = false;
    int m_inputs = 0, m_frames = 0;
};

} // namespace

Makers dispatchTargets() {
    Makers makers;
    for (const Server& server : servers())
        makers[server.name] = [server](const auto& folder) {
            return std::make_unique<Dispatch>(std::vector{server}, std::nullopt, folder);
        };
    for (const Screen& screen : screens())
        makers[std::string("dispatch-") + screen.name] = [screen](const auto& folder) {
            return std::make_unique<Dispatch>(servers(), screen, folder);
        };
    return makers;
}

} // namespace fuzz
