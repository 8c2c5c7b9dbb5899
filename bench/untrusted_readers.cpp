// Opening large valid feature and match work files, and extracting a large stored zip archive
// beside bsdtar (libarchive-tools) on the same file.
// Run: build/bench/untrusted_readers_bench --benchmark_min_time=1
// Sizes: TILLORA_BENCH_FEATURES_MIB (256), TILLORA_BENCH_MATCHES_MIB (100), TILLORA_BENCH_ZIP_MIB
// (256); the files go to a temporary folder (TMPDIR) and are removed at exit.

#include <benchmark/benchmark.h>

#include "core/ArchiveService.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_ioutils/YlmContainer.h"
#include "utils/Log.h"

#include <QFile>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace kwarel;

namespace {

// An unset or empty variable gives the fallback. Text without a leading number parses as 0, which
// the feature and match builders raise to one image or one pair. Callers shift the result left by
// 20 to get bytes.
std::uint64_t mibFromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// The folder is created on the first call, and later calls return the same path. mkdtemp replaces
// the trailing X characters in place, so it needs a writable string, and the path is taken from
// that string afterwards.
const fs::path& workFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "untrusted-readers-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(workFolder(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

constexpr std::uint32_t kKeypointsPerImage = 50000;
// Must equal the sum of the two item attribute sizes declared in featureFile, or the file misses
// its requested size. One image takes 50,000 * 524 = 26,200,000 bytes, so 256 MiB gives 10 images.
constexpr std::uint64_t kBytesPerKeypoint = 12 + 512;

// A SIFT features container of about the requested size, images with UIDs 1..n.
const std::string& featureFile()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static makes the file only on the first call.
    static const std::string path = [] {
        const std::uint64_t bytes = mibFromEnvironment("TILLORA_BENCH_FEATURES_MIB", 256) << 20;
        const auto images = std::max<std::uint64_t>(1, bytes / (kKeypointsPerImage * kBytesPerKeypoint));
        ylm::ViewContainer c = ylm::createFeatureContainer();
        for (std::uint64_t i = 0; i < images; ++i) {
            ylm::View view;
            // Keys start at 1 to match the UIDs that BM_OpenFeatureFile lists.
            view.key[0] = i + 1;
            view.itemCount = kKeypointsPerImage;
            view.attributes = {{ylm::kImageScaleTypeAttribute, 1}, {ylm::kImageScaleAttribute, 4},
                               {ylm::kSelectionTypeAttribute, 1},  {ylm::kTargetFeaturesAttribute, 4},
                               {ylm::kHistogramAttribute, 4096}};
            view.itemAttributes = {{ylm::kPointAttribute, 12}, {ylm::kDescriptor1Attribute, 512}};
            c.views.push_back(view);
        }
        c.recomputeLayout();
        // recomputeLayout has to run first, because the buffer size is the end of the last block:
        // its offset plus its size. The empty check is needed since back() on an empty vector is
        // undefined.
        c.data.assign(c.blocks.empty() ? 0 : c.blocks.back().offset + c.blocks.back().size, 1);
        c.loadedBytes = c.data.size();
        const std::string file = (workFolder() / "features.bin").string();
        if (!ylm::writeFeatureContainer(c, file))
            std::abort();
        return file;
    }();
    return path;
}

constexpr std::uint32_t kMatchesPerPair = 4000;

const std::string& matchFile()
{
    static const std::string path = [] {
        const std::uint64_t bytes = mibFromEnvironment("TILLORA_BENCH_MATCHES_MIB", 100) << 20;
        // Counts 12 bytes per match, so a pair takes 48,000 bytes and 100 MiB gives 2184 pairs.
        // The ull suffix keeps the product in 64 bits.
        const auto pairs = std::max<std::uint64_t>(1, bytes / (kMatchesPerPair * 12ull));
        calibration::MatchSet set;
        const std::uint64_t images = 64;
        for (std::uint64_t i = 0; i < images; ++i)
            set.cameraUids.push_back(i + 1);
        for (std::uint64_t k = 0; k < pairs; ++k) {
            // The first index runs fastest: k = 200 gives (8, 3). Combinations start to repeat at
            // k = 4096, well above the default pair count. The matched and matches vectors run
            // parallel to pairs, so each pass appends one entry to all three.
            set.pairs.push_back({static_cast<std::uint32_t>(k % images), static_cast<std::uint32_t>((k / images) % images)});
            set.matched.push_back(true);
            set.matches.emplace_back(kMatchesPerPair, calibration::DescriptorMatch{1, 2, 0.5f});
        }
        const std::string file = (workFolder() / "matches.bin").string();
        if (!calibration::writeMatchSet(file, set))
            std::abort();
        return file;
    }();
    return path;
}

