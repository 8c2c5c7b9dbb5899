// Costs of the John Deere connection beside the tools a user would otherwise use. The machine is
// shared: figures are rough.
//   myjohndeere_bench --benchmark_min_time=0.01
// Map layer: an 8,000 x 8,000 RGB orthomosaic through the whole map-layer upload (copy, WGS 84
//   warp, PNG, the three creating POSTs and the PUT) to a loopback Operations Center; the peer is
//   gdalwarp -t_srs EPSG:4326 -r near followed by gdal_translate -of PNG of the same file.
// PUT: a 100 MiB file sent by ItemUploadAPI::uploadFile to a sink server in another process; the
//   peer is curl -T of the same file to the same sink, and a bare QNetworkAccessManager::put of the
//   file shows what Qt Network's streaming of a file body costs. Peak RSS growth is reported.
// Listing: 100 pages of an organisation listing followed through "nextPage" links by
//   UploadTargetAPI; the peer is a bare QNetworkAccessManager loop over the same pages.
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "MyJohnDeereTestSupport.h"

#include "BenchMemory.h"
#include "BenchRasters.h"
#include "ProjectFixture.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/api/UploadTargetAPI.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/services/ItemUploadManager.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// 104,857,600 bytes; the rates below divide by 1e6, so one file counts as about 104.86 MB.
constexpr qint64 kPutBytes = 100ll << 20;

// Gives the shared directory and, on the first call, also sets up the process. Benchmarks that
// need no file still call it for that set-up.
tillora::testing::TempDir& scratch()
{
    static tillora::testing::TempDir dir;
    // A static initializer serves as a run-once block. It comes after dir because it uses its
    // path.
    static const bool configured = [] {
        cloudtest::application();
        // Settings go to the scratch directory instead of the user's own configuration. The path
        // has to be set before the first QSettings object is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        corv::utils::setLogLevel(1);
        return true;
    }();
    (void)configured;
    return dir;
}

mjdtest::FixedTokenProvider& auth()
{
    static mjdtest::FixedTokenProvider provider;
    return provider;
}

// The settings are one shared instance, so the last call decides where all API objects send their
// requests. Each benchmark that uses an API class calls this after its server is up and before its
// first request.
void pointApiAt(const QString& base)
{
    auto* settings = myjohndeere::common::MyJohnDeereDeploymentSettings::instance();
    settings->setApiHost(base);
    settings->setSignInHost(base);
    settings->setClientId("bench");
}

// Runs the event loop until `quit` is called (as the upload workflow's tasks wait), without the
// polling sleeps of the test helpers.
struct Loop {
    QEventLoop loop;
    // Remembers a quit that comes before run. QEventLoop::quit has no effect on a loop that is not
    // running, so without the flag exec would then wait forever. It is not reset, so a Loop serves
    // for one wait.
    bool done = false;
    void quit()
    {
        done = true;
        loop.quit();
    }
    void run()
    {
        if (!done)
            loop.exec();
    }
};

// --- map layer ---

QString orthomosaic()
{
    // Written on the first call and reused by both map-layer benchmarks, which fetch it before
    // their loops so that creating it is not timed.
    static const QString path = [] {
        const QString p = QString::fromStdString((scratch().path() / "ortho8000.tif").string());
        GDALAllRegister();
        tillora::bench::writeSyntheticRgbGeoTiff(p.toStdString(), 8000, 500000.0, 6000000.0, 0.05, false);
        return p;
    }();
    return path;
}

void BM_MapLayerUpload(benchmark::State& state)
{
    const QString source = orthomosaic();
    // Locals are destroyed in reverse order, so the manager goes before the api and project it was
    // given, and the server goes last. Keep this order when adding objects.
    myjohndeere::testing::LoopbackOperationsCenter center;
    rendertest::OpenProject project(source.toStdString());
    pointApiAt(QString::fromStdString(center.baseUrl()));  // the project moved the settings
    myjohndeere::api::ItemUploadAPI api(&auth());
    myjohndeere::services::ItemUploadManager manager(project.project, &api);
    for (auto _ : state) {
        // A new entry with its own id for each iteration, so no upload continues the state of the
        // one before.
        auto entry = std::make_shared<myjohndeere::entities::UploadLayer>("org", QUuid::createUuid());
        entry->setLayer(project.layer, nullptr);
        Loop loop;
        // Connected before the upload starts, so a finish signalled from within uploadLayer is not
        // lost; Loop copes with that early quit.
        auto connection = QObject::connect(&manager, &myjohndeere::services::ItemUploadManager::uploadFinished,
                                           [&loop] { loop.quit(); });
        // An upload that was refused may never signal its end, so the loop is left here instead of
        // waiting in run.
        if (!manager.uploadLayer(entry)) {
            state.SkipWithError("upload not started");
            break;
        }
        loop.run();
        // The lambda refers to this iteration's loop, which is about to go out of scope, while the
        // manager lives on.
        QObject::disconnect(connection);
    }
    // The finished handler does not look at the outcome, so the server's record is the check: two
    // iterations must have left exactly two PUT requests.
    if (center.requestsWith("PUT", "/fileResources").size() != std::size_t(state.iterations()))
        state.SkipWithError("not every upload reached the PUT");
}

