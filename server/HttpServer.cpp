#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace crownlane::server {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a write may wait for the client to take more.
constexpr std::chrono::seconds kWriteSeconds{5};
/// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopCheck{100};

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

/// A connection whose reads end at one deadline, however slowly the bytes come. The request's lines are read a byte at
/// a time, so what arrives is taken in a buffer's worth at once.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, const std::atomic<socket_t>& listener)
        : m_Socket(socket), m_Deadline(deadline), m_Listener(listener) {}

    bool is_readable() const override { return m_Taken < m_Received || Wait(POLLIN, m_Deadline, true); }
    /// A reply that has been worked out is still sent while the server stops.
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + kWriteSeconds, false); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_Taken == m_Received) {
            if (!is_readable()) return -1;
            if (size >= m_Buffer.size()) return recv(m_Socket, bytes, size, 0);
            const ssize_t received = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
            if (received <= 0) return received;
            m_Taken = 0;
            m_Received = static_cast<size_t>(received);
        }
        const size_t count = std::min(size, m_Received - m_Taken);
        std::memcpy(bytes, m_Buffer.data() + m_Taken, count);
        m_Taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(m_Socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    /// Gives up at the deadline, or, when told to, once the server stops listening.
    bool Wait(short event, Clock::time_point until, bool untilStop) const {
        pollfd watched{.fd = m_Socket, .events = event, .revents = 0};
        for (auto now = Clock::now(); now < until && !(untilStop && m_Listener == INVALID_SOCKET); now = Clock::now()) {
            const auto slice = std::min<Clock::duration>(until - now, kStopCheck);
            const int milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
            const int ready = poll(&watched, 1, milliseconds);
            if (ready != 0) return ready > 0;
        }
        return false;
    }

    template <class Look>
    void Describe(Look look, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (look(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
    }

    socket_t m_Socket;
    Clock::time_point m_Deadline;
    const std::atomic<socket_t>& m_Listener;
    std::array<char, 4096> m_Buffer{};
    size_t m_Taken = 0;
    size_t m_Received = 0;
};

}  // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
}

int HttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    // The library listens with a short queue of its own; listening again only lengthens it.
    if (bound >= 0 && ::listen(svr_sock_, kBacklog) != 0) return -1;
    return bound;
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    DeadlineStream stream(socket, Clock::now() + kRequestSeconds, svr_sock_);
    bool closed = false;
    const bool served = process_request(stream, true, closed, [](httplib::Request&) {});
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace crownlane::server
