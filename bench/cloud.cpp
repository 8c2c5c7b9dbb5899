// Cloud client, token refresh, S3 download and analytics costs beside the tools a user would
// otherwise use. The machine is shared: figures are rough.
//   cloud_bench --benchmark_min_time=0.5
// Channel: 1,000 small GETs through a token CloudChannel (/1, token at once; /0 without token) against a loopback
//   server; the peer sends the same GETs with a bare QNetworkAccessManager.
// Refresh: 100 callers ask an AuthenticationService with an expired token; the peer is one
//   refresh round trip of the same service.
// S3: a 256 MiB object from a python http.server on 127.0.0.1 (path style), through
//   AWSFileDownloader; the peer is curl fetching the same URL. Peak RSS growth is reported.
// Analytics: finishEvent to the service's queue; offline save+load of 30-event fragments beside
//   QJsonDocument writing and reading the same events.
#include "BenchQtApplication.h"
#include "BenchSettings.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/services/AuthenticationService.h"
#include "cloud/testing/LoopbackAccountCloud.h"
#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/services/MixpanelEventsStorage.h"
#include "mixpanel/MixpanelService.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "zovuvov/AWSFileDownloader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

// Each run starts with the analytics service as after construction.
struct MixpanelServiceProbe {
    static void reset() { MixpanelService::instance()->resetForTests(); }
};

namespace {

// Qt's event loop and network classes need an application object, so the benchmarks that use them
// call this before they create any.
QCoreApplication& app() { return tillora::bench::coreApplication("cloud_bench"); }

tillora::testing::TempDir& scratch()
{
    static tillora::testing::TempDir& dir = tillora::bench::settingsScratch();
    // The initialiser of a local static runs once, so the secrets path and the log level are set
    // on the first call, before any caller gets the directory.
    static const bool configured = [] {
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((dir / "secrets/key").string()));
        corv::utils::setLogLevel(1);
        return true;
    }();
    (void)configured;
    return dir;
}

// Replies and callbacks are delivered on the calling thread inside processEvents, so nothing
// counted by done can advance unless this loop runs. There is no time limit: the condition must be
// one that delivered events will make true.
void spinUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class InstantProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    // The callback runs before this method returns, so a channel with a token never waits for one
    // and the benchmark measures its own handling, not a sign-in.
    void requestAccessToken(QObject*, TokenCallback callback) override { callback(cloud::GenericStatus::SUCCESS, "t"); }
};

// Both GET benchmarks share this server, which starts on first use and gives the same short JSON
// body to any request, so they differ only on the client side.
tillora::testing::LoopbackHttpServer& smallServer()
{
    static tillora::testing::LoopbackHttpServer server([](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.body = R"({"ok":true})";
        return r;
    });
    return server;
}

constexpr int kGets = 1000;

void BM_ChannelSmallGets(benchmark::State& state)
{
    app();
    InstantProvider provider;
    // The channel receives a pointer to the provider. The provider is declared first and therefore
    // destroyed last.
    cloud::entities::CloudChannel channel(&provider, state.range(0) != 0, false);
    const QUrl url(QString::fromStdString(smallServer().baseUrl() + "/x"));
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < kGets; ++i) {
            // The callback counts a request whatever its status, so a failed one still lets the
            // wait below end. It holds done by reference, which is valid because spinUntil returns
            // only after all 1000 callbacks have run.
            auto request = std::make_shared<cloud::entities::CloudRequest>(
                [&](const cloud::entities::CloudRequest&, cloud::GenericStatus, QByteArray) { ++done; }, nullptr);
            request->url = url;
            channel.sendRequest(request);
        }
        spinUntil([&] { return done == kGets; });
    }
    // kIsRate divides by the elapsed time, which is wall time here: 1000 requests in an iteration
    // of 0.5 s are reported as 2000 per second.
    state.counters["round_trips_per_s"] = benchmark::Counter(double(kGets) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChannelSmallGets)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareQnamSmallGets(benchmark::State& state)
{
    app();
    QNetworkAccessManager manager;
    const QUrl url(QString::fromStdString(smallServer().baseUrl() + "/x"));
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < kGets; ++i) {
            QNetworkReply* reply = manager.get(QNetworkRequest(url));
            // The reply pointer is captured by value because the loop variable is gone by the time
            // the signal arrives, while done outlives the wait.
            QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
                reply->readAll();
                // The handler runs inside a signal of the reply itself, so deletion has to wait
                // for the event loop. Without it the manager would keep all replies until the
                // benchmark ends.
                reply->deleteLater();
                ++done;
            });
        }
        spinUntil([&] { return done == kGets; });
    }
    state.counters["round_trips_per_s"] = benchmark::Counter(double(kGets) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareQnamSmallGets)->Unit(benchmark::kMillisecond)->UseRealTime();

