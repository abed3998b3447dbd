/*
 * Sends form posts through one curl multi handle, without a thread of its own. `Post` only queues
 * a transfer and returns its shared result; `Poll` moves the bytes, marks finished results and
 * drops their handles. Callers watch `m_Done`, which changes only if someone keeps calling `Poll`
 * or `Wait`.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Parse.h"

namespace crownlane {
namespace {

/// Far above any real reply; it keeps a faulty server from filling the memory.
constexpr size_t kLargestReply = 16 << 20;

size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& text = static_cast<Transfer*>(transfer)->m_Text;
    // Taking fewer bytes than offered makes curl abort, so an oversized reply ends as a failed
    // transfer.
    if (text.size() + count > kLargestReply) return 0;
    text.append(bytes, count);
    return count;
}

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Encoded(const FormFields& form) {
    std::vector<std::string> fields;
    // Escaping keeps a value from starting a new field: "a&b" travels as "a%26b".
    for (const auto& [name, value] : form) fields.push_back(Format("{0}={1}", Escaped(name), Escaped(value)));
    return Join(fields, "&");
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// Owns one easy handle for as long as the transfer runs. It cannot be copied, or the handle would
// be freed twice; the list builds it in place and never moves it.
struct CurlHttp::Running {
    explicit Running(CURLM* multi) : m_Multi(multi) {}
    Running(const Running&) = delete;
    ~Running() {
        // The handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(m_Multi, m_Handle);
        curl_easy_cleanup(m_Handle);
    }

    CURLM* m_Multi;
    CURL* m_Handle = curl_easy_init();
    // Shared with the caller, so the result outlives this entry.
    std::shared_ptr<Transfer> m_Transfer = std::make_shared<Transfer>();
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeLimit) : m_TimeLimit(timeLimit) {
    // A static, so the global setup happens once per process however many instances are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi.reset(curl_multi_init(), curl_multi_cleanup);
}

// Members go in reverse order: `m_Running` first, whose entries still need `m_Multi` to detach
// from.
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const Transfer> CurlHttp::Post(const std::string& url, const FormFields& form) {
    const Running& running = m_Running.emplace_back(m_Multi.get());
    const std::shared_ptr<Transfer> transfer = running.m_Transfer;
    CURL* handle = running.m_Handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl copies the text here, so the temporary may die at the end of the statement.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, Encoded(form).c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_TimeLimit.count()));
    // Turns HTTP statuses from 400 up into failures instead of replies.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    // A raw pointer is enough, because the entry in `m_Running` holds the result until curl is
    // done with it, even if the caller lets go.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    // A proxy from the environment cannot reach the local server.
    if (IsLoopback(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (curl_multi_add_handle(m_Multi.get(), handle) != CURLM_OK) {
        *transfer = {.m_Done = true, .m_Failed = true};
        // Destroys what `running` refers to; only the local `transfer` remains usable.
        m_Running.pop_back();
    }
    return transfer;
}

void CurlHttp::Poll() {
    if (!IsBusy()) return;
    int unused = 0;
    curl_multi_perform(m_Multi.get(), &unused);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &unused)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto running = std::ranges::find(m_Running, message->easy_handle, &Running::m_Handle);
        // Read before the erase below, which frees the handle and with it the message.
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) LogDebug("A transfer failed: {0}", curl_easy_strerror(result));
        running->m_Transfer->m_Done = true;
        running->m_Transfer->m_Failed = result != CURLE_OK;
        m_Running.erase(running);
    }
}

void CurlHttp::Wait(std::chrono::milliseconds longest) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + longest;
    for (Poll(); IsBusy(); Poll()) {
        // Rounds down, so with 0.6 ms left the wait is over.
        const milliseconds left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms) return;
        // Sleeps until a socket is active or the time is up, rather than spinning.
        curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace crownlane
