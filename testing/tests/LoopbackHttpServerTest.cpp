/*
 * Starts the server with a small handler, sends it one raw request over a plain socket, and checks
 * both the reply and the recorded request.
 */
#include "testing/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tillora::testing;

namespace {

// Reads until the server closes the connection, which marks the end of the reply; a server that
// kept it open would block this loop. A failed connection gives an empty text.
std::string roundTrip(int port, const std::string& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    ::send(fd, request.data(), request.size(), 0);
    std::string reply;
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return reply;
}

} // namespace

TEST(LoopbackHttpServer, AnswersAndRecordsRequests)
{
    LoopbackHttpServer server([](const HttpRequest& request) {
        HttpResponse response;
        // The status depends on the method, so the 201 expected below shows that the handler
        // received the parsed method.
        response.status = request.method == "POST" ? 201 : 404;
        response.reason = "Whatever";
        response.headers["Content-Type"] = "application/json";
        response.body = "{\"got\":\"" + request.body + "\"}";
        return response;
    });
    ASSERT_GT(server.port(), 0);
    const std::string reply = roundTrip(server.port(),
        "POST /api/v1/x?y=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer t0k\r\nContent-Length: 5\r\n\r\nhello");
    // Searching backwards from position 0 finds the text only at the very start of the reply.
    EXPECT_EQ(reply.rfind("HTTP/1.1 201 Whatever\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("{\"got\":\"hello\"}"), std::string::npos);
    // No waiting is needed: the server records a request before it answers, and the answer is
    // already here.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The query string stays part of the target.
    EXPECT_EQ(requests[0].target, "/api/v1/x?y=1");
    // The request spelled the name with a capital letter, but it is stored in lower case.
    EXPECT_EQ(requests[0].headers.at("authorization"), "Bearer t0k");
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()));
}
