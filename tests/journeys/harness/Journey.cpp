/*
 * Plays the game as a user would, frame by frame, against a development server that lives as long
 * as the journey. Waits go through waitUntil(), which calls step() until a condition holds and
 * leaves by giveUp(), which throws, when time runs out. Each step lets background jobs, HTTP
 * replies and messages settle before the frame runs, so what a frame sees does not depend on how
 * fast they travel. launch() and quit() bracket one run of the game and may alternate within a
 * journey, so quit() also resets the process-wide state that the next run would inherit.
 */
#include "journeys/Journey.h"

#include "app/GlobalTick.h"
#include "app/config/GlobalOnlineData.h"
#include "app/config/PackagedSettings.h"
#include "app/files/FileHelper.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"
#include "engine/input/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture.h"
#include "host/desktop/services/DesktopHost.h"
#include "journeys/harness/Crowding.h"
#include "journeys/harness/OtherPlayer.h"
#include "launch/GameApp.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/AccountMessages.h"
#include "screens/city/GameWorld.h"
#include "support/LogCapture.h"
#include "support/Quiet.h"
#include "ui/GlobalUIController.h"
#include "ui/text/TextViewFT.h"

#include <list>

namespace support {
namespace {

using namespace std::chrono_literals;

/// Drawing is what costs; it is done now and then only so that a fault in it shows.
constexpr int kFramesPerDrawing = 90;
// Bounds the frames that locate() watches a moving node; after that it takes the last position.
constexpr int kFramesToStandStill = 60;
constexpr size_t kLogLinesInReport = 15;
/// Real time, which only a fault can use up.
constexpr auto kTransferLimit = 120s;

devserver::Options serverOptions(const std::function<void(devserver::Options&)>& adjust) {
    auto options = devserver::Options::forTests(assetsDir());
    // An empty function is allowed and keeps the test defaults.
    if (adjust)
        adjust(options);
    return options;
}

// Polls in real time without advancing a frame. The condition is tested before the limit, so one
// that already holds costs no sleep.
void blockUntil(const std::function<bool()>& arrived, const char* what) {
    const auto limit = std::chrono::steady_clock::now() + kTransferLimit;
    while (!arrived()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error(std::string(what) + " never arrived.");
        std::this_thread::sleep_for(200us);
    }
}

// Every line brings its own leading line break, so the result can follow a heading directly, and
// no lines give an empty string.
std::string listed(std::span<const std::string> lines) {
    std::string list;
    for (const std::string& line : lines)
        list += "\n    " + line;
    return list;
}

} // namespace

// Members are destroyed in reverse order, so the log, declared first, still captures while the
// host and the other players go down.
struct Journey::Parts {
    LogCapture log;
    std::optional<DesktopHost> host;
    std::string account;
    // A list, because connect() hands out references that must stay valid when more players join.
    std::list<OtherPlayer> others;
    std::set<std::string> missing;
    std::vector<Weak<Node>> notedToasts;
    int frames = 0;
};

Journey::Journey(const std::function<void(devserver::Options&)>& adjustServer)
    : server(serverOptions(adjustServer)), m_parts(std::make_unique<Parts>()) {
    setMissingListener([this](std::string_view kind, std::string_view name) {
        // Only the first request for a name fails the test. The kind is not part of the key, so
        // the same name under a second kind adds no failure.
        if (m_parts->missing.emplace(name).second)
            ADD_FAILURE() << "The game asked for the " << kind << " \"" << name << "\" and did not find it.";
    });
}

// The game quits while the server still runs. The missing listener goes last, so that lookups
// during the shutdown are still reported, but before m_parts, which it uses, is destroyed.
Journey::~Journey() {
    quit();
    server.stop();
    setMissingListener(nullptr);
}

void Journey::launch(const std::string& account) {
    m_parts->account = account;
    m_parts->host.emplace(DesktopHost::Options{assetsDir(), profile.path(), account, kTransferLimit});
    // The files can only be written once the host exists, since it supplies the install path, and
    // must be there before the game starts reading.
    for (const auto& [path, bytes] : clientFiles)
        Files::write(host().installPath() / kResourceFolder / path, bytes);
    // The launch wants to be the one that gives the director its view.
    director.purge();
    GameApp::applicationDidFinishLaunching(director.frameSize());
    // Seeded after the launch, so that numbers drawn while launching do not shift the sequence a
    // journey sees.
    Random::seed(1);
}

// The account matters only if no game is running; a running one keeps its own. The sound question
// is answered only when it is on screen.
void Journey::reachStartMenu(const std::string& account, Where where) {
    if (!m_parts->host)
        launch(account);
    waitFor(startButton(), 60, where);
    if (sees(caption("BTxt_SoundEnableOrNot"_key)))
        tap(caption("BTxt_NO"_key), where);
}

void Journey::logIn(const std::string& account, Where where) {
    // Another account needs a fresh launch, which reachStartMenu() does once the host is gone. The
    // same account logs in again within the running game.
    if (account != m_parts->account)
        quit();
    reachStartMenu(account, where);
    // Cleared before the tap, or the flag of an earlier logon would end the wait below at once.
    GlobalTick::sharedGlobalTick().loggedIn = false;
    tap(startButton(), where);
    waitUntil([] { return GlobalTick::sharedGlobalTick().loggedIn; }, "the logon", kPatience, where);
    waitUntil([&] { return !director.isChangingScene(); }, "the next scene", kPatience, where);
    // A logon may lead to a scene without a GameWorld, and then there is no city to wait for.
    if (sees(node<GameWorld>()))
        waitForCity(where);
}

void Journey::cutConnectionAndLogIn(const std::string& account, std::string_view dialogPicture, Where where) {
    server.cutConnections();
    waitFor(caption("commonMessageReconnectCommonServer"_key), kPatience, where);
    if (!dialogPicture.empty())
        screenshot(dialogPicture);
    // Confirming the dialog leads back to the start menu, so logIn() with the same account goes on
    // without a relaunch.
    tap(caption("Cmn_OK"_key), where);
    waitFor(startButton(), kPatience, where);
    logIn(account, where);
}

GameWorld& Journey::waitForCity(Where where) {
    const auto loaded = node<GameWorld>([](const GameWorld& world) { return !world.isLoading(); });
    return static_cast<GameWorld&>(waitFor(loaded, kPatience, where));
}

// Does nothing without a host, so it may be called twice or before any launch. Connections are
// closed first, then the game, then the host it runs on.
void Journey::quit() {
    if (!m_parts->host)
        return;
    CNetWorkGloble::sharedNetWork().clearAll();
    GameApp::shutDown();
    m_parts->host.reset();
    // What the end of the process would take with it.
    GlobalTick::sharedGlobalTick() = {};
    GlobalOnlineData::GetInstance() = {};
    Files::setWritableFolder({});
    Settings::shared();
    // The next launch's context gives out the same GL names, so a picture kept past the game would show another's.
    if (const size_t textures = Texture::liveCount())
        ADD_FAILURE() << "Textures that outlive the game that made them: " << textures;
}

void Journey::restart() {
    quit();
    launch(std::string(m_parts->account));
}

void Journey::step() {
    // Repeated on every frame because quit() resets this object, flag included.
    GlobalOnlineData::GetInstance().dailyAnnouncementShown |= !showsDailyNotice;
    settle();
    Stage::step();
    // Looked at after each frame, so that a toast that vanishes soon is still recorded.
    for (Node* layer : {&globalUi().getGlobalToastNode(), &globalUi().getGlobalSpecialToastNode()})
        noteToasts(*layer);
    if (++m_parts->frames % kFramesPerDrawing == 0 && director.hasView())
        director.draw();
}

void Journey::settle() {
    if (m_parts->host)
        host().finishJobs();
    // Completed replies are delivered before the count is read, so a request that is still pending
    // after a delivery is waited for as well.
    blockUntil([] { return Http::deliverCompleted(), Http::pendingCount() == 0; }, "An HTTP reply");

    std::vector<const CNetClient*> clients;
    for (const ServerConnection* connection : CNetWorkGloble::sharedNetWork().connections())
        clients.push_back(&connection->client());
    for (const OtherPlayer& other : m_parts->others)
        clients.push_back(&other.client());
    // Closed connections are not waited for, and if none is open the message wait is skipped.
    std::erase_if(clients, [](const CNetClient* client) { return !client->IsConnected(); });
    const auto allQuiet = [&] {
        // Taken once per poll, so that all clients are compared with the same state of the server.
        const auto traffic = server.settle();
        return std::ranges::all_of(clients,
                                   [&](const CNetClient* client) { return support::isQuiet(*client, traffic); });
    };
    if (!clients.empty())
        blockUntil(allQuiet, "A message");
}

// Walks the whole subtree and records a label's text when its node is first met. Nodes are
// compared, not words, so two toasts that say the same are both recorded, while a later change of
// text in one label is not.
void Journey::noteToasts(Node& holder) {
    const auto* label = dynamic_cast<const TextViewFT*>(&holder);
    auto& noted = m_parts->notedToasts;
    if (label && std::ranges::find(noted, &holder, &Weak<Node>::get) == noted.end()) {
        noted.emplace_back(&holder);
        toasts.push_back(label->GetText());
    }
    for (const auto& child : holder.children())
        noteToasts(*child);
}

// Tests the condition before the time and before any step, so one that already holds costs no
// frame. The loop needs no other exit because giveUp() throws.
void Journey::waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds, Where where) {
    for (const auto start = Clock::now(); !condition(); step())
        if (toSeconds(Clock::now() - start) > seconds)
            giveUp(format("Waited %.0f s for %s.", seconds, what), where);
}

