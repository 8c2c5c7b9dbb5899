/*
 * Sends requests through a channel to a loopback server and checks both what arrives there and how
 * each request ends. A helper in the fixture builds a GET request whose callback records into an
 * Outcome; a test adjusts it, sends it and runs the event loop until the call count is reached.
 * The server picks its answer by path, with fixed statuses, a slow reply or an echo of the path. A
 * fake token provider answers at once or holds its callbacks back, which lets tests cancel a
 * request or drop its context before the token arrives.
 */
#include "cloud/testing/CloudTestSupport.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "testing/Command.h"

#include <QFile>
#include <QJsonArray>
#include <QTimer>

#include <gtest/gtest.h>

using cloud::GenericStatus;
using cloud::entities::CloudChannel;
using cloud::entities::CloudRequest;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;

// The channel's running requests as its tests read them.
struct CloudChannelProbe {
    // Running requests are kept under their id, so a missing id means that the channel has let go
    // of the request.
    static bool isRunning(const cloud::entities::CloudChannel& c, const QUuid& id) { return c.m_running.contains(id); }
    static int runningCount(const cloud::entities::CloudChannel& c) { return int(c.m_running.size()); }
};

namespace {

// Answers with a status per path: "/status/404" gives 404 with an error document.
HttpResponse answer(const HttpRequest& request)
{
    HttpResponse response;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (request.target.rfind("/status/", 0) == 0) {
        // The prefix "/status/" is 8 characters long, so "/status/404" leaves "404". The rest of
        // the path has to be a number, as std::stoi throws otherwise.
        response.status = std::stoi(request.target.substr(8));
        response.reason = "Status";
        // Status 500 comes without a body because the failure log test needs an empty one; the
        // other statuses carry a document that must reach the callback.
        response.body = response.status == 500 ? "" : R"({"error":"denied"})";
        return response;
    }
    if (request.target == "/slow") {
        // Far longer than the 100 ms timers and the 200 ms transfer timeout used below, so those
        // strike while the reply is still outstanding.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    // Echoing the path lets a test tell which request a body belongs to: "/fine" gives "ok:/fine".
    response.body = "ok:" + request.target;
    return response;
}

// Stands in for the sign-in service. With deferred unset the callback runs inside
// requestAccessToken itself; with it set the callback waits until release().
class FakeProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    GenericStatus status = GenericStatus::SUCCESS;
    QString token = "tok-1";
    bool deferred = false;
    // QPointer becomes null when its object is deleted, which is how release() recognizes a caller
    // that has gone.
    std::vector<std::pair<QPointer<QObject>, TokenCallback>> waiting;
    void requestAccessToken(QObject* context, TokenCallback callback) override
    {
        if (deferred) {
            waiting.emplace_back(context, std::move(callback));
            return;
        }
        // A token is passed on only with SUCCESS; with another status it is empty.
        callback(status, status == GenericStatus::SUCCESS ? token : QString());
    }
    // Runs the held callbacks in the order they were asked for and skips those whose context has
    // been deleted. The deferred flag stays as it is, so later requests are held as well.
    void release()
    {
        for (auto& [context, callback] : waiting)
            if (context)
                callback(status, token);
        waiting.clear();
    }
};

// Counts the calls as well as keeping the last result, so that a callback that runs twice or not
// at all is noticed.
struct Outcome {
    int calls = 0;
    GenericStatus status = GenericStatus::OTHER_ERROR;
    QByteArray body;
};

} // namespace

class CloudClientTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        startServer(answer);
    }
    // The callback holds a reference to the outcome, so the outcome has to outlive the request.
    // The request is returned unsent, which lets a test change its URL, method, body or timeout
    // first. A null context ties the callback to no object.
    std::shared_ptr<CloudRequest> request(Outcome& outcome, const std::string& path, QObject* context = nullptr)
    {
        auto request = std::make_shared<CloudRequest>(
            [&outcome](const CloudRequest&, GenericStatus status, QByteArray body) {
                ++outcome.calls;
                outcome.status = status;
                outcome.body = body;
            },
            context);
        request->method = CloudRequest::Method::GET;
        request->url = QUrl(QString::fromStdString(server->baseUrl() + path));
        return request;
    }
};

TEST_F(CloudClientTest, RequestIdsAreFreshAndWithoutBraces)
{
    CloudRequest a({}, nullptr), b({}, nullptr);
    ASSERT_EQ(a.rawHeaders.first().first, "X-REQUEST-ID");
    // A UUID without braces has 32 hex digits and 4 hyphens, 36 characters; with braces it would
    // be 38.
    EXPECT_EQ(a.rawHeaders.first().second.size(), 36);
    EXPECT_NE(a.rawHeaders.first().second, b.rawHeaders.first().second);
    EXPECT_EQ(a.rawHeaders.first().second, a.id.toString(QUuid::WithoutBraces));
}

