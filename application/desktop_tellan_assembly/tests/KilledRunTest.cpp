// The README's headless processing run on real photos, killed (as kill -9 would) at a chosen stage
// through the test hook TILLORA_TEST_KILL_AT; the next start of the program leaves no project with
// a missing, empty or half-built layer file, no data file that no layer names and no working
// folder in Temp.
#include "ProgramSandbox.h"
#include "testing/SharedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using programtest::Sandbox;

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "desktop_killed_runs_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return app;
}

// Exit code, or -9 for a run that ended by SIGKILL.
int runProgram(const Sandbox& sandbox, const QStringList& arguments, const QString& killAt = {})
{
    application();
    QProcess process;
    QProcessEnvironment env = sandbox.environment(false);
    if (!killAt.isEmpty())
        env.insert("TILLORA_TEST_KILL_AT", killAt);
    env.insert("OMP_WAIT_POLICY", "passive");
    process.setProcessEnvironment(env);
    process.start(TILLORA_PROGRAM, arguments);
    EXPECT_TRUE(process.waitForStarted(10000));
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "timed out";
        return -1;
    }
    return process.exitStatus() == QProcess::CrashExit ? -9 : process.exitCode();
}

struct StoreState {
    int projects = 0;
    QStringList broken;        // "<project>: <why>"
    QStringList unreferenced;  // names in the data folder
    QStringList workingFolders;
};

StoreState inspect(const Sandbox& sandbox)
{
    StoreState state;
    const QString data = sandbox.path("Tillora/Data/");
    const auto projects = sandbox.storedRecords("projects.json");
    const auto layers = sandbox.storedRecords("layers.json");
    QSet<QString> named;
    state.projects = int(projects.size());
    for (auto p = projects.constBegin(); p != projects.constEnd(); ++p) {
        named << p.key() << p.key() + "_snapshot.png";
        for (const QJsonValue& id : p.value().value("layers").toArray()) {
            const QString key = id.toString().remove('{').remove('}');
            if (!layers.contains(key)) {
                state.broken << p.value().value("name").toString() + ": no record " + key;
                continue;
            }
            const QString file = layers[key].value("fileName").toString();
            if (file.isEmpty())
                continue;
            for (const char* side : {"", ".ovr", ".ovr1", ".aux.xml", ".aux.json"})
                named << file + side;
            const QFileInfo info(data + file);
            if (!info.isFile() || info.size() == 0 || QFileInfo::exists(data + file + ".ovr.lock"))
                state.broken << p.value().value("name").toString() + ": " + file + " missing, empty or half-built";
        }
    }
    for (const QString& entry : QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!named.contains(entry))
            state.unreferenced << entry;
    for (const QString& entry : QDir(sandbox.path("Tillora/Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry != "Storage" && entry != "Cache")
            state.workingFolders << entry;
    return state;
}

} // namespace

TEST(KilledRun, NextStartLeavesNoBrokenProjectAndNoUnreferencedFile)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    const QStringList command{"--import::process", "--processing::importFolderPath", QString::fromStdString(photos.string())};
    // Pipeline states, the overview build of the results, and the results handed to the project
    // with the run's mark still set.
    for (const char* stage : {"BUNDLE_ADJUSTMENT", "STITCH", "OVERVIEWS", "RESULTS"}) {
        SCOPED_TRACE(stage);
        Sandbox sandbox;
        ASSERT_EQ(runProgram(sandbox, command, stage), -9) << "the run was not stopped at " << stage;
        const StoreState killed = inspect(sandbox);
        EXPECT_TRUE(!killed.broken.isEmpty() || !killed.unreferenced.isEmpty() || !killed.workingFolders.isEmpty() ||
                    killed.projects > 0)
            << "the kill left nothing to recover";
        // The next start: a headless run that ends at once (no folder given).
        EXPECT_EQ(runProgram(sandbox, {"--import::process"}), 1);
        const StoreState after = inspect(sandbox);
        EXPECT_TRUE(after.broken.isEmpty()) << after.broken.join('\n').toStdString();
        EXPECT_TRUE(after.unreferenced.isEmpty()) << after.unreferenced.join(' ').toStdString();
        EXPECT_TRUE(after.workingFolders.isEmpty()) << after.workingFolders.join(' ').toStdString();
        EXPECT_EQ(after.projects, 0) << "the killed headless run's own project goes";
        QFile log(sandbox.logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains("did not end; removing what it left"));
        // And a full run afterwards still makes one complete project of every beach photo.
        ASSERT_EQ(runProgram(sandbox, command), 0);
        const StoreState done = inspect(sandbox);
        EXPECT_EQ(done.projects, 1);
        EXPECT_TRUE(done.broken.isEmpty() && done.unreferenced.isEmpty()) << done.broken.join('\n').toStdString()
                                                                          << done.unreferenced.join(' ').toStdString();
    }
}