// Nodes found during a scene change do not count. The result cannot be null, since waitUntil()
// returns only when the condition has set it.
Node& Journey::waitFor(const Finder& finder, float seconds, Where where) {
    Node* found = nullptr;
    waitUntil([&] { return !director.isChangingScene() && (found = finder.find()); }, finder.description(), seconds,
              where);
    return *found;
}

void Journey::waitGone(const Finder& finder, float seconds, Where where) {
    waitUntil([&] { return !director.isChangingScene() && !sees(finder); }, finder.description() + " to go", seconds,
              where);
}

void Journey::waitForToast(std::string_view words, Where where) {
    const auto find = [&] {
        return std::ranges::find_if(toasts, [&](const std::string& toast) { return toast.find(words) != toast.npos; });
    };
    waitUntil([&] { return find() != toasts.end(); }, format("the toast \"%s\"", words), kPatience, where);
    // Drops the match and everything before it, so toasts must be awaited in the order shown. With
    // A, B, C recorded, waiting for B leaves C, and a wait for A then needs a new one.
    toasts.erase(toasts.begin(), find() + 1);
}

// Compares the pixel at the node's point with the node shown and hidden, without a step between.
// Equal colours mean that something covers it or that it leaves no mark there.
bool Journey::isSeen(const Finder& finder, Where where) {
    Node& found = waitFor(finder, kPatience, where);
    const Vec2 point = *pointOnScreen(found);
    const Rgba shown = pixelAt(point);
    found.setVisible(false);
    const Rgba hidden = pixelAt(point);
    found.setVisible(true);
    return shown != hidden;
}