void BM_GdalwarpAndPng(benchmark::State& state)
{
    const QString source = orthomosaic();
    const QString warped = QString::fromStdString((scratch().path() / "warped.tif").string());
    const QString png = QString::fromStdString((scratch().path() / "warped.png").string());
    for (auto _ : state) {
        // gdalwarp would warp into an existing output file rather than create it, so the old one
        // is removed first. If the warp fails, || skips the translation.
        QFile::remove(warped);
        if (QProcess::execute("gdalwarp", {"-q", "-t_srs", "EPSG:4326", "-r", "near", source, warped}) != 0 ||
            QProcess::execute("gdal_translate", {"-q", "-of", "PNG", warped, png}) != 0)
            state.SkipWithError("GDAL tools failed");
    }
}

// --- PUT ---

QString putFile()
{
    static const QString path = [] {
        const QString p = QString::fromStdString((scratch().path() / "put.bin").string());
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 done = 0; done < kPutBytes; done += block.size()) {
            // Random content keeps the body from being compressible. fillRange counts 32-bit
            // values, so a block of 1 MiB takes 262,144 of them, and 100 blocks fill the file.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            file.write(block);
        }
        return p;
    }();
    return path;
}

// A server in another process that reads PUT bodies in blocks and forgets them.
class SinkServer {
public:
    // Finds a free port, starts the server on it and waits until it accepts connections, so the
    // first request does not meet a closed port.
    SinkServer()
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port. The probe is closed again because the Python
        // server has to bind the same number.
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        // The handler reads exactly Content-Length bytes before it answers. With HTTP/1.1 the
        // connection stays open, so unread body bytes would be taken for the next request, and
        // asking for more would block.
        const char* script = R"PY(
import http.server, sys
class Sink(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_PUT(self):
        left = int(self.headers.get("Content-Length", "0"))
        while left > 0:
            block = self.rfile.read(min(left, 1 << 20))
            if not block:
                break
            left -= len(block)
        self.send_response(204)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Sink).serve_forever()
)PY";
        // After "-c" and the script, the next argument is sys.argv[1], the port.
        process.start("python3", {"-c", script, QString::number(port)});
        process.waitForStarted();
        QTcpSocket socket;
        // waitForStarted only tells that the process runs, not that Python listens yet, so
        // connecting is tried up to 100 times with a pause after each failure.
        for (int i = 0; i < 100; ++i) {
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                break;
            QThread::msleep(50);
        }
    }
    ~SinkServer()
    {
        // serve_forever does not return by itself, so the process is killed; waiting for its end
        // avoids destroying a QProcess that still runs.
        process.kill();
        process.waitForFinished();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    quint16 port = 0;
    QProcess process;
};

// Started on first use and shared by the three PUT benchmarks. They call putFile first, which
// through scratch creates the application before this QProcess is made.
SinkServer& sink()
{
    static SinkServer server;
    return server;
}

