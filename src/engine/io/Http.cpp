/*
 * Runs HTTP requests on a background thread through libcurl and hands the results back on the GL
 * thread. send() stores the completion under a fresh id and queues a Transfer; the worker moves it
 * from the waiting queue into the running map and, once curl reports it done, into the finished
 * queue. deliverCompleted() empties that queue and matches each transfer to its completion by id.
 * The mutex guards the two queues; the running map belongs to the worker thread until that is
 * joined.
 */
#include "engine/io/Http.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr std::chrono::milliseconds kConnectTimeout = std::chrono::seconds(30), kIdleWait = std::chrono::seconds(1);
constexpr int kMaxRedirects = 5;

/// One request on its way, with the library's resources for it.
class Transfer {
public:
    Transfer(uint64_t id, const HttpRequest& request) : m_id(id), m_response{.tag = request.tag} {
        for (const std::string& header : request.headers)
            m_headers = curl_slist_append(m_headers, header.c_str());
        curl_easy_setopt(m_handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began over https may not be redirected to plain http.
        curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : "http,https");
        setNumber(CURLOPT_FOLLOWLOCATION, 1);
        setNumber(CURLOPT_MAXREDIRS, kMaxRedirects);
        setNumber(CURLOPT_TIMEOUT_MS, request.timeout.count());
        setNumber(CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeout.count());
        setNumber(CURLOPT_NOSIGNAL, 1);
        // Shutting down must not wait for a name lookup.
        setNumber(CURLOPT_QUICK_EXIT, 1);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_response.body);
        if (request.method == HttpRequest::Method::Post) {
            // The size comes first, because curl copies that many bytes when it is given the body,
            // zero bytes included.
            setNumber(CURLOPT_POSTFIELDSIZE, std::ssize(request.body));
            curl_easy_setopt(m_handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }
    // Curl holds a pointer to m_response.body, so a transfer must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Curl does not copy the header list, so the list is freed only after the handle.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    uint64_t id() const { return m_id; }
    CURL* handle() const { return m_handle; }
    const HttpResponse& response() const { return m_response; }

    void finish(CURLcode result) {
        CurlNumber status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        // A 404 reply still arrives with CURLE_OK, so the status decides too: 404 / 100 is 4 and
        // fails, 204 / 100 is 2 and passes.
        m_response.succeeded = result == CURLE_OK && status / 100 == 2;
        // The library's detailed messages quote the URL; these fixed ones do not.
        if (!m_response.succeeded)
            m_response.error =
                result == CURLE_OK ? "HTTP status " + std::to_string(status) : curl_easy_strerror(result);
    }

private:
    using CurlNumber = decltype(0L);

    void setNumber(CURLoption option, CurlNumber value) { curl_easy_setopt(m_handle, option, value); }

    static size_t receive(char* data, size_t, size_t size, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // Taking fewer bytes than offered makes curl abort the transfer with a write error, so an
        // oversized body ends as a failure.
        if (body.size() + size > Http::kMaxBodySize)
            return 0;
        body.append(data, size);
        return size;
    }

    uint64_t m_id;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    HttpResponse m_response;
};

using Transfers = std::vector<std::unique_ptr<Transfer>>;

/// The thread that runs the transfers.
class Worker {
public:
    Worker() : m_thread([this](std::stop_token stop) { run(stop); }) {}
    ~Worker() {
        // The thread must be joined before the handles are touched here, since curl allows them to
        // one thread at a time. The wakeup cuts short its wait in poll.
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (const auto& [handle, transfer] : m_running)
            curl_multi_remove_handle(m_multi, handle);
        curl_multi_cleanup(m_multi);
    }

    void start(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        // The multi call that curl allows from another thread. If the worker is not waiting yet,
        // its next poll returns at once, so the request does not sit out an idle wait.
        curl_multi_wakeup(m_multi);
    }

    Transfers takeFinished() { return take(m_finished); }

private:
    Transfers take(Transfers& queue) {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(queue, {});
    }

    void run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            for (auto& transfer : take(m_waiting)) {
                CURL* handle = transfer->handle();
                curl_multi_add_handle(m_multi, handle);
                m_running[handle] = std::move(transfer);
            }
            int count = 0;
            curl_multi_perform(m_multi, &count);
            // The handle and result are passed by value, because the message does not survive the
            // removal of its handle in finish().
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
                finish(message->easy_handle, message->data.result);
            curl_multi_poll(m_multi, nullptr, 0, kIdleWait.count(), nullptr);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        auto transfer = std::move(m_running.extract(handle).mapped());
        curl_multi_remove_handle(m_multi, handle);
        transfer->finish(result);
        const std::scoped_lock lock(m_mutex);
        m_finished.push_back(std::move(transfer));
    }

    CURLM* m_multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    std::mutex m_mutex;
    Transfers m_waiting, m_finished;
    // Declared last, so that the thread starts only when everything that run() uses has been
    // built.
    std::jthread m_thread;
};

/// Completions stay here, on the GL thread; the worker knows only their ids.
struct Client {
    std::optional<Worker> worker;
    std::map<uint64_t, Http::Completion> completions;
    // Not reset by shutDown(), so a transfer left over from before it cannot match a completion
    // stored later.
    uint64_t lastId = 0;
};

Client& client() {
    static Client instance;
    return instance;
}

} // namespace

void Http::send(HttpRequest request, Completion completion) {
    auto& [worker, completions, lastId] = client();
    if (!worker)
        worker.emplace();
    completions[++lastId] = std::move(completion);
    worker->start(std::make_unique<Transfer>(lastId, request));
}

void Http::deliverCompleted() {
    if (!client().worker)
        return;
    for (const auto& transfer : client().worker->takeFinished()) {
        // An earlier completion may have shut the client down.
        const auto entry = client().completions.extract(transfer->id());
        if (!entry)
            continue;
        const HttpResponse& response = transfer->response();
        if (!response.succeeded)
            logLine("The HTTP request \"%s\" failed: %s", response.tag.c_str(), response.error.c_str());
        // The entry has already left the map, so the completion is called once and stays alive
        // even if it calls shutDown().
        if (entry.mapped())
            entry.mapped()(response);
    }
}

size_t Http::pendingCount() {
    return client().completions.size();
}

void Http::shutDown() {
    client().worker.reset();
    // Moved out first, because a dying target may send a last request.
    const auto dropped = std::exchange(client().completions, {});
}

} // namespace engine
