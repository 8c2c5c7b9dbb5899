// Costs of a share to the cloud beside the tools a user would otherwise use. The machine is
// shared: figures are rough.
//   share_bench --benchmark_min_time=0.01
// Upload: a 512 MiB file to s3rver on 127.0.0.1 through AwsUploader (50 MiB parts, at most 10 in
//   flight); the peer is boto3's upload_file with 50 MiB parts and 10 threads against the same
//   server (a process, so its figure includes Python's start-up). Peak RSS growth of the uploader
//   is reported.
// Convert: an 8,000 x 8,000 RGB orthomosaic rendered to the RGBA file of a share at 50 %; the peer
//   is gdal_translate -outsize 50% 50% of the same file.
#include "ShareCloudTestSupport.h"

#include "BenchFiles.h"
#include "BenchMemory.h"
#include "BenchQtApplication.h"
#include "BenchSettings.h"
#include "export/layers/LayerFiles.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Log.h"
#include "zovuvov/AwsUploader.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace {

// 536,870,912 bytes. In 50 MiB parts that is ten full ones and a last one of 12 MiB, eleven in
// all, one more than may be in flight together.
constexpr qint64 kUploadBytes = 512ll << 20;

QCoreApplication& app() { return tillora::bench::coreApplication("share_bench"); }

tillora::testing::TempDir& scratch()
{
    // A static initialiser, so the log level is set once, on the first call, before the scratch
    // folder is handed out.
    static const bool quiet = [] {
        corv::utils::setLogLevel(1);
        return true;
    }();
    (void)quiet;
    return tillora::bench::settingsScratch();
}

// The application object is made before the server, which starts on the first call and is then
// shared by both upload benchmarks. The S3Endpoint setting is written again on each call; the
// uploader's Settings below carry no endpoint, so call this before uploading.
sharetest::S3rver& s3()
{
    app();
    static sharetest::S3rver server(QString::fromStdString((scratch().path() / "s3rver").string()));
    sharetest::setDeployment(QStringLiteral("S3Endpoint"), server.url());
    return server;
}

QString uploadFile()
{
    // Written once and kept for later calls, so both uploaders send the same bytes. The callers
    // ask for it ahead of their timed loops, which keeps the writing out of the figures.
    static const QString path = [] {
        const QString p = QString::fromStdString((scratch().path() / "upload.bin").string());
        tillora::bench::writeRandomFile(p, kUploadBytes, 512);
        return p;
    }();
    return path;
}

