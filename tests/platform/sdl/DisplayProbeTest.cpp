/*
 * Checks that a display counts as usable when its server replies, not when a socket merely exists,
 * and that Desktop::Open refuses to make a window otherwise. FreeDisplayNumber picks a number
 * without a socket; SilentDisplay then listens on that same number, so a test moves from a display
 * nobody serves to one that stays silent. ScopedEnv steers which display is looked up and puts the
 * environment back. Reasons are matched by fragments of their text, so rewording those messages
 * breaks the tests.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/Desktop.h"
#include "platform/sdl/DisplayProbe.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

using namespace platform;

namespace {

// A display number with no socket of its own.
int FreeDisplayNumber() {
    // Starting from the process id spreads parallel runs apart: process 1234 begins at 900 + 234 =
    // 1134 and counts up past numbers in use.
    for (int number = 900 + getpid() % 500;; ++number) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        if (access(path.c_str(), F_OK) != 0) return number;
    }
}

// A socket where a display's would be that takes connections and never says a word.
class SilentDisplay {
public:
    explicit SilentDisplay(int number) : path_("/tmp/.X11-unix/X" + std::to_string(number)) {
        mkdir("/tmp/.X11-unix", 01777);
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        // No accept call follows, yet the kernel completes connections into the backlog, so a
        // client connects and then waits for a reply.
        listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 4) == 0;
    }
    ~SilentDisplay() {
        close(fd_);
        // Closing the descriptor leaves the socket file behind; without the unlink the number
        // would still look taken.
        unlink(path_.c_str());
    }
    bool Listening() const { return listening_; }

private:
    std::string path_;
    int fd_ = -1;
    bool listening_ = false;
};

// Sets an environment variable (or unsets it, for null) until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because a later setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayProbeTest, OnlyADisplayWhoseServerRepliesAnswers) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    std::string reason;
    EXPECT_TRUE(sdl::X11DisplayAnswers(std::getenv("DISPLAY"), 3000, reason)) << reason;

    const int number = FreeDisplayNumber();
    const std::string free = ":" + std::to_string(number);
    EXPECT_FALSE(sdl::X11DisplayAnswers(free, 3000, reason));
    EXPECT_NE(reason.find("nothing listens"), std::string::npos) << reason;

    SilentDisplay silent(number);
    ASSERT_TRUE(silent.Listening());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sdl::X11DisplayAnswers(free + ".0", 300, reason));
    // The bound lies well above the 300 ms timeout to leave room for a slow machine, while still
    // proving that the probe gives up.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(reason.find("sends nothing within 300 ms"), std::string::npos) << reason;

    for (const char* bad : {"nonsense", ":", ":x1", "host:"}) {
        EXPECT_FALSE(sdl::X11DisplayAnswers(bad, 300, reason)) << bad;
        EXPECT_NE(reason.find("names no X display"), std::string::npos) << reason;
    }
}

class DisplayRefusedTest : public testsupport::EngineTest {
protected:
    std::unique_ptr<sdl::Desktop> Open(std::string& reason) {
        sdl::WindowSettings settings;
        settings.software = true;
        settings.audio = false;
        return sdl::Desktop::Open(settings, reason);
    }
};

// Where no display answers, no window opens (not even one SDL could only make off screen), and the
// reason says so.
TEST_F(DisplayRefusedTest, NoWindowOpensWhereNoDisplayAnswers) {
    const int number = FreeDisplayNumber();
    const std::string free = ":" + std::to_string(number);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string reason;
    {
        ScopedEnv x11("DISPLAY", free.c_str());
        EXPECT_EQ(Open(reason), nullptr);
        EXPECT_NE(reason.find("the display " + free + " does not answer"), std::string::npos) << reason;
        // The same number now has a listener, so the refusal has to come from the missing reply
        // and not from a missing socket.
        SilentDisplay silent(number);
        ASSERT_TRUE(silent.Listening());
        EXPECT_EQ(Open(reason), nullptr);
        EXPECT_NE(reason.find("sends nothing"), std::string::npos) << reason;
    }
    // Only a Wayland display that is not there: SDL itself would fall back to its off-screen driver.
    ScopedEnv x11("DISPLAY", nullptr);
    // Scopes unwind in reverse order: this one unsets the variable again, then the outer one
    // restores the value from before the test.
    ScopedEnv bogus("WAYLAND_DISPLAY", "no-such-wayland-display");
    EXPECT_EQ(Open(reason), nullptr);
    EXPECT_NE(reason.find("no display answers"), std::string::npos) << reason;
}

}  // namespace