TEST_F(CloudClientTest, StatusMappingKeepsServerBodyAndCode)
{
    CloudChannel channel(nullptr, false, false);
    // 401 and 403 have statuses of their own, while 404 falls under the general NETWORK_ERROR. The
    // exact code stays readable from the reply handle.
    const struct {
        std::string path;
        GenericStatus status;
        int code;
    } cases[] = {
        {"/fine", GenericStatus::SUCCESS, 200},
        {"/status/404", GenericStatus::NETWORK_ERROR, 404},
        {"/status/401", GenericStatus::AUTHENTICATION_ERROR, 401},
        {"/status/403", GenericStatus::AUTHORIZATION_ERROR, 403},
    };
    for (const auto& c : cases) {
        Outcome outcome;
        auto r = request(outcome, c.path);
        channel.sendRequest(r);
        ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; })) << c.path;
        EXPECT_EQ(outcome.status, c.status) << c.path;
        EXPECT_EQ(r->replyHandle->statusCode(), c.code) << c.path;
        // The server's body is passed on for failures too, so a caller can read the error
        // document.
        EXPECT_EQ(outcome.body, c.code == 200 ? QByteArray(("ok:" + c.path).c_str()) : QByteArray(R"({"error":"denied"})"));
    }
}

TEST_F(CloudClientTest, FailureLogNamesEmptyBodyAndMissingStatus)
{
    CloudChannel channel(nullptr, false, false);
    cloudtest::LogCapture log;
    Outcome outcome;
    // The server did answer here, so the log has a status code, and the missing body is written as
    // "Empty".
    channel.sendRequest(request(outcome, "/status/500"));
    ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; }));
    EXPECT_TRUE(log.contains("; HTTP status code: 500; Response Body: Empty)")) << log.text();

    Outcome unreachable;
    auto r = request(unreachable, "/x");
    // Replaces the URL with a port where nothing is expected to listen. No HTTP reply means no
    // status, logged as "N/A", and the value of the query parameter must not appear in the log.
    r->url = QUrl("http://127.0.0.1:1/x?api_key=s3cr3t");
    channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return unreachable.calls == 1; }));
    EXPECT_EQ(unreachable.status, GenericStatus::NETWORK_ERROR);
    EXPECT_TRUE(log.contains("; HTTP status code: N/A; Response Body: Empty)")) << log.text();
    EXPECT_FALSE(log.contains("s3cr3t")) << log.text();
}

TEST_F(CloudClientTest, EmptyHostFailsAsNetworkError)
{
    CloudChannel channel(nullptr, false, false);
    Outcome outcome;
    auto r = request(outcome, "/");
    // A path without scheme or host is what a URL looks like when no host is configured. It must
    // still end in the callback, so that the caller is not left waiting.
    r->url = QUrl("/oauth2/token/");
    channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; }));
    EXPECT_EQ(outcome.status, GenericStatus::NETWORK_ERROR);
}

TEST_F(CloudClientTest, WireFormOfBodies)
{
    CloudChannel channel(nullptr, false, false);
    Outcome o1, o2, o3, o4, o5;
    QUrlQuery form;
    form.addQueryItem("a", "1");
    auto get = request(o1, "/get");
    // A body set on a GET must not be sent: the server should see neither content nor a content
    // type.
    get->body = form;
    auto post = request(o2, "/post");
    post->method = CloudRequest::Method::POST;
    post->body = form;
    auto json = request(o3, "/json");
    json->method = CloudRequest::Method::POST;
    json->body = QJsonObject{{"k", 1}};
    // For a JSON object the caller's own content type is kept.
    json->headers.append({QNetworkRequest::ContentTypeHeader, QStringLiteral("application/vnd.x+json")});
    auto array = request(o4, "/array");
    array->method = CloudRequest::Method::PUT;
    array->body = QJsonArray{1, 2};
    // For a JSON array the caller's content type is overridden: "text/plain" is set here, but
    // "application/json" is expected on the wire.
    array->headers.append({QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain")});
    auto del = request(o5, "/del");
    del->method = CloudRequest::Method::DELETE;
    for (auto& r : {get, post, json, array, del})
        channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return o1.calls + o2.calls + o3.calls + o4.calls + o5.calls == 5; }));
    // The five requests run side by side and may arrive in any order, so they are looked up by
    // path and not by position.
    std::map<std::string, HttpRequest> seen;
    for (const auto& r : server->requests())
        seen[r.target] = r;
    EXPECT_EQ(seen["/get"].method, "GET");
    EXPECT_EQ(seen["/get"].body, "");
    EXPECT_EQ(seen["/get"].headers.count("content-type"), 0u);
    EXPECT_EQ(seen["/post"].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(seen["/post"].body, "a=1");
    EXPECT_EQ(seen["/json"].headers["content-type"], "application/vnd.x+json");
    EXPECT_EQ(seen["/json"].body, R"({"k":1})");
    EXPECT_EQ(seen["/array"].method, "PUT");
    EXPECT_EQ(seen["/array"].headers["content-type"], "application/json");
    EXPECT_EQ(seen["/del"].method, "DELETE");
    // Ties the header the server received to the id of the request object, in the form without
    // braces.
    EXPECT_EQ(seen["/get"].headers["x-request-id"], get->id.toString(QUuid::WithoutBraces).toStdString());
}