cloud::testing::LoopbackAccountCloud& accountCloud()
{
    // The object is created once and never deleted, so the server stays up for each later call of
    // the benchmark.
    static cloud::testing::LoopbackAccountCloud* cloud = [] {
        // This sets up the scratch settings before CommonSettings is written a few lines below.
        scratch();
        auto* c = new cloud::testing::LoopbackAccountCloud();
        c->addAccount({"ada@example.com", "pw", R"({"uuid":"U-1"})", 7});
        c->expiresIn = 100;  // every token is due for refresh at once
        common::helpers::CommonSettings::instance()->setValue("Deployment", "AccountHost",
                                                               QString::fromStdString(c->baseUrl()));
        return c;
    }();
    return *cloud;
}

// Returns when authenticationFinished arrives; the handler does not look at the outcome. The
// connection is made before logIn, so the signal is not missed even if it comes during that call.
void signIn(cloud::services::AuthenticationService& service)
{
    bool done = false;
    QObject::connect(&service, &cloud::services::AuthenticationService::authenticationFinished, [&] { done = true; });
    service.logIn("ada@example.com", "pw");
    spinUntil([&] { return done; });
}

void BM_RefreshWaiters(benchmark::State& state)
{
    app();
    // The account server must exist and its host must be in the settings before the service signs
    // in.
    accountCloud();
    cloud::services::AuthenticationService service;
    signIn(service);
    QObject context;
    const int callers = int(state.range(0));
    for (auto _ : state) {
        int done = 0;
        // All callers ask before the event loop runs again, so their requests are pending
        // together. With one caller the same loop measures a single refresh, the figure to compare
        // the 100 callers with.
        for (int i = 0; i < callers; ++i)
            service.requestAccessToken(&context, [&](cloud::GenericStatus, QString) { ++done; });
        spinUntil([&] { return done == callers; });
    }
}
BENCHMARK(BM_RefreshWaiters)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// On Linux ru_maxrss is in KiB and is the highest resident size so far. It never falls, so callers
// can only use the difference between two readings.
long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The served root holds a folder named like the bucket, so the plain file server answers a
// path-style request for /models/big.bin. The process belongs to this object and stops with it.
struct S3Server {
    QProcess process;
    int port = 0;
    std::string url;
    S3Server()
    {
        auto& dir = scratch();
        const auto bucket = dir / "s3root/models";
        std::filesystem::create_directories(bucket);
        const auto object = bucket / "big.bin";
        // An existing object is kept only if its size is exactly 256 << 20 = 268,435,456 bytes; a
        // partly written one is written again.
        if (!std::filesystem::exists(object) || std::filesystem::file_size(object) != (256u << 20)) {
            QFile file(QString::fromStdString(object.string()));
            file.open(QIODevice::WriteOnly);
            // Writing one 1 MiB block 256 times avoids holding the whole object in memory, which
            // would raise the peak that the S3 benchmark reports.
            const QByteArray block(1 << 20, 'z');
            for (int i = 0; i < 256; ++i)
                file.write(block);
        }
        // Taking the port from the process id makes clashes between parallel runs less likely.
        // Process 54321 gets 20000 + 14321 = 34321, and the range is 20000 to 39999.
        port = 20000 + int(QCoreApplication::applicationPid() % 20000);
        process.setWorkingDirectory(QString::fromStdString((dir / "s3root").string()));
        process.start("python3", {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1"});
        process.waitForStarted();
        // waitForStarted only tells that the process is running. The pause gives the interpreter
        // time to open its port before the first request.
        QThread::msleep(800);
        url = "http://127.0.0.1:" + std::to_string(port);
    }
    ~S3Server()
    {
        // terminate only asks the process to stop, so up to 3 seconds are allowed for it. If it is
        // still running then, the QProcess destructor kills it.
        process.terminate();
        process.waitForFinished(3000);
    }
};

S3Server& s3()
{
    static S3Server server;
    return server;
}

void BM_S3Download256MiB(benchmark::State& state)
{
    app();
    auto& server = s3();
    // The endpoint goes into the settings before the downloader is built, so that it is in place
    // whenever the downloader looks it up.
    common::helpers::CommonSettings::instance()->setValue("Deployment", "S3Endpoint", QString::fromStdString(server.url));
    AWSFileDownloader downloader("eu-west-1", "AKID", "secret", "token", 5);
    const std::string target = (scratch() / "download.bin").string();
    // The baseline is taken after the server has started and the object exists, so their cost is
    // left out. Because it is a peak, the growth shows only memory beyond what the process had
    // already reached earlier.
    const long before = maxRssKb();
    for (auto _ : state) {
        if (!downloader.download("models", "big.bin", target))
            state.SkipWithError("download failed");
    }
    // One iteration moves 256 MiB, or 268.4 decimal megabytes. Three iterations in 2 s would be
    // reported as about 403 MB per second.
    state.counters["MB_per_s"] = benchmark::Counter(256.0 * 1.048576 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_rss_growth_MiB"] = double(maxRssKb() - before) / 1024.0;
}
// The fixed count of three replaces the usual search for an iteration count, so the minimum time
// option does not affect this benchmark.
BENCHMARK(BM_S3Download256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CurlDownload256MiB(benchmark::State& state)
{
    app();
    auto& server = s3();
    const std::string command = "curl -s -o " + (scratch() / "curl.bin").string() + " " + server.url + "/models/big.bin";
    for (auto _ : state) {
        // The time includes starting a shell and curl for each download. A nonzero exit status
        // marks the run as failed.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("curl failed");
    }
    state.counters["MB_per_s"] = benchmark::Counter(256.0 * 1.048576 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CurlDownload256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_AnalyticsFinishEventToQueue(benchmark::State& state)
{
    app();
    scratch();
    auto* service = MixpanelService::instance();
    MixpanelServiceProbe::reset();
    service->initialize(nullptr, QString::fromStdString((scratch() / "events").string()));
    service->enableSending();
    service->disableSending();
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    for (auto _ : state) {
        MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_CREATED,
                                         {{MixpanelProperty::NUMBER_OF_ZONES, 3}, {MixpanelProperty::LAYER_NAME, "a"}});
        MixpanelEventsHelper::setEventProperty(MixpanelEventType::PROJECT_CREATED, MixpanelProperty::NUMBER_OF_ZONES, 1,
                                               MixpanelEventsHelper::PropertyUpdateMode::Add);
        MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CREATED);
    }
    // One item is a whole event, from start through one property update to finish, so the rate
    // counts events and not calls.
    state.SetItemsProcessed(state.iterations());
    // The library may call this function several times while it looks for an iteration count.
    // Resetting here keeps the events of one call out of the next and out of later benchmarks.
    MixpanelServiceProbe::reset();
}
BENCHMARK(BM_AnalyticsFinishEventToQueue);

// The events have the same shape and differ only in NUMBER_OF_ZONES, 0 to 29. Both storage
// benchmarks use them, so they write equal content.
std::deque<QJsonObject> thirtyEvents()
{
    std::deque<QJsonObject> events;
    for (int i = 0; i < 30; ++i)
        events.push_back(QJsonObject{{"event_name", "Tillora app PROJECT_CREATED"},
                                     {"params", QJsonObject{{"NUMBER_OF_ZONES", i}, {"IS_ONLINE", false},
                                                            {"session_id", "3f2504e0-4f89-11d3-9a0c-0305e82c3301"},
                                                            {"CPU", "Some CPU, cpus=8, threads=16"}}}});
    return events;
}

void BM_OfflineStoreSaveLoad(benchmark::State& state)
{
    const auto events = thirtyEvents();
    const std::string folder = (scratch() / "store").string();
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        MixpanelEventsStorage::saveEvents(events, {}, folder);
        benchmark::DoNotOptimize(MixpanelEventsStorage::loadEvents(QString::fromStdString(folder)));
    }
}
BENCHMARK(BM_OfflineStoreSaveLoad)->Unit(benchmark::kMicrosecond);

void BM_QJsonDocumentWriteRead(benchmark::State& state)
{
    const auto events = thirtyEvents();
    const QString path = QString::fromStdString((scratch() / "plain.json").string());
    for (auto _ : state) {
        // The array is filled inside the timed loop because the other benchmark also starts from
        // the deque of events.
        QJsonArray array;
        for (const auto& e : events)
            array.append(e);
        {
            // The inner block closes the file at its end, which flushes the data before the same
            // path is opened for reading.
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
        }
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(in.readAll()));
    }
}
BENCHMARK(BM_QJsonDocumentWriteRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
