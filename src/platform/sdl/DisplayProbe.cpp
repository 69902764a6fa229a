/*
 * Finds out whether an X server replies by sending it the opening request of the X protocol over a
 * plain socket. The display string is parsed first and decides between the local socket and a
 * network host. Either way the socket is connected without blocking, the request is sent and a
 * single byte is awaited. One deadline, set at the start and handed down, is shared by the waits
 * for connection and reply, so later attempts get only the time that is left.
 */
#include "platform/sdl/DisplayProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>

namespace platform::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped to 0 because poll takes a negative timeout as waiting forever; with 0 it checks once and
// returns.
int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Owns the descriptor and closes it on every way out of a scope. Copying is barred because two
// owners would close the same number twice. It may hold -1 from a failed socket call, which
// Connect reports.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Connects without blocking past the deadline; 0 or the error.
int Connect(const Socket& socket, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
    // errno is still the one from the failed socket call, so Connect must come directly after the
    // Socket is made.
    if (socket.Fd() < 0) return errno;
    // The flag stays set, so send and recv in Answers do not block either; poll does the waiting.
    fcntl(socket.Fd(), F_SETFL, fcntl(socket.Fd(), F_GETFL) | O_NONBLOCK);
    if (connect(socket.Fd(), address, length) == 0) return 0;
    if (errno != EINPROGRESS && errno != EAGAIN) return errno;
    pollfd ready{socket.Fd(), POLLOUT, 0};
    if (poll(&ready, 1, MillisLeft(deadline)) <= 0) return ETIMEDOUT;
    // For a connection in progress, writable means only that the attempt has ended. SO_ERROR tells
    // how: 0 for connected, otherwise the error.
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error;
}

// The opening request (little-endian, protocol 11.0, no authorisation) and the first byte of any reply.
bool Answers(const Socket& socket, Clock::time_point deadline) {
    const unsigned char request[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // MSG_NOSIGNAL turns a connection closed by the server into an error return; a SIGPIPE would
    // by default end the program.
    if (send(socket.Fd(), request, sizeof request, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof request)) return false;
    pollfd ready{socket.Fd(), POLLIN, 0};
    if (poll(&ready, 1, MillisLeft(deadline)) <= 0) return false;
    unsigned char status = 0;
    // The value of the byte is not looked at, since even a refusal shows that a server is there. A
    // connection closed without a reply gives 0 and counts as no answer.
    return recv(socket.Fd(), &status, 1, 0) == 1;
}

struct Parsed {
    std::string host;  // empty for the local socket
    std::string number;
};

// "[protocol/][host]:N[.screen]"; none when there is no display number.
std::optional<Parsed> Parse(const std::string& display) {
    std::string rest = display;
    std::string protocol;
    // A slash counts as the end of a protocol only before the last colon: "tcp/box:10.1" gives
    // protocol "tcp", host "box" and number "10".
    if (const size_t slash = rest.find('/'); slash != std::string::npos && slash < rest.rfind(':')) {
        protocol = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
    }
    const size_t colon = rest.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    Parsed parsed;
    parsed.host = rest.substr(0, colon);
    const std::string tail = rest.substr(colon + 1);
    parsed.number = tail.substr(0, tail.find('.'));
    // At most five digits, so the std::stoi in RemoteAnswers cannot overflow.
    if (parsed.number.empty() || parsed.number.size() > 5 ||
        parsed.number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (parsed.host == "unix" || protocol == "unix") parsed.host.clear();
    return parsed;
}

// The local server's socket: the abstract name first, as the X library tries it, then the file.
bool LocalAnswers(const std::string& number, Clock::time_point deadline, int timeoutMs, std::string& failure) {
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (const bool abstract : {true, false}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts with a zero byte, left by the zeroed struct, and its length must
        // not count a terminator. For display 0 the path has 17 characters, and both forms add one
        // byte to it.
        const size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.c_str(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        const Socket socket(::socket(AF_UNIX, SOCK_STREAM, 0));
        const int error = Connect(socket, reinterpret_cast<const sockaddr*>(&address), length, deadline);
        // The shared deadline is used up, so the second name is not tried; other connection errors
        // go on to it.
        if (error == ETIMEDOUT) {
            failure = "its socket takes no connection within " + std::to_string(timeoutMs) + " ms";
            return false;
        }
        if (error != 0) continue;
        if (Answers(socket, deadline)) return true;
        failure = "its server sends nothing within " + std::to_string(timeoutMs) + " ms";
        return false;
    }
    failure = "nothing listens on " + path;
    return false;
}

bool RemoteAnswers(const Parsed& parsed, Clock::time_point deadline, int timeoutMs, std::string& failure) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Display N listens on TCP port 6000 + N, so display 10 is port 6010.
    const std::string port = std::to_string(6000 + std::stoi(parsed.number));
    if (getaddrinfo(parsed.host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
        failure = "the host " + parsed.host + " is not found";
        return false;
    }
    failure = "nothing answers on " + parsed.host + " port " + port + " within " + std::to_string(timeoutMs) + " ms";
    bool answered = false;
    // A host may have several addresses; they are tried in turn until one answers or the time runs
    // out.
    for (const addrinfo* at = found; at != nullptr && !answered && MillisLeft(deadline) > 0; at = at->ai_next) {
        const Socket socket(::socket(at->ai_family, at->ai_socktype, at->ai_protocol));
        if (Connect(socket, at->ai_addr, at->ai_addrlen, deadline) == 0) answered = Answers(socket, deadline);
    }
    freeaddrinfo(found);
    return answered;
}

}  // namespace

// Writes reason only on failure and leaves it untouched when the display answers.
bool X11DisplayAnswers(const std::string& display, int timeoutMs, std::string& reason) {
    const std::optional<Parsed> parsed = Parse(display);
    if (!parsed) {
        reason = "DISPLAY '" + display + "' names no X display";
        return false;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string failure;
    const bool answers = parsed->host.empty() ? LocalAnswers(parsed->number, deadline, timeoutMs, failure)
                                              : RemoteAnswers(*parsed, deadline, timeoutMs, failure);
    if (!answers) reason = "the display " + display + " does not answer: " + failure;
    return answers;
}

}  // namespace platform::sdl
