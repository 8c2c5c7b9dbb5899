// Uploading a shared dataset of 750 tiles (two files each) to loopback stand-ins of the dataset
// service and the object storage, in MB/s of file bytes, beside curl -F posting the same files
// one after another to the same storage endpoint. The machine is shared: figures are rough.
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"
#include "testing/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace plant_counting::duzuz_uvo;
using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;

namespace {

constexpr int Tiles = 750;
// With two files a tile, the dataset is 750 x 2 x 65,536 = 98,304,000 bytes.
constexpr int FileBytes = 64 * 1024;

// The callback runs inside the request itself, before requestAccessToken returns, so no token
// round trip enters the measured time.
class TokenProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    void requestAccessToken(QObject*, TokenCallback callback) override
    {
        callback(cloud::GenericStatus::SUCCESS, "h.eyJzdWIiOiJiZW5jaCJ9.s");
    }
};

HttpResponse reply(const QByteArray& body, int status = 200)
{
    HttpResponse r;
    r.status = status;
    r.headers["Content-Type"] = "application/json";
    r.body = body.toStdString();
    return r;
}

struct Fixture {
    QTemporaryDir dir;
    // The request handler captures this, so a Fixture must not move once built. Members go in
    // reverse order, so the server is destroyed before the folder of tiles.
    std::unique_ptr<LoopbackHttpServer> server;
    DuzuzUvoDataset dataset;
    qint64 bytes = 0;

    Fixture()
    {
        // The handler reads server->baseUrl() when a request arrives, by which time the pointer
        // has been assigned. It knows three cases: the dataset POST gets its upload time, a GET
        // gets the two upload forms, and the rest, file posts to /bucket included, gets an empty
        // 204.
        server = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& request) {
            if (request.method == "POST" && request.target == "/v1/datasets")
                return reply(R"({"time_for_upload_in_seconds": 3600})");
            if (request.method == "GET") {
                const QByteArray form = QByteArray(R"({"url": ")") + QByteArray::fromStdString(server->baseUrl())
                                        + R"(/bucket", "fields": {"key": "k", "policy": "p", "signature": "s"}})";
                return reply("{\"presigned_post_request_data_tiff\": " + form + ", \"presigned_post_request_rgb_png\": " + form + "}");
            }
            return reply({}, 204);
        });
        // This first runs inside a benchmark, after main has moved the settings folder. The base
        // URL must be set before an uploader starts, since the server's address is known only now.
        DuzuzUvoServiceSettings::setBaseUrl(QString::fromStdString(server->baseUrl()));
        DuzuzUvoServiceSettings::setSigningKey(QString(64, QLatin1Char('a')));
        dataset.id = QUuid::createUuid();
        const QByteArray content(FileBytes, '\x5a');
        for (int i = 0; i < Tiles; ++i) {
            DuzuzUvoTile tile;
            tile.id = QUuid::createUuid();
            const QString base = dir.filePath(tile.id.toString(QUuid::WithoutBraces));
            for (const QString& path : {base + ".tif", base + ".png"}) {
                // The file is closed at the end of each pass, so its content is flushed before an
                // upload or curl opens it by path.
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(content);
                bytes += FileBytes;
            }
            tile.tiff_path = base + ".tif";
            tile.png_path = base + ".png";
            dataset.tiles.insert(tile.id, tile);
        }
    }
};

// Built on first use and shared, so both benchmarks send the same files to the same server.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_UploadDataset(benchmark::State& state)
{
    Fixture& f = fixture();
    auto provider = std::make_shared<TokenProvider>();
    for (auto _ : state) {
        DuzuzUvoUploader uploader(provider);
        bool done = false, success = false;
        // The signal ends the wait on success and on failure alike; the second flag tells them
        // apart.
        QObject::connect(&uploader, &DuzuzUvoUploader::uploadFinished, [&](QUuid, bool ok) {
            done = true;
            success = ok;
        });
        uploader.uploadDataset(f.dataset);
        // The upload needs this thread's event loop. Without WaitForMoreEvents the call returns as
        // soon as the queue is empty, so the loop polls until uploadFinished sets done.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!success)
            state.SkipWithError("upload failed");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
// Wall time is the base for MB/s, because waiting on sockets uses little CPU time and would
// inflate the rate.
BENCHMARK(BM_UploadDataset)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_CurlEachFile(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString curl = QStandardPaths::findExecutable("curl");
    if (curl.isEmpty()) {
        state.SkipWithError("curl not installed");
        return;
    }
    const QString url = QString::fromStdString(f.server->baseUrl()) + "/bucket";
    // Starts one curl process for each file, 1,500 in a pass, and waits for each to exit, so
    // process start is part of the figure. The form fields match those the server hands the
    // uploader.
    for (auto _ : state)
        for (const DuzuzUvoTile& tile : std::as_const(f.dataset.tiles))
            for (const QString& path : {tile.tiff_path, tile.png_path})
                QProcess::execute(curl, {"-s", "-o", "/dev/null", "-F", "key=k", "-F", "policy=p", "-F", "signature=s",
                                         "-F", "file=@" + path, url});
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_CurlEachFile)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Settings and secrets of this run stay in a folder of its own.
    QTemporaryDir config;
    // Set before the application object and the first QSettings exist, so that neither picks up
    // the user's own folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
