// Notification, progress and territory-list costs beside the bare Qt calls they wrap.
//   notifications_bench --benchmark_min_time=0.2
// Progress: 8 worker threads send requests that the GUI thread receives queued; the peer is a
// queued QMetaObject::invokeMethod of a slot with the same float argument. Queue memory is the
// heap growth per request while the GUI thread is busy (nothing delivered yet).
// Composition: every catalogue code composed with the German translator installed; the peer
// translates the same texts with QCoreApplication::translate.
// Territories: building and reordering the territory list; the peer sorts QCollatorSortKeys of
// the same names with std::sort.
#include "BenchQtApplication.h"
#include "NotificationCatalogue.h"
#include "core/NotificationService.h"
#include "core/ProgressBackend.h"
#include "core/ProgressService.h"
#include "localization/LocalizationService.h"
#include "localization/TerritoryModel.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCoreApplication>
#include <QMetaEnum>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;

// Comes first in each benchmark, directly or through germanUi(), because event delivery and
// translation need the application object to exist.
QCoreApplication& app() { return tillora::bench::coreApplication("notifications_bench"); }

// A receiver with a slot of the same signature as the bar's.
class Counter : public QObject {
    Q_OBJECT
public:
    std::atomic<long> received{0};
public slots:
    // invokeMethod() finds this slot by name and argument type at run time. After a rename the
    // peer would still compile, but received would never reach its target and drainUntil() would
    // not return.
    void incrementProgress(float) { ++received; }
};

// Starts the senders and blocks until the last has finished. The caller is the GUI thread, so its
// event loop stands still meanwhile and queued requests pile up. The threads share one send
// object, so it must bear concurrent calls.
template <typename Send>
void runThreads(int perThread, Send send)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < perThread; ++i)
                send();
        });
    for (auto& thread : threads)
        thread.join();
}

// Tests done() before each pass, then handles events for up to about 5 ms. AllEvents does not wait
// for new ones, so this polls, and it has no time limit: a count that falls short keeps it
// looping.
void drainUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_ProgressService(benchmark::State& state)
{
    app();
    ProgressBackend backend;
    ProgressService::connectProgressService(ProgressService::instance(), &backend);
    long delivered = 0;
    // Connected without a context object, so the lambda runs directly on whichever thread emits. A
    // plain long is enough only while the backend changes its value on the GUI thread.
    QObject::connect(&backend, &ProgressBackend::valueChanged, [&delivered] { ++delivered; });
    const int perThread = int(state.range(0));
    for (auto _ : state) {
        backend.setProgress(0.0f);  // every step then changes the value
        // Taken after the reset, so a valueChanged emitted during setProgress() does not count as
        // a request. With 2000 per thread the target lies 16000 signals further on.
        const long target = delivered + long(kThreads) * perThread;
        // Small steps keep the sum low: 16000 times 1e-7 is about 0.0016, where a float still
        // resolves 1e-7.
        runThreads(perThread, [] { ProgressService::instance()->incrementProgress(1e-7f); });
        drainUntil([&] { return delivered >= target; });
    }
    state.SetItemsProcessed(state.iterations() * kThreads * perThread);
}

void BM_BareQueuedInvoke(benchmark::State& state)
{
    app();
    Counter counter;
    const int perThread = int(state.range(0));
    for (auto _ : state) {
        const long target = counter.received + long(kThreads) * perThread;
        runThreads(perThread, [&counter] {
            QMetaObject::invokeMethod(&counter, "incrementProgress", Qt::QueuedConnection, Q_ARG(float, 1e-9f));
        });
        drainUntil([&] { return counter.received >= target; });
    }
    state.SetItemsProcessed(state.iterations() * kThreads * perThread);
}

// Heap growth per request queued while the GUI thread is busy.
template <typename Send>
double bytesPerQueuedRequest(int count, Send send, const std::function<void()>& drain)
{
    const size_t before = mallinfo2().uordblks;
    // The calling thread sits in the joins, so the requests stay in its queue. 80000 requests make
    // 10000 per thread; count must be a multiple of kThreads, or the division below would count
    // requests that were not sent.
    runThreads(count / kThreads, send);
    const size_t after = mallinfo2().uordblks;
    // Comes after the second reading, since delivery frees the queued events. It also empties the
    // queue for the next iteration.
    drain();
    return double(after - before) / count;
}

