/*
 * Runs a table of addresses through Application::OpenURL with a recording opener in place, and
 * compares both the returned bool and what the opener was given. The opener captures a local
 * vector by reference, so it is taken out again before the test ends, and the singletons are reset
 * last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Singleton.h"

namespace {

// Only plain http and https addresses reach the browser, unchanged; nothing else is handed on.
TEST(OpenUrlTest, OnlyPlainWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    platform::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/terms?lang=zh#top", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-oProxyCommand=x https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://exämple.org", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(platform::Application::OpenURL(c.url), c.opens) << c.url;
        // One comparison covers both outcomes: an accepted address must arrive exactly once, with
        // its case, query and fragment kept, and a refused one must leave the list empty.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    }
    // Without a back end's opener nothing opens.
    platform::Application::SetUrlOpener({});
    EXPECT_FALSE(platform::Application::OpenURL("https://example.org"));
    platform::SingletonRegistry::ResetAll();
}

}  // namespace
