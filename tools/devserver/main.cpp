// The program tarnvale-devserver: the stand-in servers, until a signal ends them.
#include "devserver/DevServer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace {

using namespace devserver;

constexpr const char* kUsage = R"(usage: tarnvale-devserver [options]
  --assets DIR      the sample pack (default: the build's)
  --state DIR       where accounts and the arena are kept (default: in memory only)
  --http-port N     the HTTP port (default: 18080)
  --game-port N     the first of the six game ports (default: 19001)
  --time TIME       the server's time at the start, as 2024-06-03T09:10:00 (default: the local time)
  --seed N          the seed of all chance (default: 1)
  --strollers N     scripted players in each city (default: 4)
  --help            show this text
)";
constexpr uint32_t kLastPort = 65535;
constexpr uint32_t kMaxStrollers = 100;

uint32_t number(const std::string& option, std::string_view text, uint32_t least, uint32_t most) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < least || value > most)
        throw std::invalid_argument(option + " needs a number from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    return value;
}

std::chrono::sys_seconds parseTime(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!end || *end)
        throw std::invalid_argument("--time needs a date and a time, such as 2024-06-03T09:10:00");
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
}

void setOption(Options& options, const std::string& option, const std::string& value) {
    auto& gamePorts = options.ports.game;
    if (option == "--assets")
        options.assets = value;
    else if (option == "--state")
        options.stateFolder = value;
    else if (option == "--http-port")
        options.ports.http = number(option, value, 1, kLastPort);
    else if (option == "--game-port")
        std::iota(gamePorts.begin(), gamePorts.end(), number(option, value, 1, kLastPort + 1 - kServiceCount));
    else if (option == "--time")
        options.serverTime = parseTime(value);
    else if (option == "--seed")
        options.seed = number(option, value, 0, UINT32_MAX);
    else if (option == "--strollers")
        options.strollersPerCity = number(option, value, 0, kMaxStrollers);
    else
        throw std::invalid_argument("unknown option " + option + " (try --help)");
    if (value.empty())
        throw std::invalid_argument(option + " needs a value");
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const DevServer server(options);
    std::printf("The stand-in servers are ready at %s.\n", server.httpHost().c_str());
    std::fflush(stdout);
    int taken = 0;
    sigwait(&signals, &taken);
}

} // namespace

int main(int argc, char** argv) try {
    Options options{.assets = TARNVALE_ASSETS_DIR};
    for (int i = 1; i < argc; i += 2) {
        if (argv[i] == std::string_view("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        setOption(options, argv[i], i + 1 < argc ? argv[i + 1] : "");
    }
    serve(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tarnvale-devserver: %s\n", error.what());
    return 1;
}
