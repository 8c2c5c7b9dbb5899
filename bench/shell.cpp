// The program's start-up and a headless run, each beside a bare Qt program doing the least of the
// same, as whole processes (wall time and peak RSS per run). The machine is shared: figures are rough.
//   shell_bench --benchmark_min_time=2
// StartUp: the program, offscreen, in local use, until its window shows the dashboard area; the
//   peer loads a Material ApplicationWindow the same way and ends when its page exists.
// Headless: a run of the test operation (sign-in skipped in local use, storage opened, a project
//   made, operation, quit); the peer opens the same kind of store and quits.
// OpenProject50: a stored project of 50 orthomosaic layers (copies of the shared data's fixture
//   orthomosaic, made once by the program) opened from the dashboard: the time from the request to
//   the project view's first frame and the memory added until the selected layer is drawn,
//   measured inside the program. Peers: a bare QML list page of the same 50 layers in a layer list model (time
//   from the first layer to its first frame), and `gdalinfo -json` run on each of the 50 rasters
//   (summed).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessCost {
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Runs the program to its end in a private home; wall time and the child's peak RSS.
ProcessCost runProcess(const std::vector<std::string>& arguments, const QTemporaryDir& home)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) == 0 || entry.rfind("XDG_", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 ||
            entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    const std::string root = home.path().toStdString();
    env.push_back("HOME=" + root);
    env.push_back("XDG_CONFIG_HOME=" + root + "/config");
    env.push_back("XDG_DATA_HOME=" + root + "/data");
    env.push_back("XDG_RUNTIME_DIR=" + root + "/runtime");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> argv, envp;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessCost cost;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        return cost;
    rusage usage{};
    wait4(pid, &cost.status, 0, &usage);
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.maxRssKb = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return cost;
}