void BM_QueuedBytes_ProgressService(benchmark::State& state)
{
    app();
    ProgressBackend backend;
    ProgressService::connectProgressService(ProgressService::instance(), &backend);
    double bytes = 0;
    for (auto _ : state)
        bytes = bytesPerQueuedRequest(80000, [] { ProgressService::instance()->incrementProgress(1e-9f); },
                                      [] { QCoreApplication::processEvents(); });
    // Each iteration overwrites bytes, so the counter shows the last one.
    state.counters["bytes_per_request"] = bytes;
}

void BM_QueuedBytes_BareInvoke(benchmark::State& state)
{
    app();
    Counter counter;
    double bytes = 0;
    for (auto _ : state)
        bytes = bytesPerQueuedRequest(
            80000,
            [&counter] { QMetaObject::invokeMethod(&counter, "incrementProgress", Qt::QueuedConnection, Q_ARG(float, 1e-9f)); },
            [] { QCoreApplication::processEvents(); });
    state.counters["bytes_per_request"] = bytes;
}

// Created at the first call and reused, so the language set-up stays out of the timed loops.
LocalizationService& germanUi()
{
    app();
    static LocalizationService* service = [] {
        auto* s = new LocalizationService(QCoreApplication::instance());
        s->setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
        return s;
    }();
    return *service;
}

void BM_ComposeCatalogue(benchmark::State& state)
{
    germanUi();
    const QMetaEnum codes = QMetaEnum::fromType<notification::Code>();
    for (auto _ : state)
        for (int i = 0; i < codes.keyCount(); ++i)
            benchmark::DoNotOptimize(NotificationService::composeNotification(
                notification::Type::ERROR, static_cast<notification::Code>(codes.value(i)), 2));
    state.SetItemsProcessed(state.iterations() * codes.keyCount());
}

QString bare(const notification::catalogue::Text& text)
{
    if (!text.source)
        return {};
    // -1 is the default of translate() and asks for no plural handling. A text holding %n gets 2,
    // which picks the plural form and replaces %n by 2.
    const int n = std::strstr(text.source, "%n") ? 2 : -1;
    return QCoreApplication::translate(text.context, text.source, nullptr, n);
}

void BM_BareTranslateCatalogue(benchmark::State& state)
{
    germanUi();
    const int entries = notification::catalogue::entryCount();
    for (auto _ : state) {
        for (int i = 0; i < entries; ++i) {
            const auto& entry = notification::catalogue::entryAt(i);
            benchmark::DoNotOptimize(bare(entry.title));
            for (const auto& sentence : entry.sentences)
                benchmark::DoNotOptimize(bare(sentence));
            for (const auto& button : entry.customButtons)
                benchmark::DoNotOptimize(bare(button.text));
            benchmark::DoNotOptimize(bare(entry.linkText));
        }
    }
    state.SetItemsProcessed(state.iterations() * (entries + 2));  // per code, NONE and the marker included
}

void BM_TerritoryListBuildAndReorder(benchmark::State& state)
{
    app();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) {
        TerritoryModel model("DE", localization::Language::NONE);
        model.reorder(localization::Language::DE_DE);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_BareCollatorSortKeys(benchmark::State& state)
{
    app();
    // A default-constructed QCollator follows the default locale, so fixing it here keeps the
    // order independent of the host's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) {
        QCollator collator;
        std::vector<std::pair<QCollatorSortKey, QString>> rows;
        // Starts at the first real territory, which leaves out AnyTerritory at 0; LastTerritory is
        // included.
        for (int value = QLocale::Afghanistan; value <= QLocale::LastTerritory; ++value) {
            const QString name = QLocale::territoryToString(static_cast<QLocale::Territory>(value));
            // The key comes from the lower-case name while the row keeps the original spelling.
            // Computing it once per row spares the sort a full collation per comparison.
            rows.emplace_back(collator.sortKey(name.toLower()), name);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        benchmark::DoNotOptimize(rows.data());
    }
}

} // namespace

// The sending happens on worker threads, whose CPU time the main thread's clock does not see, so
// the rates use wall time.
BENCHMARK(BM_ProgressService)->Arg(2000)->UseRealTime();
BENCHMARK(BM_BareQueuedInvoke)->Arg(2000)->UseRealTime();
BENCHMARK(BM_QueuedBytes_ProgressService)->Iterations(3);
BENCHMARK(BM_QueuedBytes_BareInvoke)->Iterations(3);
BENCHMARK(BM_ComposeCatalogue);
BENCHMARK(BM_BareTranslateCatalogue);
BENCHMARK(BM_TerritoryListBuildAndReorder);
BENCHMARK(BM_BareCollatorSortKeys);

BENCHMARK_MAIN();

#include "notifications.moc"
