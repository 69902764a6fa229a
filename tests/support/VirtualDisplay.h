#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

// A private X server (Xvfb) for the code that opens windows, so those tests and benchmarks run the same
// on a desktop, in CI and on a machine without a display. Started on first use, it lives until the
// process ends; DISPLAY names it meanwhile, and SDL is told to use it.
class VirtualDisplay {
public:
    // The shared server, started on first use. Check Ready() and Error().
    static VirtualDisplay& Shared() {
        static VirtualDisplay display;
        return display;
    }

    bool Ready() const { return pid_ > 0 && error_.empty(); }
    const std::string& Error() const { return error_; }

    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay() { Start(); }

    void Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            error_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ < 0) {
            error_ = "Xvfb cannot be started (fork failed)";
            return;
        }
        if (pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            // Xvfb writes the display it took to this descriptor once it accepts clients.
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            error_ = "Xvfb did not start (is the xvfb package installed? scripts/install-deps adds it)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    pid_t pid_ = -1;
    std::string error_;
};

}  // namespace testsupport
