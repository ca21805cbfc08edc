// Runs a subject in a process of its own, and serves it from this one.
#pragma once

#include "devserver/DevServer.h"
#include "support/Folders.h"

namespace bench {

using Figures = std::map<std::string, double>;

/// The option that makes this program a measured process; the subject's name and the profile follow.
inline constexpr const char* kSubjectOption = "--subject";

/// Fresh servers and a fresh profile, which last over all its runs.
class Runner {
public:
    /// The account's city holds this many other players, each with a pet.
    explicit Runner(int players = 0);

    /// Sets the servers' clock in the hours of the peach garden, and fills the account's bag and purse.
    void openEveryScreen();

    /// What the subject reported, and "seconds_to_menu" if it got there. Throws when it fails.
    Figures run(const std::string& subject);

private:
    void fillLineup();
    void fillStreet(int players);
    void startStrolls();
    void scatterBag();
    /// The next moment, from the servers' time on, that stands `sinceMidnight` into a day.
    void moveClockOn(std::chrono::seconds sinceMidnight);

    support::TempDir m_profile;
    devserver::DevServer m_server;
};

} // namespace bench
