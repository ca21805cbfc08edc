// The six TCP servers, and the one thread that runs the realm.
#pragma once

#include "devserver/core/Traffic.h"

#include <functional>
#include <memory>

namespace devserver {

class Realm;

/// Throws the complaint about a port that cannot be had.
[[noreturn]] void failToListen(int port);

class GamePorts {
public:
    /// Writes the ports that it got into the realm's options.
    explicit GamePorts(Realm& realm);
    ~GamePorts();

    /// From any other thread: handles what has arrived, runs `work` on the realm's thread, and writes what it sent.
    /// What `work` throws is thrown here.
    void call(const std::function<void()>& work);
    /// Only from within call().
    TrafficByPort traffic() const;
    /// Closes the ports and the connections; call() still works.
    void close();

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace devserver
