// Save latency and file writes of the JSON store under bursts, full-file rewrites and backup
// hashing of large entity files.
#include "json_storage/BackupManager.h"
#include "json_storage/JsonRepository.h"

#include "common/storage/Boundary.h"
#include "utils/Log.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<data::storage::Farm> makeFarm(int i)
{
    auto farm = std::make_unique<data::storage::Farm>();
    farm->setUuid(QUuid::createUuid());
    farm->setName(QStringLiteral("Farm number %1").arg(i));
    return farm;
}

// Burst of 1,000 saves: time per save on the caller's thread, and how many times the file was
// written (the writer folds the burst into few writes).
void BM_SaveBurst(benchmark::State& state)
{
    corv::utils::setLogLevel(corv::log::Error);
    bool base64 = true;
    std::vector<std::unique_ptr<data::storage::Farm>> farms;
    for (int i = 0; i < 1000; ++i)
        farms.push_back(makeFarm(i));
    double writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto repo = std::make_unique<json_storage::JsonRepository<data::storage::Farm>>(dir.filePath("farms.json"),
                                                                                       &base64);
        repo->all();
        state.ResumeTiming();
        for (const auto& farm : farms)
            repo->save(*farm);
        state.PauseTiming();
        repo->waitForWrites();
        writes += repo->writeCount();
        repo.reset();
        state.ResumeTiming();
    }
    state.counters["writes_per_burst"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
    state.counters["save_latency_us"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SaveBurst)->Unit(benchmark::kMillisecond);

// One change to a store of 10,000 entities: the whole file is serialised and committed again.
void BM_FullRewrite10k(benchmark::State& state)
{
    corv::utils::setLogLevel(corv::log::Error);
    bool base64 = true;
    QTemporaryDir dir;
    json_storage::JsonRepository<data::storage::Farm> repo(dir.filePath("farms.json"), &base64);
    for (int i = 0; i < 10000; ++i)
        repo.save(*makeFarm(i));
    repo.waitForWrites();
    auto changed = makeFarm(-1);
    for (auto _ : state) {
        repo.save(*changed);
        repo.waitForWrites();
    }
}
BENCHMARK(BM_FullRewrite10k)->Unit(benchmark::kMillisecond);

// Rolling-backup check of a 10,000-entity file: both files hashed when the sizes agree.
void BM_BackupHash10k(benchmark::State& state)
{
    corv::utils::setLogLevel(corv::log::Error);
    bool base64 = true;
    QTemporaryDir dir;
    const QString path = dir.filePath("farms.json");
    {
        json_storage::JsonRepository<data::storage::Farm> repo(path, &base64);
        for (int i = 0; i < 10000; ++i)
            repo.save(*makeFarm(i));
    }
    BackupManager::instance().createBackup(path, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(BackupManager::instance().createBackup(path, 30));
    state.SetBytesProcessed(state.iterations() * 2 * QFileInfo(path).size());
}
BENCHMARK(BM_BackupHash10k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
