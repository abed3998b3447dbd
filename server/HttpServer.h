#pragma once

#include <httplib.h>

#include <chrono>

namespace crownlane::server {

/// An HTTP server that takes one request on each connection, and closes one that has not sent the whole of it within
/// `kRequestSeconds`, so that a client that stalls or trickles holds a worker only that long.
class HttpServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds kRequestSeconds{2};
    /// Enough that a handful of stalled connections leaves the others served at once.
    static constexpr int kWorkerCount = 32;
    /// Connections that the system holds until they are taken, so that a burst of them waits for no retry.
    static constexpr int kBacklog = 1024;

    HttpServer();

    /// Binds to the port, or to any free one for 0, and gives the port, or -1 when it cannot be had.
    int Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace crownlane::server