Vec2 Journey::locate(const Finder& finder, Where where) {
    const auto point = [&] { return *pointOnScreen(waitFor(finder, kPatience, where)); };
    Vec2 now = point();
    for (int frame = 0; frame < kFramesToStandStill; ++frame) {
        step();
        // The old point moves to before and the fresh one to now. Positions 10, 14, 16, 16 end the
        // loop at the third step.
        const Vec2 before = std::exchange(now, point());
        if (now == before)
            break;
    }
    // Where a hand would press: a button that has only just shown takes no press, nor does a second tap reach far.
    waitForButtonsAt(now);
    return now;
}

void Journey::drag(const Finder& from, const Finder& to, Where where) {
    // The start is fixed first, and frames pass while the end is located.
    const Vec2 start = locate(from, where);
    drag(start, locate(to, where));
}

void Journey::dragBy(const Finder& from, Vec2 distance, Where where) {
    const Vec2 start = locate(from, where);
    drag(start, start + distance);
}

void Journey::type(std::string_view words) {
    const bool endsLine = words.ends_with('\n');
    // The flag counts as 1 or 0, so at most one line break is cut off: "hi\n" is typed as "hi" and
    // then "\n".
    words.remove_suffix(endsLine);
    if (!words.empty())
        Keyboard::type(words);
    if (endsLine)
        Keyboard::type("\n");
    step();
}

void Journey::pressBack() {
    Keyboard::pressBack();
    step();
}

OtherPlayer& Journey::connect(devserver::Service service) {
    return m_parts->others.emplace_back(server, service);
}

OtherPlayer& Journey::logInOther(const std::string& account) {
    OtherPlayer& other = connect(devserver::Service::Community);
    other.send(protocol::UserLogOnRequest{0, account, account, PackagedSettings::defaultPassword()});
    // The logon is complete when the server's room notice arrives; the game keeps stepping
    // meanwhile.
    waitUntil([&] { return !other.received<protocol::PlayerEnterRoomNotice>().empty(); }, account + "'s logon");
    return other;
}

void Journey::screenshot(std::string_view name, Where where) {
    Stage::screenshot(name);
    // Crowded words are reported at the caller's line and do not stop the journey.
    for (const std::string& crowding : crowdedWords())
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << name << ": " << crowding;
}

DesktopHost& Journey::host() {
    return m_parts->host.value();
}

std::string Journey::log() const {
    return listed(m_parts->log.lines());
}

void Journey::giveUp(const std::string& why, Where where) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string("failed-") + (test ? test->name() : "outside-a-test");
    if (director.hasView())
        Stage::screenshot(name);
    // Kept in a variable because the span below points into it; the minimum stops last() from
    // asking for more lines than there are.
    const auto lines = m_parts->log.lines();
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << why << "\n  Screenshot: " << (buildDir() / "screenshots" / name).string() << ".png"
        << "\n  Captions on screen:" << listed(wordsOf(anyCaption())) << "\n  Toasts so far:" << listed(toasts)
        << "\n  The log's end:" << listed(std::span(lines).last(std::min(lines.size(), kLogLinesInReport)));
    // ADD_FAILURE only records, so the throw is what ends the journey.
    throw std::runtime_error("The journey cannot go on.");
}

} // namespace support
