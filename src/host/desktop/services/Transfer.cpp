#include "host/desktop/services/Transfer.h"

#include "engine/base/Log.h"
#include "host/desktop/services/Storage.h"

#include <curl/curl.h>

namespace game {
namespace {

// The game's clock can be stepped, and a server's silence is measured in real time.
using RealClock = std::chrono::steady_clock;
using Sink = std::function<bool(std::string_view bytes)>;

constexpr size_t kMaxTextSize = 64 << 10;
/// The longest wait between two looks at the server's silence.
constexpr int kLookIntervalMs = 1000;

struct Run {
    const Transfer& transfer;
    const Sink& sink;
    RealClock::time_point lastHeard = RealClock::now();
};

size_t onBytes(char* bytes, size_t, size_t count, void* context) {
    auto& run = *static_cast<Run*>(context);
    const bool taken = run.sink({bytes, count});
    run.lastHeard = RealClock::now();
    return taken ? count : 0;
}

int shouldGiveUp(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& run = *static_cast<Run*>(context);
    return run.transfer.stop.stop_requested() || RealClock::now() - run.lastHeard > run.transfer.patience;
}

/// Runs the transfer on a multi handle of its own, which a stop request wakes at once: the library would notice the
/// request only at its next report of progress, which may be a second away.
CURLcode performUntilStopped(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> owner(curl_multi_init(), curl_multi_cleanup);
    CURLM* multi = owner.get();
    curl_multi_add_handle(multi, curl);
    {
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        for (int running = 1; running && !stop.stop_requested();) {
            curl_multi_perform(multi, &running);
            if (running)
                curl_multi_poll(multi, nullptr, 0, kLookIntervalMs, nullptr);
        }
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &left);
    const CURLcode code = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    return code;
}

/// Gives the announced size of the body, which is not asked for when there is no sink.
std::optional<int64_t> perform(const Transfer& transfer, const Sink& sink) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    Run run{transfer, sink};
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A stop must not wait for a name lookup.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, sink ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &run);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldGiveUp);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &run);

    const CURLcode code = performUntilStopped(curl, transfer.stop);
    long status = 0; // The type is libcurl's.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK || status / 100 != 2) {
        const auto file = transfer.url.substr(transfer.url.rfind('/') + 1);
        const char* reason = code == CURLE_ABORTED_BY_CALLBACK ? "Timed out or stopped" : curl_easy_strerror(code);
        engine::logLine("Cannot fetch %s: %s (status %ld)", file.c_str(), reason, status);
        return std::nullopt;
    }
    curl_off_t size = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return std::max<int64_t>(size, 0);
}

} // namespace

std::optional<int64_t> Transfer::size() const {
    return perform(*this, nullptr);
}

std::optional<std::string> Transfer::text() const {
    std::string body;
    const auto keep = [&](std::string_view bytes) { return body.append(bytes).size() <= kMaxTextSize; };
    return perform(*this, keep) ? std::optional(body) : std::nullopt;
}

bool Transfer::download(const std::filesystem::path& file, std::atomic<int64_t>& received) const {
    PendingFile pending(file);
    const auto store = [&](std::string_view bytes) {
        received += std::ssize(bytes);
        return pending.append(bytes);
    };
    if (!perform(*this, store))
        return false;
    const bool published = pending.publish();
    if (!published)
        engine::logLine("Cannot write %s", file.c_str());
    return published;
}

} // namespace game