TEST_F(CloudClientTest, MultipartBodyParsesWithPythonEmail)
{
    const auto file = tempDir / "tile.bin";
    {
        QFile out(QString::fromStdString(file.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Nine bytes, two of them control characters, to show that file content passes unchanged.
        // There is no zero byte, which would end the string early in this overload of write().
        out.write("\x01\x02payload");
    }
    CloudChannel channel(nullptr, false, false);
    Outcome outcome;
    auto r = request(outcome, "/upload");
    r->method = CloudRequest::Method::POST;
    cloud::entities::MultiPartBody body;
    body.addTextPart("key", "a/b");
    body.addTextPart("policy", "p==");
    body.addFilePart(QString::fromStdString(file.string()));
    // The request gets a copy, yet the local body is asked for the boundary below, so both have to
    // refer to the same multipart data.
    r->body = body;
    channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; }));
    ASSERT_EQ(outcome.status, GenericStatus::SUCCESS);
    const HttpRequest seen = server->requests().back();
    const std::string type = seen.headers.at("content-type");
    EXPECT_EQ(type, "multipart/form-data; boundary=" + body.multiPart()->boundary().toStdString());
    // Skipping only here means that the status and the boundary are still checked on machines
    // without Python.
    if (!tillora::testing::hasCommand("python3"))
        GTEST_SKIP() << "python3 not available";
    const auto captured = tempDir / "body.eml";
    {
        QFile out(QString::fromStdString(captured.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The captured body alone is not a complete message. With the content type, which names
        // the boundary, and a blank line before it, Python's email parser can split it into its
        // parts.
        out.write(QByteArray::fromStdString("Content-Type: " + type + "\r\n\r\n" + seen.body));
    }
    // The script stands in single quotes for the shell, so its own strings use double quotes. For
    // each part it prints the name, the file name, the type and the decoded content.
    const std::string parsed = tillora::testing::runCommand(
        "python3 -c 'import email,sys\nm=email.message_from_binary_file(open(sys.argv[1],\"rb\"))\n"
        "for p in m.get_payload(): print(p.get_param(\"name\",header=\"content-disposition\"),"
        "p.get_filename(),p.get_content_type(),p.get_payload(decode=True))' " + captured.string());
    // Text parts have no file name, hence None, and the file part carries its whole path. Python
    // also reports text/plain for a part that states no type of its own.
    EXPECT_EQ(parsed, "key None text/plain b'a/b'\npolicy None text/plain b'p=='\nfile " + file.string() +
                          " text/plain b'\\x01\\x02payload'\n");
}

TEST_F(CloudClientTest, OrderAndLoggingPerChannel)
{
    Outcome a, b, c;
    {
        CloudChannel logging(nullptr, false, true);
        cloudtest::LogCapture log;
        auto r1 = request(a, "/1"), r2 = request(b, "/2"), r3 = request(c, "/3");
        // send and sendRequest are one operation: the three leave in the order given.
        logging.send(r1);
        logging.sendRequest(r2);
        logging.send(r3);
        ASSERT_TRUE(cloudtest::waitFor([&] { return a.calls + b.calls + c.calls == 3; }));
        const std::string text = log.text();
        // The log writes the id with braces, unlike the request header. The three positions are
        // compared to show the order in which the requests were sent, since their replies may come
        // in another order.
        const auto p1 = text.find("sending request to: " + server->baseUrl() + "/1; request id: " + r1->id.toString().toStdString());
        const auto p2 = text.find("/2; request id: " + r2->id.toString().toStdString());
        const auto p3 = text.find("/3; request id: " + r3->id.toString().toStdString());
        ASSERT_NE(p1, std::string::npos) << text;
        EXPECT_LT(p1, p2);
        EXPECT_LT(p2, p3);
        // After the callbacks have run, the channel must not hold on to any of the requests.
        EXPECT_EQ(CloudChannelProbe::runningCount(logging), 0);
    }
    CloudChannel quiet(nullptr, false, false);
    cloudtest::LogCapture log;
    Outcome d;
    // With no pointer left in the test, the channel itself has to keep the request alive until the
    // callback has run.
    quiet.sendRequest(request(d, "/4"));  // the creator's pointer is dropped at once
    ASSERT_TRUE(cloudtest::waitFor([&] { return d.calls == 1; }));
    EXPECT_FALSE(log.contains("sending request to: "));
}

TEST_F(CloudClientTest, TokenChannelAddsBearerOrEndsUnsent)
{
    FakeProvider provider;
    CloudChannel channel(&provider, true, false);
    Outcome ok;
    channel.sendRequest(request(ok, "/me"));
    ASSERT_TRUE(cloudtest::waitFor([&] { return ok.calls == 1; }));
    EXPECT_EQ(server->requests().back().headers["authorization"], "Bearer tok-1");

    // When the provider refuses, its status goes to the callback unchanged with an empty body. The
    // server's count stays at 1, which is the earlier "/me" request.
    provider.status = GenericStatus::AUTHENTICATION_ERROR;
    Outcome refused;
    auto r = request(refused, "/never");
    channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return refused.calls == 1; }));
    EXPECT_EQ(refused.status, GenericStatus::AUTHENTICATION_ERROR);
    EXPECT_TRUE(refused.body.isEmpty());
    EXPECT_EQ(server->requests().size(), 1u);
    EXPECT_FALSE(CloudChannelProbe::isRunning(channel, r->id));
}

