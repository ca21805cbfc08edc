// The instruments: a stopwatch, robust statistics, and this process's allocations and memory.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// What all threads of this process have used so far.
double processorMilliseconds();

using Samples = std::vector<double>;

/// By nearest rank. There must be a sample.
double percentile(Samples samples, double percent);
inline double median(Samples samples) {
    return percentile(std::move(samples), 50);
}

/// How often the calling thread has used operator new.
size_t allocationCount();
double peakResidentMegabytes();
double residentMegabytes();

/// Set in the environment, it makes every subject run its code as briefly as it still can, so that a test catches a
/// change that breaks the bench. The figures of such a run mean nothing.
inline constexpr const char* kBriefVariable = "TARNVALE_BENCH_BRIEF";
bool isBrief();
/// `full`, or `brief` in a brief run.
int repeats(int full, int brief = 1);

/// A measured process talks to the runner in lines on its standard output: a figure, or a request to the servers.
void report(std::string_view key, double value);
void request(std::string_view what);
/// A request that the runner answers in a line on the standard input.
std::string ask(std::string_view what);

inline constexpr std::string_view kStroll = "stroll", kFight = "fight", kAtStartMenu = "at-start-menu";
/// Answered with the servers' traffic once they have handled all that had reached them.
inline constexpr std::string_view kSettle = "settle";
inline constexpr std::string_view kScatterBag = "scatter-bag";
/// The peach garden's and the contest's hours do not meet: each asks for the servers' clock to go on to its own.
inline constexpr std::string_view kPeachHours = "peach-hours", kContestHours = "contest-hours";

} // namespace bench
