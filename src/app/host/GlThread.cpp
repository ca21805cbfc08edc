#include "app/host/GlThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace game::GlThread {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_jobs;

std::vector<std::function<void()>> takeJobs() {
    std::scoped_lock lock(g_mutex);
    return std::exchange(g_jobs, {});
}

} // namespace

void post(std::function<void()> job) {
    std::scoped_lock lock(g_mutex);
    g_jobs.push_back(std::move(job));
}

void runPosted() {
    for (const auto& job : takeJobs())
        job();
}

} // namespace game::GlThread