TEST_F(CloudClientTest, CancelSettleAndContextLoss)
{
    CloudChannel channel(nullptr, false, false);
    Outcome cancelled;
    auto r = request(cancelled, "/slow");
    // The signal is counted apart from the callback, because the two differ once the context is
    // gone, as the last part of this test shows.
    int finishedSignals = 0;
    QObject::connect(r.get(), &CloudRequest::finished, [&] { ++finishedSignals; });
    channel.sendRequest(r);
    // The delay lets the request get under way first. Cancelling twice in a row must still give
    // one callback and one signal.
    QTimer::singleShot(100, [&] { r->replyHandle->cancel(); r->replyHandle->cancel(); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return cancelled.calls == 1; }));
    EXPECT_EQ(cancelled.status, GenericStatus::CANCELED);
    // Cancelling a finished request must change nothing; handling the pending events brings out a
    // second callback if one had been queued.
    r->replyHandle->cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(finishedSignals, 1);

    Outcome settled;
    auto s = request(settled, "/slow");
    channel.sendRequest(s);
    // Settling a running request ends it with CANCELED, just as cancel() does, and the handle then
    // reports itself settled.
    QTimer::singleShot(100, [&] { s->replyHandle->settle(); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return settled.calls == 1; }));
    EXPECT_EQ(settled.status, GenericStatus::CANCELED);
    EXPECT_TRUE(s->replyHandle->isSettled());

    // The context dies while the reply runs: the request ends cancelled, its callback never runs.
    auto* context = new QObject;
    Outcome orphan;
    auto o = request(orphan, "/slow", context);
    int orphanFinished = 0;
    // The callback will not run, so the signal is the only sign the test can wait for.
    QObject::connect(o.get(), &CloudRequest::finished, [&] { ++orphanFinished; });
    channel.sendRequest(o);
    QTimer::singleShot(100, [&] { delete context; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return orphanFinished == 1; }));
    EXPECT_EQ(orphan.calls, 0);
    EXPECT_EQ(CloudChannelProbe::runningCount(channel), 0);
}

