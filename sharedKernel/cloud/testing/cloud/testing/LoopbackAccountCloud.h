#pragma once

#include "testing/LoopbackHttpServer.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cloud::testing {

// A small account cloud on 127.0.0.1 for tests: the token endpoint (password and refresh
// grants), the current user, organizations, the latest release, the analytics proxy and the
// online check. Every request is recorded by the underlying server.
class LoopbackAccountCloud {
public:
    struct Account {
        std::string email;
        std::string password;
        std::string userJson;  // the v4 current-user record
        int numericId = 7;
    };

    LoopbackAccountCloud() : m_server([this](const tillora::testing::HttpRequest& r) { return handle(r); }) {}

    std::string baseUrl() const { return m_server.baseUrl(); }
    std::vector<tillora::testing::HttpRequest> requests() const { return m_server.requests(); }
    std::vector<tillora::testing::HttpRequest> requestsTo(const std::string& pathPrefix) const
    {
        std::vector<tillora::testing::HttpRequest> out;
        for (auto& r : m_server.requests())
            if (r.target.rfind(pathPrefix, 0) == 0)
                out.push_back(r);
        return out;
    }

    void addAccount(Account account)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_accounts.push_back(std::move(account));
    }
    // Seconds until an issued access token expires.
    std::atomic<int> expiresIn{3600};
    // Delay before the token endpoint answers.
    std::atomic<int> tokenDelayMs{0};
    // When not 0, every request of a path starting with the key is answered with this status.
    void failPath(const std::string& prefix, int status, std::string body = {})
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_failures[prefix] = {status, std::move(body)};
    }
    void clearFailures()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_failures.clear();
    }
    std::string organizationsJson = R"({"next":null,"results":[]})";
    std::string latestReleaseJson = R"({"version":"0.0.1"})";

    // An access token in JWT form: header, claims with "sub", signature.
    static std::string accessToken(const std::string& subject, int serial)
    {
        return "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9." + base64Url("{\"sub\":\"" + subject + "\",\"n\":" +
                                                                     std::to_string(serial) + "}") +
               ".sig";
    }
    static std::string base64Url(const std::string& in);
    // Decodes an application/x-www-form-urlencoded body ("+" is a space, %XX a byte).
    static std::map<std::string, std::string> parseForm(const std::string& body);

private:
    tillora::testing::HttpResponse handle(const tillora::testing::HttpRequest& request);
    tillora::testing::HttpResponse token(const tillora::testing::HttpRequest& request);

    tillora::testing::LoopbackHttpServer m_server;
    std::mutex m_mutex;
    std::vector<Account> m_accounts;
    std::map<std::string, std::pair<int, std::string>> m_failures;
    std::map<std::string, std::string> m_refreshTokens;  // refresh token -> e-mail
    std::map<std::string, std::string> m_accessTokens;   // access token -> e-mail
    int m_serial = 0;
};

inline std::string LoopbackAccountCloud::base64Url(const std::string& in)
{
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned value = 0;
    int bits = -6;
    for (unsigned char c : in) {
        value = (value << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out.push_back(table[(value >> bits) & 0x3F]);
            bits -= 6;
        }
    }
    if (bits > -6)
        out.push_back(table[((value << 8) >> (bits + 8)) & 0x3F]);
    return out;
}

