/*
 * Runs the crash reporter's version, tag and report code, reading private parts through a probe
 * struct that forwards to them. The report tests fork: the child builds a reporter, raises SIGSEGV
 * and dies, while the parent waits and then reads what the child left on disk. The child's process
 * id links the two sides, since it is part of the report's file name.
 */
#include "core/CrashReporter.h"

#include "TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The reporter's private parts as its tests read them.
struct CrashReporterProbe {
    using BuildKind = CrashReporter::BuildKind;
    static BuildKind classifyVersion(const QString& v) { return CrashReporter::classifyVersion(v); }
    static std::string releaseNameFor(const QString& v, const std::string& prefix, const std::string& product)
    {
        return CrashReporter::releaseNameFor(v, prefix, product);
    }
    static std::string ramTag(unsigned long long bytes) { return CrashReporter::ramTag(bytes); }
    static QString reportFolder() { return CrashReporter::reportFolder(); }
    static const std::map<std::string, std::string>& tags(const CrashReporter& r) { return r.m_tags; }
    static const std::map<std::string, std::string>& extras(const CrashReporter& r) { return r.m_extras; }
};
using Probe = CrashReporterProbe;

TEST(CrashReporterRelease, VersionClassesAndReleaseNames)
{
    // The expected result of one version string: its two class flags and the release name built
    // with the prefix "tillora".
    struct Row {
        const char* version;
        bool pre;
        bool rc;
        const char* release;
    };
    // A "-dev" ending outranks an "-rc" part: "2.4.1-rc1-dev" is a pre-release but no release
    // candidate. Pre-releases share one release name whatever their number; only the plain version
    // carries its own.
    const Row rows[] = {
        {"2.4.1-dev", true, false, "0.0.0-dev"},
        {"2.4.1-rc1", true, true, "0.0.0-dev"},
        {"2.4.1-rc1-dev", true, false, "0.0.0-dev"},
        {"2.4.1", false, false, "tillora-2.4.1"},
    };
    for (const Row& row : rows) {
        const Probe::BuildKind kind = Probe::classifyVersion(row.version);
        EXPECT_EQ(kind.preRelease, row.pre) << row.version;
        EXPECT_EQ(kind.releaseCandidate, row.rc) << row.version;
        EXPECT_EQ(Probe::releaseNameFor(row.version, "tillora", "X"), row.release) << row.version;
    }
    // With an empty prefix the product name takes its place, in lower case.
    EXPECT_EQ(Probe::releaseNameFor("1.0.0", "", "TilloraTest"), "tilloratest-1.0.0");
    // Whole gigabytes are cut off, not rounded: 31.9 * 2^30 bytes gives 31, not 32.
    EXPECT_EQ(Probe::ramTag(static_cast<unsigned long long>(31.9 * (1ull << 30))), "31GB");
}

TEST(CrashReporterTags, MachineAndBuildTags)
{
    CrashReporter reporter({"TilloraTest", "tillora", false});
    EXPECT_EQ(Probe::tags(reporter).at("qt"), QT_VERSION_STR);
    EXPECT_TRUE(Probe::tags(reporter).at("RAM").ends_with("GB"));
    EXPECT_FALSE(Probe::tags(reporter).at("CPU").empty());
    EXPECT_EQ(Probe::extras(reporter).at("CPU"), Probe::tags(reporter).at("CPU"));
    EXPECT_TRUE(Probe::tags(reporter).count("devbuild"));
    // The id is set after construction, so the tag has to be added to the map that already exists.
    reporter.setApplicationId("abc");
    EXPECT_EQ(Probe::tags(reporter).at("application.id"), "abc");
}

TEST(CrashReporterReport, AFatalSignalWritesAReportWithTagsAndBacktrace)
{
    // The crash happens in a child process so that the test run survives it; the report is named
    // after the crashing process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CrashReporter reporter({"TilloraTest", "tillora", false});
        reporter.setApplicationId("child-id");
        // The handler must end the process by this signal. If raise() returned, the _exit(0) after
        // it would give a normal exit, and the WIFSIGNALED check in the parent would fail.
        std::raise(SIGSEGV);
        ::_exit(0);
    }
    int status = 0;
    // Waiting for the child's end also makes sure that the report is complete before it is opened.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    // The folder already ends with a slash, so the name is simply appended: child 4711 gives
    // crash-4711.txt.
    const QString path = Probe::reportFolder() + QString("crash-%1.txt").arg(child);
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains("tag application.id: child-id"));
    EXPECT_TRUE(text.contains("reason: signal SIGSEGV"));
    EXPECT_TRUE(text.contains("backtrace:\n"));
    EXPECT_TRUE(text.contains("environment: TilloraTest"));
    EXPECT_TRUE(text.contains("max breadcrumbs: 1000\n"));
    EXPECT_TRUE(text.contains("dsn: "));
    // No handler executable beside the test program: none is named.
    EXPECT_FALSE(text.contains("handler: "));
    EXPECT_TRUE(Probe::reportFolder().endsWith("/Sentry/"));
    // Reports are the user's alone: the file and its folder, whatever the umask.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Probe::reportFolder()).constData(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(CrashReporterReport, DebugOutputCopiesTheReportToStandardError)
{
    // Built before the fork, so parent and child hold the same path, with the parent's process id
    // in it.
    const QString errPath = Probe::reportFolder() + QString("stderr-%1.txt").arg(::getpid());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The third option, false in the other tests, turns on the copy to standard error.
        CrashReporter reporter({"TilloraTest", "tillora", true});
        // Standard error is redirected after the reporter is built, so the copy must go to
        // whatever descriptor 2 is at the time of the crash.
        const int fd = ::open(QFile::encodeName(errPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        std::raise(SIGSEGV);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    QFile err(errPath);
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(err.readAll());
    EXPECT_TRUE(text.contains("reason: signal SIGSEGV")) << text.toStdString();
    EXPECT_TRUE(text.contains("environment: TilloraTest"));
    err.remove();
}
