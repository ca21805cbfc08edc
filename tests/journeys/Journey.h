// The fixture of tests that play the game: the real client, off screen, against the stand-in servers.
#pragma once

#include "devserver/DevServer.h"
#include "journeys/harness/Finder.h"
#include "support/Folders.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

namespace game {
class DesktopHost;
class GameWorld;
} // namespace game

namespace support {

class Bot;
using OtherPlayer = Bot;

/// Every time is game time. Before each frame, all that is on its way between the client and the servers has arrived,
/// so a run is the same on any machine. A picture, sheet or text that the pack lacks fails the test. So does a wait
/// that runs out, which also ends it.
class Journey : public testing::Test, public Stage {
public:
    using Where = std::source_location;

    static constexpr float kPatience = 20, kTapSeconds = 0.1f;

    explicit Journey(const std::function<void(devserver::Options&)>& adjustServer = nullptr);
    ~Journey() override;

    /// Starts the game on the test's profile, with the channel logging in `account`. No frame has run yet.
    void launch(const std::string& account = "newcomer");
    /// Launches unless the game runs, and answers the question about sound.
    void reachStartMenu(const std::string& account = "newcomer", Where = Where::current());
    /// Ends in the loaded city, or on the new-character scene for an account without a character.
    void logIn(const std::string& account, Where = Where::current());
    /// Cuts every connection, pictures the reconnect dialog when named, answers it and logs in again.
    void cutConnectionAndLogIn(const std::string& account, std::string_view dialogPicture = {},
                               Where = Where::current());
    /// Until the city is the running scene and has loaded.
    GameWorld& waitForCity(Where = Where::current());
    /// Ends the game. The profile and the servers stay, for the next launch() or logIn().
    void quit();
    void restart();

    void step() override;
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   float seconds = kPatience, Where = Where::current());
    /// The node is good until the next frame.
    Node& waitFor(const Finder& finder, float seconds = kPatience, Where = Where::current());
    template <class T>
    T& waitFor(float seconds = kPatience, Where where = Where::current()) {
        return static_cast<T&>(waitFor(node<T>(), seconds, where));
    }
    void waitGone(const Finder& finder, float seconds = kPatience, Where = Where::current());
    static bool sees(const Finder& finder) { return finder.find() != nullptr; }
    /// Whether the player can see the node: hiding it changes what is drawn at the point where a tap would land.
    bool isSeen(const Finder& finder, Where = Where::current());

    /// Waits for the node, up to a second for it to stand still, and then as tap() does before it presses.
    Vec2 locate(const Finder& finder, Where = Where::current());
    void tap(const Finder& finder, Where where = Where::current()) { tap(locate(finder, where)); }
    void tap(Vec2 point, float seconds = kTapSeconds) { Stage::tap(point, seconds); }
    using Stage::drag;
    void drag(const Finder& from, const Finder& to, Where = Where::current());
    void dragBy(const Finder& from, Vec2 distance, Where = Where::current());
    /// Into the field that has the keyboard; "\n" is Enter.
    void type(std::string_view words);
    void pressBack();

    /// Saves the picture, and fails the test for each label that runs into another or past what it is drawn on.
    void screenshot(std::string_view name, Where = Where::current());

    /// The words of every global toast so far, oldest first.
    std::vector<std::string> toasts;
    /// Waits for a global toast that holds these words, and forgets it and those before it.
    void waitForToast(std::string_view words, Where = Where::current());
    void waitForToast(TextKey key, Where where = Where::current()) { waitForToast(text(key), where); }

    /// These two need harness/OtherPlayer.h. The second has logged on to the community server.
    OtherPlayer& connect(devserver::Service service);
    OtherPlayer& logInOther(const std::string& account);

    static Finder startButton() { return picture("base_button_start_game_normal.png"); }
    /// While the game runs.
    DesktopHost& host();
    std::string log() const;

    /// Left false, the daily notice counts as read and stays out of the way.
    bool showsDailyNotice = false;
    TempDir profile;
    devserver::DevServer server;
    /// Laid over the pack at each launch, by path; the first scene reads them. They lead the client to `server`.
    std::map<std::string, std::string> clientFiles = server.clientFiles();

private:
    struct Parts;

    void settle();
    void noteToasts(Node& holder);
    [[noreturn]] void giveUp(const std::string& why, Where where);

    std::unique_ptr<Parts> m_parts;
};

} // namespace support
