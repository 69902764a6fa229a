/*
 * Posts to local servers, over TLS or plain HTTP, and checks what HttpClient reports. A test sets
 * up a server and HttpSettings, starts a call with Post and mostly reads the response through
 * Finish, which waits for it. The tests fix that Post returns before the answer is there, that
 * only a proper answer counts as success, and which URLs are refused before anything is sent.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

using platform::HttpClient;
using platform::HttpSettings;

// Puts "got " before the body it received, so a response shows that the body reached the server.
// The third field takes extra header lines, each ended by CRLF, as the redirect below does.
LocalHttpServer::Answer Echo(const LocalHttpServer::Request& request) { return {200, "got " + request.body, ""}; }

// Waits for the call and hands on a reference to its response, so the call has to stay alive as
// long as the result is read.
const platform::HttpResponse& Finish(platform::HttpCall& call) {
    call.Wait();
    EXPECT_TRUE(call.IsDone());
    return call.Response();
}

TEST(HttpClientTest, OnePostOverHttpsToATrustedCertificate) {
    LocalHttpServer server(true, &Echo);
    HttpSettings settings;
    // The server's certificate is accepted only because of this file; with an empty caFile the
    // same kind of server is rejected as untrusted.
    settings.caFile = server.CaFile();
    auto call = HttpClient::Post(server.Url("/api"), {{"Content-Type", "application/json"}}, "{\"a\":1}", settings);
    const platform::HttpResponse& response = Finish(*call);
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "got {\"a\":1}");
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string head = server.Requests()[0].head;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the request line.
    EXPECT_EQ(head.rfind("POST /api HTTP/1.1", 0), 0u);
    EXPECT_NE(head.find("Content-Type: application/json"), std::string::npos);
}

TEST(HttpClientTest, TheAnswerArrivesWithoutHoldingTheCaller) {
    LocalHttpServer server(true, [](const LocalHttpServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return LocalHttpServer::Answer{200, "late", ""};
    });
    HttpSettings settings;
    settings.caFile = server.CaFile();
    const auto start = std::chrono::steady_clock::now();
    auto call = HttpClient::Post(server.Url("/"), {}, "", settings);
    // The server sleeps 300 ms before it answers, so a Post that waited for the answer could not
    // return within 200 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_FALSE(call->IsDone());
    EXPECT_EQ(Finish(*call).body, "late");
}

TEST(HttpClientTest, FailuresThatMustNotCount) {
    LocalHttpServer tls(true, &Echo);
    // The case below passes this server's own CaFile, which leaves the wrong name as the reason
    // for the failure.
    LocalHttpServer otherName(true, &Echo, "DNS:gift.example");
    LocalHttpServer redirecting(true, [](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer{302, "", "Location: https://127.0.0.1:1/elsewhere\r\n"};
    });
    LocalHttpServer failing(true, [](const LocalHttpServer::Request&) { return LocalHttpServer::Answer{500, "{\"error\":\"E1\"}", ""}; });
    // 64 * 1024 + 1 = 65537 bytes, one more than the limit.
    LocalHttpServer huge(true, [](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer{200, std::string(64 * 1024 + 1, 'x'), ""};
    });
    struct Case {
        const char* name;
        std::string url;
        std::string caFile;
        // True if an HTTP answer came back, even one that does not succeed, such as the 302 or the
        // 500; false if the call ended before that.
        bool received;
    };
    const Case cases[] = {
        {"an untrusted certificate", tls.Url("/"), "", false},
        {"a certificate for another name", otherName.Url("/"), otherName.CaFile(), false},
        {"a redirect is not followed", redirecting.Url("/"), redirecting.CaFile(), true},
        {"status 500", failing.Url("/"), failing.CaFile(), true},
        {"an answer over 64 KiB", huge.Url("/"), huge.CaFile(), true},
        {"no server", "https://127.0.0.1:1/", "", false},
        {"plain http", "http://127.0.0.1:1/", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpSettings settings;
        settings.caFile = c.caFile;
        auto call = HttpClient::Post(c.url, {}, "x", settings);
        const platform::HttpResponse& response = Finish(*call);
        EXPECT_FALSE(response.Succeeded());
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.received, c.received);
    }
    // The 302 was answered once and the call ended there. The server with the other name saw no
    // request at all, because the certificate is checked before one is sent.
    EXPECT_EQ(redirecting.Requests().size(), 1u);
    EXPECT_TRUE(otherName.Requests().empty());
}

TEST(HttpClientTest, PlainHttpOnlyToTheLoopbackAndOnlyWhenAllowed) {
    LocalHttpServer plain(false, &Echo);
    HttpSettings loopback;
    loopback.allowLoopbackHttp = true;
    auto call = HttpClient::Post(plain.Url("/"), {}, "hi", loopback);
    EXPECT_EQ(Finish(*call).body, "got hi");
    EXPECT_FALSE(HttpClient::IsAllowedUrl(plain.Url("/"), HttpSettings{}));
    // The second host only begins like the loopback address, localhost is refused although it
    // names the loopback, and the last URL has the right host but the wrong scheme.
    for (const char* other : {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost/", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(HttpClient::IsAllowedUrl(other, loopback)) << other;
        auto refused = HttpClient::Post(other, {}, "", loopback);
        // A refused call is done as soon as Post returns, so its response is read here without
        // Wait.
        EXPECT_TRUE(refused->IsDone()) << other;
        EXPECT_FALSE(refused->Response().Succeeded());
    }
    EXPECT_TRUE(HttpClient::IsAllowedUrl("https://gift.example/api/v1.0/cdk/game/submit-simple", HttpSettings{}));
}

}  // namespace
