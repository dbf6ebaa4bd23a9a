/// A real HTTP server on the loopback address for the tests of requests: each path answers as a test sets.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace cog {

// Set the answers before Start, since the server's thread reads the handlers once it runs.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    static constexpr const char* kHost = "127.0.0.1";

    // Binding here rather than in Start fixes the port early, so Url is complete before the server
    // listens.
    LoopbackServer() { port_ = server_.bind_to_any_port(kHost); }
    ~LoopbackServer() {
        // Stopping comes first, as it ends the listening loop that the join waits for. A server
        // never started has no thread to join.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Answer(const std::string& path, Handler handler) {
        server_.Get(path, handler);
        server_.Post(path, handler);
    }
    void Start() {
        // Listening blocks until the server stops, hence the thread; the wait below lets callers
        // send requests as soon as Start returns.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url(const std::string& path) const {
        return "http://" + std::string(kHost) + ":" + std::to_string(port_) + path;
    }

    /// An address on which nothing listens.
    static std::string RefusingUrl() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The zeroed port asks the system for a free one, which getsockname then reads back. The
        // socket never listens.
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        const int port = ntohs(address.sin_port);
        return "http://" + std::string(kHost) + ":" + std::to_string(port) + "/";
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace cog
