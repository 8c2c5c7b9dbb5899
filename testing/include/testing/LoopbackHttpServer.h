#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tillora::testing {

struct HttpRequest {
    std::string method;
    std::string target;                          // path with query, as sent
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string reason = "OK";
    std::map<std::string, std::string> headers;
    std::string body;
};

// A small HTTP/1.1 server on 127.0.0.1 with a port chosen by the system, for testing the
// network clients without a network. Each connection carries one request; the handler runs on
// the server's thread. Every request is recorded for the test to inspect.
class LoopbackHttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;  // "http://127.0.0.1:<port>"
    std::vector<HttpRequest> requests() const;
    // The recorded requests of METHOD whose target starts with PATHPREFIX, in arrival order.
    std::vector<HttpRequest> requests(const std::string& method, const std::string& pathPrefix) const;

private:
    void serve();
    void handleConnection(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::thread thread_;
};

} // namespace tillora::testing
