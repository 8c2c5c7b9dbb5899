#pragma once

#include "testing/LoopbackHttpServer.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <thread>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace myjohndeere::testing {

// A small Operations Center on 127.0.0.1 for tests: the sign-in endpoints (authorize redirects
// to the redirect address with the code, token exchanges and refreshes), listings answered from
// a table of targets, creating POSTs answered 201 with a Location header, PUTs of files.
// Every request is recorded by the underlying server.
class LoopbackOperationsCenter {
public:
    static constexpr const char* kSignInPath = "/oauth2/ckc40rzwzvvAtlSqB0h1/v1";

    LoopbackOperationsCenter() : m_server([this](const tillora::testing::HttpRequest& r) { return handle(r); }) {}

    std::string baseUrl() const { return m_server.baseUrl(); }
    std::vector<tillora::testing::HttpRequest> requests() const { return m_server.requests(); }
    std::vector<tillora::testing::HttpRequest> requestsWith(const std::string& method, const std::string& part) const
    {
        std::vector<tillora::testing::HttpRequest> out;
        for (auto& r : m_server.requests())
            if (r.method == method && r.target.find(part) != std::string::npos)
                out.push_back(r);
        return out;
    }

    // The answer to a GET of exactly this target (path with query).
    void route(const std::string& target, std::string body, int status = 200)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_routes[target] = {status, std::move(body)};
    }
    // Every request whose target starts with the prefix gets this status.
    void failPrefix(const std::string& prefix, int status)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_failures[prefix] = status;
    }
    void clearFailures()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_failures.clear();
    }

    // Sign-in: the code handed to the redirect and the pair issued for it.
    std::string code = "C0DE+/=";
    std::string clientId = "client-id";
    std::string clientSecret = "client+secret";
    std::atomic<int> issued{0};
    // Name of the Location header of creating POSTs (its letter case varies between servers).
    std::string locationHeaderName = "Location";
    // When set, creating POSTs answer without a Location header.
    std::atomic<bool> omitLocation{false};
    // Location answers point here when set (instead of below the request's own path).
    std::string locationOverride;
    std::atomic<int> delayMs{0};

    static std::map<std::string, std::string> parseForm(const std::string& body);
    static std::string percentDecode(const std::string& text);

private:
    tillora::testing::HttpResponse handle(const tillora::testing::HttpRequest& request);

    mutable std::mutex m_mutex;
    std::map<std::string, std::pair<int, std::string>> m_routes;
    std::map<std::string, int> m_failures;
    int m_created = 0;
    tillora::testing::LoopbackHttpServer m_server;
};

inline std::string LoopbackOperationsCenter::percentDecode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

inline std::map<std::string, std::string> LoopbackOperationsCenter::parseForm(const std::string& body)
{
    std::map<std::string, std::string> form;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos)
            form[percentDecode(pair.substr(0, eq))] = percentDecode(pair.substr(eq + 1));
        start = end + 1;
    }
    return form;
}

inline tillora::testing::HttpResponse LoopbackOperationsCenter::handle(const tillora::testing::HttpRequest& request)
{
    tillora::testing::HttpResponse response;
    response.headers["Content-Type"] = "application/vnd.deere.axiom.v3+json";
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(int(delayMs)));
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& [prefix, status] : m_failures) {
        if (request.target.rfind(prefix, 0) == 0) {
            response.status = status;
            response.reason = "Refused";
            response.body = R"({"message":"refused"})";
            return response;
        }
    }
    const std::string signIn = kSignInPath;
    if (request.target.rfind(signIn + "/authorize", 0) == 0) {
        // The browser's view: redirect at once to the redirect address with the code and state.
        const std::string query = request.target.substr(request.target.find('?') + 1);
        const auto form = parseForm(query);
        const auto redirect = form.count("redirect_uri") ? form.at("redirect_uri") : std::string();
        const auto state = form.count("state") ? form.at("state") : std::string();
        std::string encodedCode;
        for (unsigned char c : code) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                encodedCode += char(c);
            } else {
                char buffer[4];
                std::snprintf(buffer, sizeof buffer, "%%%02X", c);
                encodedCode += buffer;
            }
        }
        response.status = 302;
        response.reason = "Found";
        response.headers["Location"] = redirect + "?code=" + encodedCode + "&state=" + state;
        return response;
    }
    if (request.target == signIn + "/token") {
        const auto form = parseForm(request.body);
        auto field = [&](const char* n) { return form.count(n) ? form.at(n) : std::string(); };
        const bool client = field("client_id") == clientId && field("client_secret") == clientSecret;
        const bool byCode = field("grant_type") == "authorization_code" && field("code") == code;
        const bool byRefresh = field("grant_type") == "refresh_token" && field("refresh_token").rfind("rt-", 0) == 0;
        if (!client || !(byCode || byRefresh)) {
            response.status = 400;
            response.reason = "Bad Request";
            response.body = R"({"error":"invalid_grant"})";
            return response;
        }
        const int n = ++issued;
        response.headers["Content-Type"] = "application/json";
        response.body = R"({"access_token":"at-)" + std::to_string(n) + R"(","refresh_token":"rt-)" +
                        std::to_string(n) + R"(","expires_in":43200,"token_type":"Bearer"})";
        return response;
    }
    if (request.method == "PUT") {
        response.status = 204;
        response.reason = "No Content";
        return response;
    }
    if (request.method == "POST") {
        response.status = 201;
        response.reason = "Created";
        const std::string path = request.target.substr(0, request.target.find('?'));
        if (!omitLocation)
            response.headers[locationHeaderName] =
                locationOverride.empty() ? baseUrl() + path + "/created-" + std::to_string(++m_created) : locationOverride;
        return response;
    }
    const auto found = m_routes.find(request.target);
    if (found == m_routes.end()) {
        response.status = 404;
        response.reason = "Not Found";
        response.body = R"({"message":"not found"})";
        return response;
    }
    response.status = found->second.first;
    response.body = found->second.second;
    return response;
}

} // namespace myjohndeere::testing
