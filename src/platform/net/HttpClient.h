#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How one request may go. The defaults are the safe ones: https only, the peer's certificate checked
// against the system's authorities and its name against the host, no redirect followed.
struct HttpSettings {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    // Answers longer than this are cut off and the call fails.
    std::size_t maxAnswerBytes = 64 * 1024;
    // A file of trusted authorities instead of the system's (tests trust their own certificate).
    std::string caFile;
    // Plain http, but only to 127.0.0.1 (a fake service in tests); every other host stays https.
    bool allowLoopbackHttp = false;
};

struct HttpResponse {
    // An answer arrived (whatever its status).
    bool received = false;
    long status = 0;
    std::string body;
    // Why no answer counts, for the log; empty on success.
    std::string error;

    bool Succeeded() const { return received && status >= 200 && status < 300 && error.empty(); }
};

// One POST, sent on a worker thread so the frame loop never waits for the network. The frame loop
// polls IsDone and then reads the answer. Dropping an unfinished call does not wait for it.
class HttpCall {
public:
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool IsDone() const;
    // Only once IsDone.
    const HttpResponse& Response() const;
    // Blocks until done (tests and shutdown only).
    void Wait();

    struct State;

private:
    friend class HttpClient;
    explicit HttpCall(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Refused at once (done, with the reason) when the address is not one the settings allow.
    static std::unique_ptr<HttpCall> Post(const std::string& url, const Headers& headers, std::string body,
                                          const HttpSettings& settings = {});
    // https://, or http://127.0.0.1[:port]/ when plain loopback is allowed.
    static bool IsAllowedUrl(const std::string& url, const HttpSettings& settings);
};

}  // namespace platform
