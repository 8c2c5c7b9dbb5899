#include "testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace tillora::testing {
namespace {

std::string lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can give.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// One send call may take only part of the data, so it repeats from the first unsent byte.
// MSG_NOSIGNAL turns a connection closed by the peer into an error result instead of a SIGPIPE
// that would end the process.
bool sendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler))
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::system_error(errno, std::generic_category(), "socket");
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers running at once do not collide;
    // getsockname reads the choice back below.
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(listenFd_, 16) < 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(listenFd_);
        throw std::system_error(error, std::generic_category(), "bind/listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is already listening: an earlier throw leaves no thread
    // behind, and clients can connect as soon as the constructor returns.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The loop sees the flag after its current poll or connection. Joining before the close keeps
    // the thread from using a closed descriptor.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
}

std::string LoopbackHttpServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

// Returns a copy, which the caller can walk through while the server thread goes on recording.
std::vector<HttpRequest> LoopbackHttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<HttpRequest> LoopbackHttpServer::requests(const std::string& method, const std::string& pathPrefix) const
{
    std::lock_guard lock(mutex_);
    std::vector<HttpRequest> out;
    for (const HttpRequest& r : requests_)
        if (r.method == method && r.target.rfind(pathPrefix, 0) == 0)
            out.push_back(r);
    return out;
}

void LoopbackHttpServer::serve()
{
    while (!stopping_) {
        pollfd pfd{listenFd_, POLLIN, 0};
        // The 50 ms limit lets an idle loop look at the stop flag again; a blocking accept would
        // hold up the destructor.
        if (::poll(&pfd, 1, 50) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        handleConnection(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::handleConnection(int fd)
{
    std::string data;
    char buffer[8192];
    size_t headerEnd = std::string::npos;
    // Appends what has arrived to the data, and gives false after five seconds of silence, on an
    // error or when the peer has closed.
    auto receive = [&]() {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 5000) <= 0) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    };
    // The first bytes of the body may come with the headers; they stay in the data behind
    // headerEnd.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (!receive()) return;
    }

    HttpRequest request;
    const std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t firstSpace = requestLine.find(' ');
    const size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Here lineEnd stands on the line break before the next header, hence the steps of 2. Lines
    // without a colon are skipped.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
            // Names are stored in lower case, so lookups do not depend on the client's spelling. A
            // repeated header replaces the earlier value.
            request.headers[lower(line.substr(0, colon))] = line.substr(valueStart);
        }
        lineEnd = next;
    }

    size_t contentLength = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        contentLength = std::stoul(it->second);
    // The 4 is the blank line after the headers: with headerEnd at 80 and a length of 5, it waits
    // for 89 bytes. If the peer stops early, the part received becomes the body.
    while (data.size() < headerEnd + 4 + contentLength) {
        if (!receive()) break;
    }
    request.body = data.substr(headerEnd + 4, contentLength);

    {
        // Recorded before the reply goes out, so a client that has its answer will find its
        // request in the list. The lock ends before the handler runs, so the handler may itself
        // call requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    const HttpResponse response = handler_(request);
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    bool hasType = false;
    for (const auto& [name, value] : response.headers) {
        out += name + ": " + value + "\r\n";
        hasType = hasType || lower(name) == "content-type";
    }
    if (!hasType) out += "Content-Type: application/octet-stream\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += response.body;
    sendAll(fd, out);
}

} // namespace tillora::testing
