// Copy and archive throughput of the core file services.
//   domain_core_bench --benchmark_min_time=1
// TILLORA_BENCH_TREE_MB sets the size of the archived tree (default 256 MB, in 64 files of
// equal size plus one folder level); copies use one file of TILLORA_BENCH_COPY_MB (default 256).
// Page-cache effects are not removed: figures compare warm-cache copies.
#include "core/ArchiveService.h"
#include "core/FileService.h"

#include "BenchFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

using tillora::bench::megabytesFromEnv;
using tillora::bench::writeRandomFile;

struct Fixture {
    QTemporaryDir dir;
    qint64 copyBytes = megabytesFromEnv("TILLORA_BENCH_COPY_MB", 256);
    qint64 treeBytes = megabytesFromEnv("TILLORA_BENCH_TREE_MB", 256);
    QHash<QString, QStringList> tree;

    Fixture()
    {
        writeRandomFile(dir.path() + "/source.bin", copyBytes, 1);
        const int files = 64;
        QDir().mkpath(dir.path() + "/tree/Data");
        for (int i = 0; i < files; ++i) {
            const QString relative = QStringLiteral("Data/layer_%1.tif").arg(i);
            writeRandomFile(dir.path() + "/tree/" + relative, treeBytes / files, 100 + i);
            tree[dir.path() + "/tree"] << relative;
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_CopyWithProgress(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString destination = f.dir.path() + "/copy.bin";
    for (auto _ : state) {
        QFile::remove(destination);
        const ResultWrapper r = fileService::copy(f.dir.path() + "/source.bin", destination, [](float) { return true; });
        if (r != application::Result::SUCCESS)
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * f.copyBytes);
}

void BM_CopyWithoutProgress(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString destination = f.dir.path() + "/copy.bin";
    for (auto _ : state) {
        QFile::remove(destination);
        if (fileService::copy(f.dir.path() + "/source.bin", destination) != application::Result::SUCCESS)
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * f.copyBytes);
}

// The reference: the system's cp on the same file.
void BM_CopyWithCp(benchmark::State& state)
{
    Fixture& f = fixture();
    const std::string command = "cp '" + (f.dir.path() + "/source.bin").toStdString() + "' '" +
                                (f.dir.path() + "/cp.bin").toStdString() + "'";
    for (auto _ : state) {
        QFile::remove(f.dir.path() + "/cp.bin");
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(state.iterations() * f.copyBytes);
}

void BM_ArchivePack(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        archiveService::OperationProgressInfo info([](float) { return true; });
        info.totalBytes = f.treeBytes;
        if (archiveService::archiveFiles(f.dir.path() + "/tree.zip", f.tree, info) != application::Result::SUCCESS)
            state.SkipWithError("packing failed");
    }
    state.SetBytesProcessed(state.iterations() * f.treeBytes);
}

void BM_ArchiveExtract(benchmark::State& state)
{
    Fixture& f = fixture();
    {
        archiveService::OperationProgressInfo info([](float) { return true; });
        info.totalBytes = f.treeBytes;
        archiveService::archiveFiles(f.dir.path() + "/tree.zip", f.tree, info);
    }
    for (auto _ : state) {
        QDir(f.dir.path() + "/extracted").removeRecursively();
        archiveService::OperationProgressInfo info([](float) { return true; });
        info.totalBytes = f.treeBytes;
        if (archiveService::extractFiles(f.dir.path() + "/extracted", f.dir.path() + "/tree.zip", info) !=
            application::Result::SUCCESS)
            state.SkipWithError("extraction failed");
    }
    state.SetBytesProcessed(state.iterations() * f.treeBytes);
}

} // namespace

BENCHMARK(BM_CopyWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWithoutProgress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchivePack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveExtract)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
