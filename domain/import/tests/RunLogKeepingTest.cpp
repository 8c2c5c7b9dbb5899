/*
 * Checks that keepRunLog appends what a run wrote to the project's log to the application log,
 * between a header and a closing line. An empty return value means success or nothing to do; other
 * text reports a failure. The tests write small logs into a temporary folder and compare the bytes
 * afterwards.
 */
#include "import/RunLogKeeping.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so the failure shows up in the caller's comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(RunLogKeeping, TheRunsLinesFollowTheApplicationLogUnderAHeader)
{
    const QByteArray before = "NOTICE: project opened\n";
    const QByteArray run = "NOTICE: --- Executing state: STITCH\nERROR: Could not compute ortho GSD\n";
    struct Case {
        const char* name;
        qint64 from;
        qint64 maxBytes;
        QByteArray expected; // the run's part found in the application log
        bool cut;
    };
    // The second offset lies 10 bytes past the end of the log, so the whole file is taken. In the
    // third case the last 40 bytes hold the 35 of the ERROR line and 5 of the line before it, and
    // that partial line is dropped.
    const Case cases[] = {
        {"from the run's start", before.size(), 1 << 20, run, false},
        {"rotated since: all of it", before.size() + run.size() + 10, 1 << 20, before + run, false},
        {"too long: its last whole lines", before.size(), 40, "ERROR: Could not compute ortho GSD\n", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString project = dir.filePath("p_logfile.log"), application = dir.filePath("applicationLog.log");
        write(project, before + run);
        write(application, "NOTICE: started\n");
        EXPECT_TRUE(import::keepRunLog(project, c.from, application, "Log of the failed run", c.maxBytes).isEmpty()) << c.name;
        const QByteArray kept = readAll(application);
        EXPECT_TRUE(kept.startsWith("NOTICE: started\n---- Log of the failed run (")) << c.name << kept.constData();
        EXPECT_EQ(kept.contains("its last part"), c.cut) << c.name;
        // 7 is the length of the searched text, so the body starts right after the header line.
        const qsizetype body = kept.indexOf(") ----\n") + 7;
        EXPECT_EQ(kept.mid(body), c.expected + "---- end of the run's log ----\n") << c.name;
    }
}

TEST(RunLogKeeping, NothingHappensWithoutASecondLog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("applicationLog.log");
    write(log, "NOTICE: one\n");
    // Logging went to the application log itself, or to the console only.
    EXPECT_TRUE(import::keepRunLog(log, 0, log, "same").isEmpty());
    EXPECT_TRUE(import::keepRunLog(dir.filePath("absent.log"), 0, log, "absent").isEmpty());
    EXPECT_EQ(readAll(log), "NOTICE: one\n");
    EXPECT_FALSE(import::keepRunLog(log, 0, dir.filePath("no/such/folder/app.log"), "unwritable").isEmpty());
}
