// The game on a stepped clock, logged in as the runner's account and standing in the city.
#pragma once

#include "bench/Subjects.h"
#include "host/desktop/services/DesktopHost.h"
#include "journeys/harness/Finder.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/map/MainMap.h"
#include "support/Stage.h"

#include <functional>

namespace bench {

/// Throws once a minute has passed.
void repeatUntil(const std::function<bool()>& done, const std::string& what, const std::function<void()>& frame);
support::Finder startButton();

struct Host : game::DesktopHost {
    explicit Host(Profile profile);
};

class Client : public support::Stage {
public:
    explicit Client(Profile profile);
    ~Client() override;

    /// Also ends the real time that the next drawInRealTime() moves the clock by.
    void step() override;
    /// The servers answer in real time, so the frames of a wait are paced.
    void waitUntil(const std::function<bool()>& done, const std::string& what);
    engine::Node& waitFor(const support::Finder& finder);
    void tapOn(const support::Finder& finder);
    void drawFrames(int count);
    /// One frame drawn to its end, on a clock that has moved as far as the real one since the last.
    void drawInRealTime();
    /// Nothing is on its way between the client and the servers, and every reply that came has been handed over.
    bool isQuiet();
    /// Over all connections, since each was built.
    static uint64_t requestsSent();

    void showPlayers(int count);
    /// To be called before each frame.
    void keepEveryoneWalking();

private:
    Host m_host;
    engine::Ptr<game::MainMap> m_map;
    int m_walkedFrames = 0;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
};

/// An arena battle of nine against nine, begun and warmed up.
engine::Ptr<game::Battle> enterBattle(Client& client);
void playToTheEnd(Client& client, const game::Battle& battle);

} // namespace bench