void BM_AwsUploaderToS3rver(benchmark::State& state)
{
    if (!s3().isRunning()) {
        state.SkipWithError("s3rver is not installed (./test.sh installs it)");
        return;
    }
    const QString path = uploadFile();
    double peak = 0.0;
    int n = 0;
    for (auto _ : state) {
        // The current size is read and the peak reset before each upload, so that an earlier
        // iteration's peak is not counted. With 120 MiB before and a high-water mark of 400 MiB,
        // the growth is 280 MiB; the largest over the iterations is reported.
        const double before = tillora::bench::statusMiB("VmRSS:");
        tillora::bench::resetPeakRss();
        AwsUploader::Settings settings;
        settings.accessKey = "S3RVER";
        settings.secretKey = "S3RVER";
        settings.sessionToken = "token";
        settings.region = "us-east-1";
        settings.bucket = sharetest::kBucket;
        // The counter gives each iteration its own object, bench/qt-0.bin and then bench/qt-1.bin,
        // so the second upload does not overwrite the first.
        settings.objectKey = QStringLiteral("bench/qt-%1.bin").arg(n++);
        settings.localFilePath = path;
        bool ok = false;
        QEventLoop loop;
        // The callback holds ok and loop by reference, so both are declared before the uploader
        // and outlive it. It has to arrive once loop.exec() is running, because quit() on a loop
        // that has not started has no effect and exec() would then wait on.
        settings.finished = [&](bool result) {
            ok = result;
            loop.quit();
        };
        AwsUploader uploader(settings);
        uploader.upload();
        loop.exec();
        if (!ok)
            state.SkipWithError("upload failed");
        peak = std::max(peak, tillora::bench::statusMiB("VmHWM:") - before);
    }
    // kIsRate divides the total by the elapsed time. Two iterations move about 1073.7 MB (units of
    // 1e6 bytes), so 10 seconds would show as about 107.4.
    state.counters["MB_per_s"] = benchmark::Counter(double(kUploadBytes) / 1e6 * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.counters["peak_rss_growth_MiB"] = peak;
}
// Wall time is used because the CPU time of this thread would miss the waiting and the server's
// work. The fixed count overrides --benchmark_min_time.
BENCHMARK(BM_AwsUploaderToS3rver)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_Boto3UploadFileToS3rver(benchmark::State& state)
{
    if (!s3().isRunning()) {
        state.SkipWithError("s3rver is not installed (./test.sh installs it)");
        return;
    }
    const QString path = uploadFile();
    // The script sits in single quotes for the shell, so its Python strings use double quotes; the
    // URL and file path follow as sys.argv[1] and sys.argv[2]. Path-style addressing keeps the
    // bucket out of the host name, which a bare IP address could not carry. Output is discarded,
    // so the exit code is the one sign of failure.
    const std::string command =
        "python3 -c 'import boto3,sys\n"
        "from boto3.s3.transfer import TransferConfig\n"
        "c=boto3.client(\"s3\",endpoint_url=sys.argv[1],aws_access_key_id=\"S3RVER\",aws_secret_access_key=\"S3RVER\","
        "region_name=\"us-east-1\",config=boto3.session.Config(s3={\"addressing_style\":\"path\"}))\n"
        "c.upload_file(sys.argv[2],\"" + std::string(sharetest::kBucket) + "\",\"bench/boto3.bin\","
        "Config=TransferConfig(multipart_threshold=50*1024*1024,multipart_chunksize=50*1024*1024,max_concurrency=10))' " +
        s3().url().toStdString() + " " + path.toStdString() + " >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("boto3 upload failed");
    state.counters["MB_per_s"] = benchmark::Counter(double(kUploadBytes) / 1e6 * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Boto3UploadFileToS3rver)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

// An 8,000 x 8,000 RGB orthomosaic: the WebODM orthophoto's colour bands resampled up.
std::string largeOrthomosaic()
{
    // Built once; an empty path means that the data is missing or the command failed, and that
    // result is kept too, with no second try. The return type is spelled out because a bare {}
    // cannot be deduced.
    static const std::string path = []() -> std::string {
        // Registers the drivers for this process; the gdal_translate command runs as its own
        // process and does not depend on it.
        GDALAllRegister();
        const auto ortho = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
        if (!ortho)
            return {};
        const std::string out = (scratch().path() / "ortho8000.tif").string();
        const std::string command = "gdal_translate -q -b 1 -b 2 -b 3 -outsize 8000 8000 -r bilinear -co TILED=YES '" +
                                    ortho->string() + "' '" + out + "'";
        return std::system(command.c_str()) == 0 ? out : std::string();
    }();
    return path;
}

void BM_ShareConvertOrthomosaicHalf(benchmark::State& state)
{
    const std::string source = largeOrthomosaic();
    if (source.empty()) {
        state.SkipWithError("shared data or gdal_translate missing");
        return;
    }
    exportLayers::RgbRendering rendering;
    rendering.orthomosaic = true;
    rendering.minimum = 0.0;
    rendering.maximum = 255.0;
    const QString target = QString::fromStdString((scratch().path() / "share.rgb.tif").string());
    // Each pass writes the same target, 8,000 pixels a side down to 4,000. No overviews are asked
    // for, as the peer builds none either.
    for (auto _ : state)
        if (!exportLayers::exportRgb(QString::fromStdString(source), target, rendering, [](float) { return true; },
                                     application::exports::ImageScale::SCALE_50,
                                     application::exports::OverviewsType::NONE))
            state.SkipWithError("conversion failed");
}
BENCHMARK(BM_ShareConvertOrthomosaicHalf)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// Without -r, gdal_translate resamples by nearest neighbour, and it writes the three source bands
// with no alpha, so it does less per pixel than an RGBA rendering. Its time includes starting the
// process.
void BM_GdalTranslateHalf(benchmark::State& state)
{
    const std::string source = largeOrthomosaic();
    if (source.empty()) {
        state.SkipWithError("shared data or gdal_translate missing");
        return;
    }
    const std::string command = "gdal_translate -q -outsize 50% 50% '" + source + "' '" +
                                (scratch().path() / "gdal_half.tif").string() + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdal_translate failed");
}
BENCHMARK(BM_GdalTranslateHalf)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
