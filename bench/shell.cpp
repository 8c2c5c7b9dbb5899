// The program's start-up and a headless run, each beside a bare Qt program doing the least of the
// same, as whole processes (wall time and peak RSS per run). The machine is shared: figures are rough.
//   shell_bench --benchmark_min_time=2
// StartUp: the program, offscreen, in local use, until its window shows the dashboard area; the
//   peer loads a Material ApplicationWindow the same way and ends when its page exists.
// Headless: a run of the test operation (sign-in skipped in local use, storage opened, a project
//   made, operation, quit); the peer opens the same kind of store and quits.
#include <benchmark/benchmark.h>

#include <QDir>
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

void runBenchmark(benchmark::State& state, const std::vector<std::string>& arguments)
{
    QTemporaryDir home;
    for (const char* sub : {"config", "data", "runtime"})
        QDir(home.path()).mkpath(sub);
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

void BM_StartUp_Tillora(benchmark::State& state) { runBenchmark(state, {SHELL_PROBE, "--test::quitOnItem", "dashboardArea"}); }
void BM_StartUp_BareMaterialWindow(benchmark::State& state) { runBenchmark(state, {SHELL_BARE_WINDOW}); }
void BM_Headless_Tillora(benchmark::State& state) { runBenchmark(state, {SHELL_PROBE, "--test::operation"}); }
void BM_Headless_BareStore(benchmark::State& state) { runBenchmark(state, {SHELL_BARE_STORE}); }

} // namespace

BENCHMARK(BM_StartUp_Tillora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_BareMaterialWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Headless_Tillora)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Headless_BareStore)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
