/*
 * Reads this process's processor time, memory and allocations, and exchanges lines with the
 * runner. report() and ask() both send through request(), and ask() then blocks for one line of
 * answer. The replaced operator new counts per thread, so work on other threads does not show in
 * allocationCount().
 */
#include "bench/Measure.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace bench {
namespace {

thread_local size_t g_allocations = 0;

} // namespace

bool isBrief() {
    return std::getenv(kBriefVariable) != nullptr;
}

int repeats(int full, int brief) {
    return isBrief() ? brief : full;
}

double percentile(Samples samples, double percent) {
    std::ranges::sort(samples);
    // Of 100 samples, the 99th percentile has rank 99, so index 98, the second largest. Without
    // samples the index wraps round and at() throws.
    return samples.at(static_cast<size_t>(std::ceil(samples.size() * percent / 100)) - 1);
}

double processorMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

size_t allocationCount() {
    return g_allocations;
}

namespace {

double statusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    // The number follows its key as the next word, so "VmRSS: 20480 kB" gives 20.
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == key && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("The kernel does not tell " + std::string(key));
}

} // namespace

// Not getrusage(), whose peak is inherited from the process that started this one.
double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

void report(std::string_view key, double value) {
    request(std::string(key) + " " + std::to_string(value));
}

void request(std::string_view what) {
    std::puts(std::string(what).c_str());
    // Output to a pipe is buffered in blocks; unflushed, the line would stay here while the runner
    // waits for it.
    std::fflush(stdout);
}

std::string ask(std::string_view what) {
    request(what);
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("The runner did not answer \"" + std::string(what) + "\".");
    return line;
}

} // namespace bench

// The sanitizers bring their own, and nothing is measured under them.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void* operator new(size_t size) {
    ++bench::g_allocations;
    // malloc(0) may return null, which would look like a lack of memory.
    if (void* block = std::malloc(std::max<size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
#endif
