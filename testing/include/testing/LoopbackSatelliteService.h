#pragma once

#include "testing/LoopbackHttpServer.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tillora::testing {

// A satellite-data service on 127.0.0.1 for tests: answers search, previews, estimates, orders,
// order lists, link requests, files, "downloaded" marks, settings and balances with what the test
// put into its tables (method and path, without the query, to status and body). Files are served
// from the file table by path. Every request is recorded.
class LoopbackSatelliteService {
public:
    LoopbackSatelliteService() : m_server([this](const HttpRequest& r) { return handle(r); }) {}

    std::string baseUrl() const { return m_server.baseUrl(); }
    std::vector<HttpRequest> requests() const { return m_server.requests(); }
    std::vector<HttpRequest> requestsTo(const std::string& method, const std::string& pathPrefix) const
    {
        return m_server.requests(method, pathPrefix);
    }

    // The reply to METHOD path; a path with a query ("/a/?b=c") answers only that exact query and
    // is preferred over the same path without one. A later call replaces it.
    void reply(const std::string& method, const std::string& path, int status, std::string body)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_routes[method + " " + path] = {status, std::move(body)};
    }
    // The reply to METHOD path for requests whose body holds `needle` (the search of one provider,
    // say); preferred over the plain reply. A later call with the same needle replaces it.
    void replyWhenBodyHas(const std::string& method, const std::string& path, const std::string& needle, int status,
                          std::string body)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bodyRoutes[method + " " + path][needle] = {status, std::move(body)};
    }
    // From the first request to triggerMethod triggerPath whose body holds `needle` on, METHOD path
    // answers with this reply (an order listed as soon as it was placed, say).
    void replyOnceSeen(const std::string& triggerMethod, const std::string& triggerPath, const std::string& needle,
                       const std::string& method, const std::string& path, int status, std::string body)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_triggers.push_back({triggerMethod + " " + triggerPath, needle, method + " " + path, {status, std::move(body)}});
    }
    // A file served at `path` (GET), with its bytes.
    void serveFile(const std::string& path, std::string bytes)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_files[path] = std::move(bytes);
    }
    std::string fileUrl(const std::string& path) const { return baseUrl() + path; }
    // Delay before every answer to a path starting with the prefix.
    void delay(const std::string& pathPrefix, int milliseconds)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_delays[pathPrefix] = milliseconds;
    }

    static std::string pathOf(const std::string& target)
    {
        const size_t query = target.find('?');
        return query == std::string::npos ? target : target.substr(0, query);
    }
    static std::string queryOf(const std::string& target)
    {
        const size_t query = target.find('?');
        return query == std::string::npos ? std::string() : target.substr(query + 1);
    }

private:
    std::map<std::string, std::pair<int, std::string>>::iterator findRoute(const std::string& method,
                                                                           const std::string& target,
                                                                           const std::string& path)
    {
        auto exact = m_routes.find(method + " " + target);
        return exact != m_routes.end() ? exact : m_routes.find(method + " " + path);
    }

    const std::pair<int, std::string>* bodyRoute(const HttpRequest& request, const std::string& path) const
    {
        const auto routes = m_bodyRoutes.find(request.method + " " + path);
        if (routes == m_bodyRoutes.end())
            return nullptr;
        for (const auto& [needle, reply] : routes->second)
            if (request.body.find(needle) != std::string::npos)
                return &reply;
        return nullptr;
    }

    HttpResponse handle(const HttpRequest& request)
    {
        const std::string path = pathOf(request.target);
        int wait = 0;
        HttpResponse response;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            for (auto trigger = m_triggers.begin(); trigger != m_triggers.end();) {
                if (trigger->request == request.method + " " + path && request.body.find(trigger->needle) != std::string::npos) {
                    m_routes[trigger->route] = trigger->reply;
                    trigger = m_triggers.erase(trigger);
                } else {
                    ++trigger;
                }
            }
            for (const auto& [prefix, ms] : m_delays)
                if (path.rfind(prefix, 0) == 0)
                    wait = ms;
            if (auto file = m_files.find(path); file != m_files.end() && request.method == "GET") {
                response.headers["Content-Type"] = "image/tiff";
                response.body = file->second;
            } else if (const auto* byBody = bodyRoute(request, path)) {
                response.status = byBody->first;
                response.reason = response.status < 400 ? "OK" : "Failure";
                response.headers["Content-Type"] = "application/json";
                response.body = byBody->second;
            } else if (auto route = findRoute(request.method, request.target, path); route != m_routes.end()) {
                response.status = route->second.first;
                response.reason = response.status < 400 ? "OK" : "Failure";
                response.headers["Content-Type"] = "application/json";
                response.body = route->second.second;
            } else {
                response.status = 404;
                response.reason = "Not Found";
                response.body = "{}";
            }
        }
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        return response;
    }

    std::mutex m_mutex;
    std::map<std::string, std::pair<int, std::string>> m_routes;
    std::map<std::string, std::map<std::string, std::pair<int, std::string>>> m_bodyRoutes;
    struct Trigger {
        std::string request;
        std::string needle;
        std::string route;
        std::pair<int, std::string> reply;
    };
    std::vector<Trigger> m_triggers;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_delays;
    // Last: stopped before the tables go.
    LoopbackHttpServer m_server;
};

} // namespace tillora::testing