void BM_OpenFeatureFile(benchmark::State& state)
{
    const std::string& path = featureFile();
    calibration::ImageList images;
    // The list must cover the UIDs in the file, which run from 1. It is far longer than the
    // default file needs, so larger sizes work without a change here.
    for (std::uint64_t i = 0; i < 4096; ++i)
        images.push_back({"image" + std::to_string(i), i + 1});
    for (auto _ : state) {
        // A new manager per iteration makes each pass read the file again instead of finding
        // features from the pass before.
        calibration::FeatureManager manager{calibration::FeatureLogger{}};
        if (!manager.readFeatures(path, images, false))
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(manager.featureSet.get());
    }
    // Iterations times file size lets the library report throughput in bytes per second, which
    // stays comparable when the file size is changed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_OpenFeatureFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenMatchFile(benchmark::State& state)
{
    const std::string& path = matchFile();
    std::vector<std::string> paths;
    std::vector<std::uint64_t> uids;
    // Paths and UIDs are parallel lists. The 64 entries and their UIDs 1 to 64 repeat what
    // matchFile writes to cameraUids, so change both together.
    for (std::uint64_t i = 0; i < 64; ++i) {
        paths.push_back("image" + std::to_string(i));
        uids.push_back(i + 1);
    }
    for (auto _ : state) {
        auto set = calibration::readMatchSet(path, paths, uids, calibration::FeatureLogger{});
        if (!set)
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_OpenMatchFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// About 1.3 MB of attribute declarations (65,535 ids, declared by two views): opening stays
// linear in the file size.
void BM_OpenManyDeclarations(benchmark::State& state)
{
    static const std::string path = [] {
        ylm::ViewContainer c = ylm::createFeatureContainer();
        ylm::View view;
        // One item with one-byte attributes keeps the data small, so the declarations dominate the
        // file.
        view.itemCount = 1;
        for (int i = 0; i < 65535; ++i)
            view.itemAttributes.push_back({"A" + std::to_string(100000 + i), 1});
        c.views.push_back(view);
        c.views.push_back(view); // a second view of the same ids: every id is looked up again
        c.recomputeLayout();
        c.data.assign(c.blocks.empty() ? 0 : c.blocks.back().offset + c.blocks.back().size, 0);
        const std::string file = (workFolder() / "declarations.bin").string();
        if (!ylm::writeFeatureContainer(c, file))
            std::abort();
        return file;
    }();
    for (auto _ : state) {
        // Reads the container directly, without a FeatureManager, so the figure covers only the
        // parsing of the container.
        auto read = ylm::readFeatureContainer(path);
        if (!read)
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_OpenManyDeclarations)->Unit(benchmark::kMillisecond)->UseRealTime();

// A stored (uncompressed) zip of eight files, as the program writes project archives.
const QString& storedZip()
{
    static const QString path = [] {
        const std::uint64_t bytes = mibFromEnvironment("TILLORA_BENCH_ZIP_MIB", 256) << 20;
        const fs::path source = workFolder() / "zip-source";
        fs::create_directories(source);
        QStringList names;
        const std::string block(1 << 20, 'z');
        for (int f = 0; f < 8; ++f) {
            const std::string name = "Data/part" + std::to_string(f) + ".tif";
            fs::create_directories((source / name).parent_path());
            QFile file(QString::fromStdString((source / name).string()));
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            // Whole 1 MiB blocks are written, so each file's size is rounded up: 256 MiB gives 32
            // blocks per file, while 100 MiB gives 13 instead of 12.5, or 104 MiB in total. The
            // QFile is destroyed at the end of each pass, which flushes and closes it before
            // archiving begins.
            for (std::uint64_t written = 0; written < bytes / 8; written += block.size())
                file.write(block.data(), static_cast<qint64>(block.size()));
            // Names are kept relative to the source folder, because archiveFiles receives that
            // folder and the name list separately.
            names << QString::fromStdString(name);
        }
        const QString zip = QString::fromStdString((workFolder() / "stored.zip").string());
        archiveService::OperationProgressInfo info([](float) { return true; });
        if (archiveService::archiveFiles(zip, {{QString::fromStdString(source.string()), names}}, info) !=
            application::Result::SUCCESS)
            std::abort();
        // The unpacked files are no longer needed, and removing them halves the disk space held
        // during the benchmarks.
        fs::remove_all(source);
        return zip;
    }();
    return path;
}

void BM_ExtractStoredZip(benchmark::State& state)
{
    const QString& zip = storedZip();
    const fs::path destination = workFolder() / "extracted";
    for (auto _ : state) {
        // Removing the previous output is kept out of the time, so each extraction starts without
        // existing files. On the first pass the folder is absent, which remove_all accepts.
        state.PauseTiming();
        fs::remove_all(destination);
        state.ResumeTiming();
        archiveService::OperationProgressInfo info([](float) { return true; });
        if (archiveService::extractFiles(QString::fromStdString(destination.string()), zip, info) !=
            application::Result::SUCCESS)
            state.SkipWithError("extraction failed");
    }
    fs::remove_all(destination);
    // Uses the size of the archive, as the bsdtar peer does, so the two throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * QFile(zip).size()));
}
BENCHMARK(BM_ExtractStoredZip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: bsdtar -xf on the same archive (process start included, a few milliseconds).
void BM_ExtractStoredZipBsdtar(benchmark::State& state)
{
    const QString& zip = storedZip();
    const fs::path destination = workFolder() / "extracted-bsdtar";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(destination);
        // bsdtar changes into the folder named by -C, so that folder must exist before it starts.
        fs::create_directories(destination);
        state.ResumeTiming();
        const pid_t child = ::fork();
        // execlp returns only when it fails. _exit then ends the child at once, without running
        // the exit handlers or flushing the stream buffers it inherited from the parent.
        if (child == 0) {
            ::execlp("bsdtar", "bsdtar", "-xf", zip.toLocal8Bit().constData(), "-C", destination.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Covers death by a signal as well as a non-zero exit code, including the 127 from a
        // failed execlp. WEXITSTATUS has meaning only after WIFEXITED holds, hence the order.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("bsdtar failed or is not installed");
            break;
        }
    }
    fs::remove_all(destination);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * QFile(zip).size()));
}
// Wall time is needed here because the work is done in a child process, whose CPU time isn't part
// of this thread's.
BENCHMARK(BM_ExtractStoredZipBsdtar)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Set before any benchmark runs, which is why main is written out here instead of using
    // BENCHMARK_MAIN. Initialize then takes the library's own flags out of argv.
    corv::utils::setLogLevel(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