// A private home with the program's folders.
void makeHome(const QTemporaryDir& home)
{
    for (const char* sub : {"config", "data", "runtime"})
        QDir(home.path()).mkpath(sub);
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void runBenchmark(benchmark::State& state, const std::vector<std::string>& arguments)
{
    QTemporaryDir home;
    makeHome(home);
    long rss = 0;
    for (auto _ : state) {
        const ProcessCost cost = runProcess(arguments, home);
        if (!WIFEXITED(cost.status) || WEXITSTATUS(cost.status) != 0) {
            state.SkipWithError("the program did not end with code 0");
            return;
        }
        state.SetIterationTime(cost.seconds);
        rss = std::max(rss, cost.maxRssKb);
    }
    state.counters["peakRssMiB"] = double(rss) / 1024.0;
}

// The stored project of 50 layers, made once; empty rasters when it could not be made.
struct FiftyLayerProject {
    QTemporaryDir home;
    QStringList rasters;
};

const FiftyLayerProject& fiftyLayerProject()
{
    static FiftyLayerProject project;
    static bool made = false;
    if (made)
        return project;
    made = true;
    makeHome(project.home);
    const QString shared = qEnvironmentVariableIsSet("TILLORA_SHARED_DATA") ? qEnvironmentVariable("TILLORA_SHARED_DATA")
                                                                             : QStringLiteral("/work/shared/data");
    const QString ortho = shared + "/webodm_fixtures/orthophoto.tif";
    if (!QFile::exists(ortho))
        return project;
    QFile field(project.home.path() + "/field.geojson");
    if (!field.open(QIODevice::WriteOnly))
        return project;
    field.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"Field"},
      "geometry":{"type":"Polygon","coordinates":[[[-91.99430,46.84230],[-91.99330,46.84230],[-91.99330,46.84300],
      [-91.99430,46.84300],[-91.99430,46.84230]]]}}]})");
    field.close();
    qputenv("TILLORA_PROBE_ORTHO", ortho.toLocal8Bit());
    qputenv("TILLORA_PROBE_BOUNDARY", field.fileName().toLocal8Bit());
    qputenv("TILLORA_PROBE_LAYERS", "50");
    const ProcessCost cost = runProcess({SHELL_PROBE, "--test::operation", "--test::outcome", "fixture"}, project.home);
    qunsetenv("TILLORA_PROBE_LAYERS");
    if (!WIFEXITED(cost.status) || WEXITSTATUS(cost.status) != 0)
        return project;
    QDirIterator files(project.home.path(), {"*.tif"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        project.rasters << files.next();
    return project;
}

// Runs the program, which writes "<ms>|<KiB>" to the record file; the figures as the iteration's.
void runRecordedOpen(benchmark::State& state, const std::vector<std::string>& arguments)
{
    const FiftyLayerProject& project = fiftyLayerProject();
    if (project.rasters.size() != 50) {
        state.SkipWithError("the 50-layer project could not be made (shared data missing?)");
        return;
    }
    const QString record = project.home.path() + "/open.txt";
    qputenv("TILLORA_PROBE_RECORD", record.toLocal8Bit());
    double addedKiB = 0;
    double projectCurrentMs = 0;
    double pictureMs = 0;
    int runs = 0;
    for (auto _ : state) {
        QFile::remove(record);
        const ProcessCost cost = runProcess(arguments, project.home);
        QFile file(record);
        if (!WIFEXITED(cost.status) || WEXITSTATUS(cost.status) != 0 || !file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the program recorded no opening");
            break;
        }
        const QList<QByteArray> fields = file.readAll().split('|');
        state.SetIterationTime(fields.value(0).toDouble() / 1000.0);
        addedKiB = std::max(addedKiB, fields.value(1).toDouble());
        if (fields.size() > 3) {
            projectCurrentMs += fields.value(2).toDouble();
            pictureMs += fields.value(3).toDouble();
        }
        ++runs;
    }
    qunsetenv("TILLORA_PROBE_RECORD");
    state.counters["addedRssMiB"] = addedKiB / 1024.0;
    // The program's steps: the loaded project current, then (after the view's first frame, the
    // iteration's time) the selected layer's picture drawn.
    if (projectCurrentMs > 0 && runs > 0) {
        state.counters["projectCurrentMs"] = projectCurrentMs / runs;
        state.counters["pictureMs"] = pictureMs / runs;
    }
}

void BM_OpenProject50_Tillora(benchmark::State& state) { runRecordedOpen(state, {SHELL_PROBE, "--test::timeProjectOpen"}); }

void BM_OpenProject50_BareListPage(benchmark::State& state)
{
    std::vector<std::string> arguments{SHELL_BARE_LAYER_LIST};
    for (const QString& raster : fiftyLayerProject().rasters)
        arguments.push_back(raster.toStdString());
    runRecordedOpen(state, arguments);
}

void BM_OpenProject50_GdalInfoJson(benchmark::State& state)
{
    const FiftyLayerProject& project = fiftyLayerProject();
    if (project.rasters.size() != 50) {
        state.SkipWithError("the 50-layer project could not be made (shared data missing?)");
        return;
    }
    for (auto _ : state) {
        double seconds = 0;
        for (const QString& raster : project.rasters) {
            const ProcessCost cost = runProcess({"/usr/bin/gdalinfo", "-json", raster.toStdString()}, project.home);
            if (!WIFEXITED(cost.status) || WEXITSTATUS(cost.status) != 0) {
                state.SkipWithError("gdalinfo failed");
                return;
            }
            seconds += cost.seconds;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartUp_Tillora(benchmark::State& state) { runBenchmark(state, {SHELL_PROBE, "--test::quitOnItem", "dashboardPage"}); }
void BM_StartUp_BareMaterialWindow(benchmark::State& state) { runBenchmark(state, {SHELL_BARE_WINDOW}); }
void BM_Headless_Tillora(benchmark::State& state) { runBenchmark(state, {SHELL_PROBE, "--test::operation"}); }
void BM_Headless_BareStore(benchmark::State& state) { runBenchmark(state, {SHELL_BARE_STORE}); }

} // namespace

BENCHMARK(BM_StartUp_Tillora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_BareMaterialWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Headless_Tillora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Headless_BareStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject50_Tillora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject50_BareListPage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject50_GdalInfoJson)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