TEST_F(CloudClientTest, ContextLostWhileWaitingForTokenEndsUnsent)
{
    FakeProvider provider;
    // Holds the token back, so that the context can be deleted while the request is still waiting
    // for it.
    provider.deferred = true;
    CloudChannel channel(&provider, true, false);
    auto* context = new QObject;
    Outcome outcome;
    auto r = request(outcome, "/late", context);
    int finished = 0;
    QObject::connect(r.get(), &CloudRequest::finished, [&] { ++finished; });
    channel.sendRequest(r);
    delete context;
    // The token arrives only after the context is gone. The request still has to finish, but
    // without a callback and without reaching the server.
    provider.release();
    ASSERT_TRUE(cloudtest::waitFor([&] { return finished == 1; }));
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(server->requests().empty());

    Outcome cancelled;
    auto c = request(cancelled, "/late2");
    provider.deferred = true;
    channel.sendRequest(c);
    // The reply handle exists before anything is sent, so a request can be cancelled while it
    // waits for its token. The token that follows must not send it after all, yet the callback
    // does run, with CANCELED.
    c->replyHandle->cancel();
    provider.release();
    ASSERT_TRUE(cloudtest::waitFor([&] { return cancelled.calls == 1; }));
    EXPECT_EQ(cancelled.status, GenericStatus::CANCELED);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(CloudClientTest, TransferTimeoutEndsCanceled)
{
    CloudChannel channel(nullptr, false, false);
    Outcome outcome;
    auto r = request(outcome, "/slow");
    // In milliseconds, against a reply that takes 1500. Qt aborts a transfer that times out, so
    // the result is CANCELED and not NETWORK_ERROR.
    r->transferTimeout = 200;
    channel.sendRequest(r);
    ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; }));
    EXPECT_EQ(outcome.status, GenericStatus::CANCELED);
}

TEST_F(CloudClientTest, SendFromAnotherThreadRunsOnChannelThread)
{
    CloudChannel channel(nullptr, false, false);
    Outcome outcome;
    auto r = request(outcome, "/threaded");
    QThread* callbackThread = nullptr;
    // Replaces the callback set by the helper with one that also records the thread it runs on.
    r->callback = [&](const CloudRequest&, GenericStatus status, QByteArray) {
        outcome.status = status;
        callbackThread = QThread::currentThread();
        ++outcome.calls;
    };
    std::thread worker([&] { channel.sendRequest(r); });
    // Joining blocks this thread's event loop, so sendRequest has to return without waiting for
    // the channel's thread. The request then runs once the loop turns again, after the worker has
    // ended.
    worker.join();
    ASSERT_TRUE(cloudtest::waitFor([&] { return outcome.calls == 1; }));
    EXPECT_EQ(outcome.status, GenericStatus::SUCCESS);
    EXPECT_EQ(callbackThread, channel.thread());
}

TEST_F(CloudClientTest, BearerTokenNeverFollowsARedirectToAnotherOrigin)
{
    // Any request that arrives here would have left the first origin; its body would show up as a
    // successful result.
    tillora::testing::LoopbackHttpServer other([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.body = "stolen";
        return r;
    });
    // The handler needs the server's own address, which is known only after construction. It is
    // captured by reference and filled in before the first request is sent.
    std::string self;
    tillora::testing::LoopbackHttpServer redirecting([&](const tillora::testing::HttpRequest& r) {
        tillora::testing::HttpResponse response;
        if (r.target == "/landed") {
            response.body = "landed";
            return response;
        }
        response.status = 302;
        response.reason = "Found";
        // "/away" points to the other server, and any other path to "/landed" on the same one,
        // which answers directly and so ends the chain.
        response.headers["Location"] = r.target == "/away" ? other.baseUrl() + "/x" : self + "/landed";
        return response;
    });
    self = redirecting.baseUrl();
    FakeProvider provider;
    CloudChannel channel(&provider, true, false);
    Outcome away, home;
    auto a = request(away, "/");
    // The helper builds its URL for the fixture's server, so the request has to be pointed at the
    // redirecting one.
    a->url = QUrl(QString::fromStdString(redirecting.baseUrl() + "/away"));
    channel.sendRequest(a);
    ASSERT_TRUE(cloudtest::waitFor([&] { return away.calls == 1; }));
    // The refused redirect is reported as a failure, and the other server must not have been
    // contacted at all, with or without the token.
    EXPECT_EQ(away.status, GenericStatus::NETWORK_ERROR);
    EXPECT_TRUE(other.requests().empty());

    // On its own origin a redirect is followed with the token.
    auto h = request(home, "/start");
    h->url = QUrl(QString::fromStdString(self + "/start"));
    channel.sendRequest(h);
    ASSERT_TRUE(cloudtest::waitFor([&] { return home.calls == 1; }));
    EXPECT_EQ(home.status, GenericStatus::SUCCESS);
    EXPECT_EQ(home.body, "landed");
    // The last request seen is "/landed", so this checks that the token was sent again after the
    // redirect and not only with "/start".
    EXPECT_EQ(redirecting.requests().back().headers.at("authorization"), "Bearer tok-1");
}
