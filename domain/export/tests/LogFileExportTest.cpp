// Log files gathered for support: which files, replaced copies, failures counted.
#include "export/logs/LogFileExport.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using tillora::testing::TempDir;

namespace {

QString q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

} // namespace

TEST(LogFileExport, GathersTheApplicationAndProjectLogs)
{
    TempDir dir;
    dir.writeFile("Log/applicationLog.log", "app");
    dir.writeFile("Log/abc123.log", "p1");
    dir.writeFile("Log/abc123-2026-12-01.log", "p1 old");
    dir.writeFile("Log/zzz999.log", "other project");
    dir.writeFile("Log/abc123.txt", "not a log");
    dir.writeFile("out/Farm/abc123.log", "earlier copy");
    const QString out = q(dir / "out/Farm");
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", out, q(dir / "Log"), q(dir / "Log/applicationLog.log")), 0);
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/applicationLog.log"), "app");
    EXPECT_EQ(tillora::testing::readFile(dir / "out/Farm/abc123.log"), "p1");
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/abc123-2026-12-01.log")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/zzz999.log")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/abc123.txt")));

    // Ids that would widen the pattern or leave the folder list no project logs.
    for (const char* id : {"*", "?bc123", "../Log/abc123", ""}) {
        QDir(q(dir / "wild")).removeRecursively();
        QDir().mkpath(q(dir / "wild"));
        EXPECT_EQ(logFileExporter::copyLogFiles(id, q(dir / "wild"), q(dir / "Log"), q(dir / "Log/none.log")), 0);
        EXPECT_TRUE(QDir(q(dir / "wild")).isEmpty()) << id;
    }

    // A destination that cannot be written counts every failed copy.
    EXPECT_EQ(logFileExporter::copyLogFiles("abc123", q(dir / "missing/folder"), q(dir / "Log"),
                                            q(dir / "Log/applicationLog.log")),
              3);
}