void BM_UploadFilePut(benchmark::State& state)
{
    const QString file = putFile();
    pointApiAt(sink().url());
    myjohndeere::api::ItemUploadAPI api(&auth());
    QObject context;
    double peakGrowth = 0;
    for (auto _ : state) {
        // The resident size is read first and the peak reset next, so the difference after the
        // upload is the growth caused by it. 180 MiB before and a peak of 192 MiB give 12; holding
        // the whole file in memory would add about 100.
        const double before = tillora::bench::statusMiB("VmRSS:");
        tillora::bench::resetPeakRss();
        Loop loop;
        // Starts as an error, so only a callback that reports success lets the iteration pass.
        cloud::GenericStatus result = cloud::GenericStatus::OTHER_ERROR;
        api.uploadFile(sink().url() + "/platform/file", file, &context,
                       [&](cloud::GenericStatus status) {
                           result = status;
                           loop.quit();
                       },
                       [](float) {});
        // The callback refers to result and loop, which stay in scope because this call returns
        // only once the callback has run.
        loop.run();
        if (result != cloud::GenericStatus::SUCCESS)
            state.SkipWithError("PUT failed");
        peakGrowth = std::max(peakGrowth, tillora::bench::statusMiB("VmHWM:") - before);
    }
    // The rate flag multiplies the value by the iterations and divides by the time: 3 files of
    // 104.86 MB in 0.6 s show as about 524 MB/s.
    state.counters["MB/s"] = benchmark::Counter(double(kPutBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_rss_growth_MiB"] = peakGrowth;
}

void BM_CurlPut(benchmark::State& state)
{
    const QString file = putFile();
    // Each iteration starts a new curl process, so its start and a new connection are part of the
    // time.
    for (auto _ : state)
        if (QProcess::execute("curl", {"-s", "-o", "/dev/null", "-T", file, sink().url() + "/platform/file"}) != 0)
            state.SkipWithError("curl failed");
    state.counters["MB/s"] = benchmark::Counter(double(kPutBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Where the PUT's time goes: the same file streamed by a bare QNetworkAccessManager::put.
void BM_BareNetworkPut(benchmark::State& state)
{
    const QString path = putFile();
    // One manager serves all iterations, so a connection to the sink can be reused.
    QNetworkAccessManager network;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QNetworkRequest request{QUrl(sink().url() + "/platform/file")};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        request.setHeader(QNetworkRequest::ContentLengthHeader, file.size());
        // The body is read from file while the event loop runs, so file must stay open until
        // finished arrives; the exec below ensures that.
        QNetworkReply* reply = network.put(request, &file);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            state.SkipWithError("PUT failed");
        reply->deleteLater();
    }
    state.counters["MB/s"] = benchmark::Counter(double(kPutBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// --- listing ---

constexpr int kPages = 100;

void routePages(myjohndeere::testing::LoopbackOperationsCenter& center)
{
    // Serves 100 pages of 100 organisations with ids that do not repeat: item 7 of page 3 has id
    // 307.
    for (int page = 0; page < kPages; ++page) {
        std::string items;
        for (int i = 0; i < 100; ++i)
            items += std::string(items.empty() ? "" : ",") + R"({"@type":"Organization","name":"Org )" +
                     std::to_string(page * 100 + i) + R"(","id":")" + std::to_string(page * 100 + i) + R"(","member":true})";
        std::string links;
        // The last page gets no link, which is what ends the walk through the pages.
        if (page + 1 < kPages)
            links = R"(,"links":[{"rel":"nextPage","uri":")" + center.baseUrl() + "/platform/organizations?page=" +
                    std::to_string(page + 1) + R"("}])";
        // The first page answers to the URL a client starts with; the others must match the links
        // written above exactly, or following them fails.
        const std::string target =
            page == 0 ? "/platform/organizations?itemLimit=100" : "/platform/organizations?page=" + std::to_string(page);
        center.route(target, R"({"values":[)" + items + "]" + links + "}");
    }
}

void BM_ListingPages(benchmark::State& state)
{
    scratch();
    myjohndeere::testing::LoopbackOperationsCenter center;
    routePages(center);
    pointApiAt(QString::fromStdString(center.baseUrl()));
    myjohndeere::api::UploadTargetAPI api(&auth());
    QObject context;
    for (auto _ : state) {
        // -1 cannot be the size of a list, so it fails the check below unless the callback sets
        // it. The status is ignored because a complete listing must hold 10,000 entries.
        int count = -1;
        Loop loop;
        api.getOrganizations(&context, [&](cloud::GenericStatus, QList<myjohndeere::entities::Organization> list) {
            count = int(list.size());
            loop.quit();
        });
        loop.run();
        if (count != kPages * 100)
            state.SkipWithError("listing incomplete");
    }
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

// Takes its addresses straight from the server and so needs no change to the settings. It parses
// each page but builds no organisation objects.
void BM_BareNetworkLoop(benchmark::State& state)
{
    scratch();
    myjohndeere::testing::LoopbackOperationsCenter center;
    routePages(center);
    QNetworkAccessManager network;
    for (auto _ : state) {
        QString url = QString::fromStdString(center.baseUrl()) + "/platform/organizations?itemLimit=100";
        int pages = 0;
        while (!url.isEmpty()) {
            QNetworkRequest request{QUrl(url)};
            request.setRawHeader("Accept", "application/vnd.deere.axiom.v3+json");
            request.setRawHeader("Authorization", "Bearer bearer-token");
            QNetworkReply* reply = network.get(request);
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            const QJsonObject page = QJsonDocument::fromJson(reply->readAll()).object();
            reply->deleteLater();
            ++pages;
            // Cleared before the links are searched, so a page without a next link ends the loop.
            // A failed reply parses to an empty object and ends it too, and the page count then
            // shows the gap.
            url.clear();
            for (const auto& link : page.value("links").toArray())
                if (link.toObject().value("rel").toString() == "nextPage")
                    url = link.toObject().value("uri").toString();
        }
        if (pages != kPages)
            state.SkipWithError("pages missing");
    }
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// The iteration counts here are fixed, so the minimum time on the command line does not change
// them. Wall-clock time is used because tools and servers work outside this thread.
BENCHMARK(BM_MapLayerUpload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_GdalwarpAndPng)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_UploadFilePut)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CurlPut)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BareNetworkPut)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ListingPages)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareNetworkLoop)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

BENCHMARK_MAIN();
