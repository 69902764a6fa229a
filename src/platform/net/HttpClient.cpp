/*
 * Sends one HTTP POST per call through libcurl on a thread of its own. Post checks the address,
 * starts the worker and returns an HttpCall; Run fills the shared response, and the done flag then
 * hands it to the polling thread. The worker and the HttpCall both hold the State, so it lives
 * until the later of them lets go.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

struct HttpCall::State {
    // Set last, with release order, and read with acquire in IsDone, so a thread that sees true
    // also sees the finished response. Nothing may write the response afterwards.
    std::atomic<bool> done{false};
    HttpResponse response;
    std::thread worker;
};

namespace {

struct Transfer {
    std::string* body;
    std::size_t limit;
    bool tooLong = false;
};

// libcurl calls this for each piece of the body as it arrives. A count other than the one it
// passed in makes it abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // An answer of exactly the limit passes. With a limit of 65536 and 65000 bytes held, a piece
    // of 600 is refused whole.
    if (transfer->body->size() + bytes > transfer->limit) {
        transfer->tooLong = true;
        return 0;  // stops the transfer
    }
    transfer->body->append(data, bytes);
    return bytes;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Runs on the thread that calls Post, before a worker exists, so that two workers never race to
// set up libcurl's global state.
void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Run(HttpCall::State& state, const std::string& url, const HttpClient::Headers& headers, const std::string& body,
         const HttpSettings& settings) {
    HttpResponse& response = state.response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "the HTTP client cannot start";
        return;
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    std::string answer;
    Transfer transfer{&answer, settings.maxAnswerBytes};
    // libcurl writes here during the transfer, so the buffer must outlive curl_easy_perform.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, settings.allowLoopbackHttp ? "https,http" : "https");
    // A redirect is therefore an ordinary answer: a 302 ends below as the error "HTTP status 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Matches every host, so proxy settings from the environment are not used.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying. The bytes belong to the worker's lambda, which
    // outlives Run.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no status line arrived. A transfer that breaks off after the headers still
    // counts as received, but its error is set and Succeeded() is false.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    response.received = status != 0;
    // Tested first, because stopping in Collect also makes result an error, whose text would not
    // mention the length.
    if (transfer.tooLong) {
        response.error = "the answer is longer than " + std::to_string(settings.maxAnswerBytes) + " bytes";
        answer.clear();
    } else if (result != CURLE_OK) {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    } else if (status < 200 || status >= 300) {
        response.error = "HTTP status " + std::to_string(status);
    }
    response.body = std::move(answer);
    // The handle refers to the list during the transfer, so it is freed only now.
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
}

}  // namespace

HttpCall::HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

// A call dropped before its answer leaves the worker to finish on its own (it holds the shared state),
// so the frame loop never waits for the network.
HttpCall::~HttpCall() {
    // Not joinable after Wait or for a refused address. In other cases the thread must be joined
    // or detached here, since destroying a joinable std::thread ends the process.
    if (!state_->worker.joinable()) return;
    if (IsDone()) state_->worker.join();
    else state_->worker.detach();
}

bool HttpCall::IsDone() const { return state_->done.load(std::memory_order_acquire); }

const HttpResponse& HttpCall::Response() const { return state_->response; }

void HttpCall::Wait() {
    if (state_->worker.joinable()) state_->worker.join();
}

bool HttpClient::IsAllowedUrl(const std::string& url, const HttpSettings& settings) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    if (!settings.allowLoopbackHttp) return false;
    const std::string loopback = "http://127.0.0.1";
    if (!StartsWith(url, loopback.c_str())) return false;
    const char next = url.size() > loopback.size() ? url[loopback.size()] : '\0';
    return next == ':' || next == '/' || next == '\0';
}

std::unique_ptr<HttpCall> HttpClient::Post(const std::string& url, const Headers& headers, std::string body,
                                           const HttpSettings& settings) {
    auto state = std::make_shared<HttpCall::State>();
    if (!IsAllowedUrl(url, settings)) {
        state->response.error = "the address is not an https address";
        // No worker starts here, so the flag is set at once and the caller polls a refusal like
        // any other call.
        state->done.store(true, std::memory_order_release);
        return std::unique_ptr<HttpCall>(new HttpCall(state));
    }
    InitialiseOnce();
    // Captures copies, as the caller's strings may be gone before the worker reads them.
    state->worker = std::thread([state, url, headers, body = std::move(body), settings] {
        Run(*state, url, headers, body, settings);
        state->done.store(true, std::memory_order_release);
    });
    return std::unique_ptr<HttpCall>(new HttpCall(state));
}

}  // namespace platform
