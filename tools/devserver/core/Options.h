// How a stand-in server is set up.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>

namespace devserver {

inline constexpr const char* kHost = "127.0.0.1";

/// The six TCP servers.
enum class Service { Community, ChatCenter, Chat, Lobby, Instance, Arena };
inline constexpr size_t kServiceCount = 6;

/// 0 asks for any free port.
struct Ports {
    int http = 0;
    std::array<int, kServiceCount> game{};

    int of(Service service) const { return game[static_cast<size_t>(service)]; }
};

struct Options {
    /// The sample pack; "devserver/world.json" lies beside it.
    std::filesystem::path assets;
    /// Empty keeps the accounts and the arena in memory.
    std::filesystem::path stateFolder;
    Ports ports{18080, {19001, 19002, 19003, 19004, 19005, 19006}};
    /// What the server's calendar shows at the start; the local time by default.
    std::optional<std::chrono::sys_seconds> serverTime;
    uint32_t seed = 1;
    int strollersPerCity = 4;
    bool cheapPasswordHashing = false;
    bool keepsRecords = false;
    /// What is due by the clock happens only in DevServer::settle(), and so at the same point of every run.
    bool ticksOnlyWhenSettling = false;

    /// Free ports, empty streets, ten past nine on a Monday morning, and nothing left to the timing of threads.
    static Options forTests(std::filesystem::path assets) {
        using namespace std::chrono;
        return {.assets = std::move(assets),
                .ports = {},
                .serverTime = sys_days(2024y / June / 3) + 9h + 10min,
                .strollersPerCity = 0,
                .cheapPasswordHashing = true,
                .keepsRecords = true,
                .ticksOnlyWhenSettling = true};
    }
};

} // namespace devserver