inline std::map<std::string, std::string> LoopbackAccountCloud::parseForm(const std::string& body)
{
    std::map<std::string, std::string> out;
    auto decode = [](const std::string& s) {
        std::string r;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+')
                r.push_back(' ');
            else if (s[i] == '%' && i + 2 < s.size()) {
                r.push_back(char(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else
                r.push_back(s[i]);
        }
        return r;
    };
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string item = body.substr(start, end - start);
        const size_t eq = item.find('=');
        if (!item.empty())
            out[decode(item.substr(0, eq))] = eq == std::string::npos ? "" : decode(item.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

inline tillora::testing::HttpResponse LoopbackAccountCloud::handle(const tillora::testing::HttpRequest& request)
{
    tillora::testing::HttpResponse response;
    response.headers["Content-Type"] = "application/json";
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const auto& [prefix, failure] : m_failures)
            if (request.target.rfind(prefix, 0) == 0) {
                response.status = failure.first;
                response.reason = "Failure";
                response.body = failure.second;
                return response;
            }
    }
    const std::string& path = request.target;
    if (path == "/oauth2/token/")
        return token(request);
    const std::string authorization = request.headers.count("authorization") ? request.headers.at("authorization") : "";
    const Account* account = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto issued = m_accessTokens.find(authorization.size() > 7 ? authorization.substr(7) : std::string());
        if (authorization.rfind("Bearer ", 0) == 0 && issued != m_accessTokens.end())
            for (const auto& a : m_accounts)
                if (a.email == issued->second)
                    account = &a;
    }
    if (path == "/" || path.empty()) {
        response.status = 200;
        response.headers["Content-Type"] = "text/html";
        response.body = "<html></html>";
        return response;
    }
    if (path == "/events_proxy/api/v3/mp-bulk/") {
        response.body = "1";
        return response;
    }
    if (!account) {
        response.status = 401;
        response.reason = "Unauthorized";
        response.body = R"({"detail":"Authentication credentials were not provided."})";
        return response;
    }
    if (path == "/rest/accounts/v4/users/current/")
        response.body = account->userJson;
    else if (path == "/accounts/api/v3/users/current/")
    {
        const std::string& user = account->userJson;
        const size_t key = user.find("\"uuid\":\"");
        const std::string uuid = key == std::string::npos ? "" : user.substr(key + 8, user.find('"', key + 8) - key - 8);
        response.body = "{\"id\":" + std::to_string(account->numericId) + ",\"uuid\":\"" + uuid + "\"}";
    }
    else if (path.rfind("/accounts/api/v3/organizations/", 0) == 0)
        response.body = organizationsJson;
    else if (path.rfind("/rest/releases/v4/product_release/", 0) == 0)
        response.body = latestReleaseJson;
    else {
        response.status = 404;
        response.reason = "Not Found";
        response.body = R"({"detail":"Not found."})";
    }
    return response;
}

inline tillora::testing::HttpResponse LoopbackAccountCloud::token(const tillora::testing::HttpRequest& request)
{
    if (tokenDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(tokenDelayMs.load()));
    tillora::testing::HttpResponse response;
    response.headers["Content-Type"] = "application/json";
    const auto form = parseForm(request.body);
    auto field = [&](const char* name) { return form.count(name) ? form.at(name) : std::string(); };
    std::lock_guard<std::mutex> guard(m_mutex);
    std::string email;
    if (field("grant_type") == "password") {
        for (const auto& a : m_accounts)
            if (a.email == field("username") && a.password == field("password"))
                email = a.email;
    } else if (field("grant_type") == "refresh_token") {
        auto it = m_refreshTokens.find(field("refresh_token"));
        if (it != m_refreshTokens.end()) {
            email = it->second;
            m_refreshTokens.erase(it);  // refresh tokens rotate
        }
    }
    if (email.empty()) {
        response.status = 400;
        response.reason = "Bad Request";
        response.body = R"({"error":"invalid_grant"})";
        return response;
    }
    const int serial = ++m_serial;
    const std::string refresh = "r-" + std::to_string(serial);
    m_refreshTokens[refresh] = email;
    m_accessTokens[accessToken(email, serial)] = email;
    response.body = "{\"access_token\":\"" + accessToken(email, serial) + "\",\"refresh_token\":\"" + refresh +
                    "\",\"expires_in\":" + std::to_string(expiresIn.load()) + ",\"token_type\":\"Bearer\"}";
    return response;
}

} // namespace cloud::testing
